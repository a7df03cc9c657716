// The platform seam: how the program's texts name files, how a file is replaced in one step,
// and how text reaches a console window. base/platform_posix.cpp and base/platform_windows.cpp
// implement it; everything else in the program is the same on both.
//
// The program keeps every path as a text (std::string) and turns it into a file-system path
// only here, through pad_van, for every open, create, rename, remove and exists. On Linux a
// path is its bytes. On Windows the text is read by the rule of base/unicode.h (UTF-8 where
// the bytes are well-formed UTF-8, the ANSI code page elsewhere) and the file functions get
// UTF-16, so "René" names the file René whether a page wrote it in UTF-8 or in Windows-1252.
#pragma once

#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

// The file-system path that the program's text `tekst` names.
std::filesystem::path pad_van(std::string_view tekst);

// The program's text for a file name found in a folder, chosen so that pad_van gives that
// same name again. On Linux the bytes. On Windows the name in the ANSI code page when that
// code page holds every character and those bytes read back as the same name, so that a
// name printed to a redirected console keeps the bytes that narrow file functions would
// have given (René is "Ren\xE9" under Windows-1252); otherwise the name in UTF-8 (a name
// with characters outside the code page, or one whose ANSI bytes happen to be well-formed
// UTF-8, such as "Ã©", which would read back as "é"). A name holding a surrogate that is not
// part of a pair has no text that opens it again: it comes in the ANSI code page with its
// replacement characters.
std::string bestandsnaam_als_tekst(const std::filesystem::path& naam);

// Puts the file `tijdelijk` in the place of `doel` in one step, replacing `doel` when it
// exists: afterwards `doel` is the old file or the new one. True when done; on false both
// files are as they were. POSIX rename; on Windows MoveFileExW with MOVEFILE_REPLACE_EXISTING
// and MOVEFILE_WRITE_THROUGH, then ReplaceFileW. One failure of ReplaceFileW takes the old
// file away while the new one keeps its name; a plain move then puts the new one in the empty
// place, and only when that fails too is `doel` gone. On false errno tells why (on Windows set
// from the system's error: EACCES for no access, ENOSPC for a full disk, EIO otherwise).
bool zet_op_plaats(const std::filesystem::path& tijdelijk, const std::filesystem::path& doel);

// Whether wissel_om can swap files on this platform at all (Linux: renameat2 with
// RENAME_EXCHANGE); where it cannot, a replace never keeps its temporary file.
bool kan_omwisselen();

// Swaps the files `tijdelijk` and `doel` in one step, so that `doel` holds what `tijdelijk`
// held and the other way round. False when they cannot be swapped (no such call, a file
// system without it, `doel` missing); both are then as they were.
bool wissel_om(const std::filesystem::path& tijdelijk, const std::filesystem::path& doel);

// While it lives, text written to std::cout or std::cerr that goes to a Windows console window
// shows as written: the console gets UTF-16 through a Utf16Buffer (base/console.h), so names in
// UTF-8 and in the ANSI code page both show right whatever the console's code page. A stream
// redirected to a file or a pipe, and every other platform, keep their bytes untouched.
class ConsoleWeergave {
 public:
  ConsoleWeergave();
  ~ConsoleWeergave();
  ConsoleWeergave(const ConsoleWeergave&) = delete;
  ConsoleWeergave& operator=(const ConsoleWeergave&) = delete;

 private:
  // On Windows, per stream that goes to a console: the console's buffer, and the stream's own,
  // put back at the end.
  struct Omleiding {
    std::unique_ptr<std::streambuf> buffer;
    std::streambuf* vorige = nullptr;
  };
  [[maybe_unused]] Omleiding uit_, fouten_;
};
