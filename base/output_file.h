// Output files that must be complete: what the program wrote is either all on disk or the
// run stops with code 40, so a full disk or a failing device is never reported as success.
// Every such stop names the file and the reason (base/files.h). Files that a run replaces
// (partnership files, the settings file and its backup, the page overzicht.html) are written
// beside their target and put in its place in one step, so the target holds either its old
// or its new contents, never part of them, whatever happens in between (a full disk, a
// closed console window, a kill).
#pragma once

#include <fstream>
#include <ios>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"

// Opens `f` on the file named by the text `pad` for writing, in `modus` (text mode unless
// told otherwise), emptying it. Stops with 40 when it cannot be created.
void open_uitvoer(std::ofstream& f, const std::string& pad,
                  std::ios::openmode modus = std::ios::out | std::ios::trunc);

// The same in text mode with `buffer` as the stream's write buffer, first made `grootte`
// bytes long when it is shorter, so that the whole file, when it fits, reaches the disk in one
// write. `buffer` must outlive the stream's use of it.
void open_uitvoer(std::ofstream& f, const std::string& pad, std::vector<char>& buffer,
                  std::size_t grootte);

// Closes `f`, opened on the file `pad`, when it is open. Stops with 40 when a write to it had
// failed or the close could not flush everything. A stream that is not open is left alone.
void sluit_uitvoer(std::ofstream& f, const std::string& pad);

// The temporary file of `doel` while it is being replaced: doel + ".tmp".
std::string tijdelijk_pad(const std::string& doel);

// Replaces the file named by the text `doel` (or creates it) with one holding exactly
// `inhoud`, written in binary mode, or in text mode when `tekst` is set (CR LF line ends on
// Windows). The bytes go to tijdelijk_pad(doel), which is written, flushed and closed with
// every error checked and then put in the place of `doel` in one step (zet_op_plaats in
// base/platform.h); the old file is never removed first. When anything fails the temporary
// file is removed, `doel` stays as it was and the run stops with 40.
void vervang_bestand(std::string_view doel, std::string_view inhoud, bool tekst = false);

// The same for a file that is replaced again and again in one run, each time by contents of
// the same size (a partnership file in a batch, once per page). Where the platform can swap
// two files in one step (wissel_om in base/platform.h), the temporary file is kept after a
// replace, holding the previous contents, and the next replace writes over it in place and
// swaps it with the target: no replace then creates or removes a file. On ext4 that saves
// most of the cost of a replace, as removing a file frees and discards its blocks, and
// renaming over a file writes the new one out at once. The swap does not hasten the new
// contents to the disk as that rename does, so a power cut soon after can leave an older
// version; use it for files that are rebuilt anyway. Elsewhere it is vervang_bestand. The
// caller removes the kept temporary files when it is done (verwijder_tijdelijke_bestanden).
void vervang_bestand_telkens(const std::string& doel, std::string_view inhoud);

// Puts the complete file named by the text `tijdelijk`, written and closed beside `doel`, in
// the place of `doel` in one step (zet_op_plaats in base/platform.h). When that fails,
// `tijdelijk` is removed, `doel` stays as it was and the run stops with 40.
void zet_op_plaats_of_stop(const std::string& tijdelijk, const std::string& doel);

// Removes the temporary file `tijdelijk` of an output file that could not be completed and
// stops with `stop` (code 40) at that file, for the reason `fout` (errno read right after the
// failure).
[[noreturn]] void stop_na_schrijffout(Stop stop, const std::string& tijdelijk, int fout);

// Removes the temporary file that a replace of `doel` left behind when the program was
// killed in the middle of it. Only a regular file is removed: anything else at that path
// is not the program's.
void verwijder_tijdelijk(const std::string& doel);

// The same for every regular file in the folder `map` whose name ends in ".tmp".
void verwijder_tijdelijke_bestanden(const std::string& map);
