// Reading a file whole, and the reason a file could not be read or written, told to the user
// in the location line of the error stop (Location in base/fatal.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"

// Why the file named by the text `path` could not be opened, read or written, in Dutch: "is een
// map" when a folder stands at that path, "schijf vol", "geen toegang" (no permission, a
// read-only folder or disk), and otherwise the system's own text of `error`. `error` is the
// errno value read right after the call that failed (the C runtime on Windows sets errno from
// the system's error code as well); 0 when none is known.
std::string file_reason(std::string_view path, int error);

// Stops with `stop`, at the file `path` for the reason file_reason gives.
[[noreturn]] void stop_at_file(const StopCode& stop, std::string_view path, int error);

// The lines (without their line feeds) of the list file `path` that the run has just written,
// such as data/dir.lst. Stops with 40 at that file when it cannot be read back.
std::vector<std::string> read_list(const std::string& path);

// Reads the file named by the text `path` whole, bytes as they are, into `content`. False when it
// cannot be opened or read; `error` then holds the errno value of the failure (0 when none).
bool read_whole_file(std::string_view path, std::string& content, int& error);
