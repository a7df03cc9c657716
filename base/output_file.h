// Output files that must be complete: what the program wrote is either all on disk or the
// run stops with code 40, so a full disk or a failing device is never reported as success.
// Every such stop names the file and the reason (base/files.h).
#pragma once

#include <fstream>
#include <ios>
#include <string>
#include <string_view>

#include "base/fatal.h"

// Opens `f` on the file named by the text `pad` for writing, in `modus` (text mode unless
// told otherwise), emptying it. Stops with 40 when it cannot be created.
void open_uitvoer(std::ofstream& f, const std::string& pad,
                  std::ios::openmode modus = std::ios::out | std::ios::trunc);

// Closes `f`, opened on the file `pad`, when it is open. Stops with 40 when a write to it had
// failed or the close could not flush everything. A stream that is not open is left alone.
void sluit_uitvoer(std::ofstream& f, const std::string& pad);

// Replaces the file named by the text `doel` with one holding exactly `inhoud` (no text-mode
// translation), so that whoever opens `doel` at any moment, this run after a stop included,
// finds the whole old file or the whole new one. The bytes go to a temporary file beside it,
// `doel` + ".tmp", which is written, flushed and closed with every error checked and then put
// in the place of `doel` in one step (zet_op_plaats in base/platform.h); the old file is never
// removed first. When anything fails the temporary file is removed, `doel` stays as it was
// and the run stops with 40.
void vervang_bestand(std::string_view doel, std::string_view inhoud);

// Puts the complete file named by the text `tijdelijk`, written and closed beside `doel`, in
// the place of `doel` in one step (zet_op_plaats in base/platform.h). When that fails,
// `tijdelijk` is removed, `doel` stays as it was and the run stops with 40.
void zet_op_plaats_of_stop(const std::string& tijdelijk, const std::string& doel);

// Removes the temporary file `tijdelijk` of an output file that could not be completed and
// stops with `stop` (code 40) at that file, for the reason `fout` (errno read right after the
// failure).
[[noreturn]] void stop_na_schrijffout(Stop stop, const std::string& tijdelijk, int fout);
