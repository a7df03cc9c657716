// Output files that must be complete: what the program wrote is either all on disk or the
// run stops with code 40, so a full disk or a failing device is never reported as success.
#pragma once

#include <fstream>
#include <string>

// Closes `f` when it is open. Stops with 40 when a write to it had failed or the close could
// not flush everything. A stream that is not open is left alone.
void sluit_uitvoer(std::ofstream& f);

// Puts the complete file `tijdelijk`, written beside `doel`, in the place of `doel` (replacing
// it), so that `doel` is never seen half written. False when that fails; `tijdelijk` is then
// removed.
bool vervang_bestand(const std::string& tijdelijk, const std::string& doel);
