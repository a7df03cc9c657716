// Reading a file whole, and the reason a file could not be read or written, told to the user
// in the location line of the error stop (Plaats in base/fatal.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"

// Why the file named by the text `pad` could not be opened, read or written, in Dutch: "is een
// map" when a folder stands at that path, "schijf vol", "geen toegang" (no permission, a
// read-only folder or disk), and otherwise the system's own text of `fout`. `fout` is the
// errno value read right after the call that failed (the C runtime on Windows sets errno from
// the system's error code as well); 0 when none is known.
std::string bestandsreden(std::string_view pad, int fout);

// Stops with `stop`, at the file `pad` for the reason bestandsreden gives.
[[noreturn]] void stop_bij_bestand(Stop stop, std::string_view pad, int fout);

// The lines (without their line feeds) of the list file `pad` that the run has just written,
// such as data/dir.lst. Stops with 40 at that file when it cannot be read back.
std::vector<std::string> lees_lijst(const std::string& pad);

// Reads the file named by the text `pad` whole, bytes as they are, into `inhoud`. False when it
// cannot be opened or read; `fout` then holds the errno value of the failure (0 when none).
bool lees_heel_bestand(std::string_view pad, std::string& inhoud, int& fout);
