// Files replaced as a whole: the new contents go to a temporary file beside the target, which
// is then renamed over it, so the target holds either its old or its new contents, never
// part of them, whatever happens in between (a full disk, a closed console window, a kill).
#pragma once

#include <string>
#include <string_view>

// The temporary file of `doel` while it is being replaced: doel + ".tmp".
std::string tijdelijk_pad(const std::string& doel);

// Replaces the file `doel` (or creates it) by `inhoud`, written in binary mode, or in text
// mode when `tekst` is set (CR LF line ends on Windows). Stops with 40 when the contents
// cannot be written completely or the rename fails; the target is then left as it was and
// the temporary file is removed.
void vervang_bestand(const std::string& doel, std::string_view inhoud, bool tekst = false);

// The same for a file that is replaced again and again in one run, each time by contents of
// the same size (a partnership file in a batch, once per page). On Linux the temporary file
// is kept after a replace, holding the previous contents, and the next replace writes over
// it in place and swaps it with the target (renameat2 with RENAME_EXCHANGE): no replace then
// creates or removes a file. On ext4 that saves most of the cost of a replace, as removing a
// file frees and discards its blocks, and renaming over a file writes the new one out at
// once. The swap does not hasten the new contents to the disk as that rename does, so a
// power cut soon after can leave an older version; use it for files that are rebuilt anyway.
// Elsewhere, or where the file system cannot swap, it is vervang_bestand. The caller removes
// the kept temporary files when it is done (verwijder_tijdelijke_bestanden).
void vervang_bestand_telkens(const std::string& doel, std::string_view inhoud);

// Removes the temporary file that a replace of `doel` left behind when the program was
// killed in the middle of it. Only a regular file is removed: anything else at that path
// is not the program's.
void verwijder_tijdelijk(const std::string& doel);

// The same for every regular file in `map` whose name ends in ".tmp".
void verwijder_tijdelijke_bestanden(const std::string& map);
