// Output files that must be complete: what the program wrote is either all on disk or the
// run stops with code 40, so a full disk or a failing device is never reported as success.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

// Closes `f` when it is open. Stops with 40 when a write to it had failed or the close could
// not flush everything. A stream that is not open is left alone.
void sluit_uitvoer(std::ofstream& f);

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
