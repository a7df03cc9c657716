// Output files that must be complete: what the program wrote is either all on disk or the
// run stops with code 40, so a full disk or a failing device is never reported as success.
#pragma once

#include <fstream>
#include <string>
#include <vector>

// Closes `f` when it is open. Stops with 40 when a write to it had failed or the close could
// not flush everything. A stream that is not open is left alone.
void sluit_uitvoer(std::ofstream& f);

// Opens `f` anew for writing `pad` (truncating it) with `buffer` as its write buffer, so that
// the whole file, when it fits, reaches the disk in one write. `buffer` must outlive the
// stream's use of it. False when the file cannot be created.
bool open_uitvoer(std::ofstream& f, const std::string& pad, std::vector<char>& buffer);
