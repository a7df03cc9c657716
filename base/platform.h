// The platform seam: how the program's texts name files, how a file is replaced in one step,
// and how text reaches a console window. base/platform_posix.cpp and base/platform_windows.cpp
// implement it; everything else in the program is the same on both.
//
// The program keeps every path as a text (std::string) and turns it into a file-system path
// only here, through fs_path, for every open, create, rename, remove and exists. On Linux a
// path is its bytes. On Windows the text is read by the rule of base/unicode.h (UTF-8 where
// the bytes are well-formed UTF-8, the ANSI code page elsewhere) and the file functions get
// UTF-16, so "René" names the file René whether a page wrote it in UTF-8 or in Windows-1252.
#pragma once

#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

// The separator of the paths the program makes and prints: "output/x.pbn" on Linux,
// "output\x.pbn" on Windows.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The file-system path that the program's text `text` names.
std::filesystem::path fs_path(std::string_view text);

// The program's text for a file name found in a folder, chosen so that fs_path gives that
// same name again. On Linux the bytes. On Windows the name in the ANSI code page when that
// code page holds every character and those bytes read back as the same name, so that a
// name printed to a redirected console keeps the bytes that narrow file functions would
// have given (René is "Ren\xE9" under Windows-1252); otherwise the name in UTF-8 (a name
// with characters outside the code page, or one whose ANSI bytes happen to be well-formed
// UTF-8, such as "Ã©", which would read back as "é"). A name holding a surrogate that is not
// part of a pair has no text that opens it again: it comes in the ANSI code page with its
// replacement characters.
std::string text_of_file_name(const std::filesystem::path& name);

// Puts the file `temporary` in the place of `target` in one step, replacing `target` when it
// exists: afterwards `target` is the old file or the new one. True when done; on false both
// files are as they were. POSIX rename; on Windows MoveFileExW with MOVEFILE_REPLACE_EXISTING
// and MOVEFILE_WRITE_THROUGH, then ReplaceFileW. One failure of ReplaceFileW takes the old
// file away while the new one keeps its name; a plain move then puts the new one in the empty
// place, and only when that fails too is `target` gone. On false errno tells why (on Windows set
// from the system's error: EACCES for no access, ENOSPC for a full disk, EIO otherwise).
bool put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& target);

// Whether swap_files can swap files on this platform at all (Linux: renameat2 with
// RENAME_EXCHANGE); where it cannot, a replace never keeps its temporary file.
bool can_swap();

// Swaps the files `temporary` and `target` in one step, so that `target` holds what `temporary`
// held and the other way round. False when they cannot be swapped (no such call, a file
// system without it, `target` missing); both are then as they were.
bool swap_files(const std::filesystem::path& temporary, const std::filesystem::path& target);

// While it lives, text written to std::cout or std::cerr that goes to a Windows console window
// shows as written: the console gets UTF-16 through a Utf16Buffer (base/console.h), so names in
// UTF-8 and in the ANSI code page both show right whatever the console's code page. Lines typed
// in a console window reach std::cin as UTF-16 (ReadConsoleW, through a Utf16InputBuffer) and
// become the program's text by the rule of text_of_file_name, so a typed accented name opens
// its file. A stream redirected to a file or a pipe, and every other platform, keep their bytes
// untouched.
class ConsoleDisplay {
 public:
  ConsoleDisplay();
  ~ConsoleDisplay();
  ConsoleDisplay(const ConsoleDisplay&) = delete;
  ConsoleDisplay& operator=(const ConsoleDisplay&) = delete;

 private:
  // On Windows, per stream that goes to or comes from a console: the console's buffer, and the
  // stream's own, put back at the end.
  struct Redirection {
    std::unique_ptr<std::streambuf> buffer;
    std::streambuf* previous = nullptr;
  };
  [[maybe_unused]] Redirection out_, errors_, in_;
};

// An exclusive lock on a file, held by this process (base/folder_lock.h). The operating system
// releases it when the process ends, however it ends.
struct LockedFile;

enum class LockResult {
  taken,           // this program holds the lock
  held_elsewhere,  // another program holds it
  not_possible     // the lock file cannot be made here (no folder, no write permission)
};

// Takes the lock on the file `path`, made when missing, and sets `held`; returns at once when
// another program holds it. A file left by a killed program is taken over. POSIX: flock, and a
// check that the path still names the locked file (its holder removes it when it ends);
// Windows: LockFileEx, and a second handle that removes the file when the holder ends.
LockResult lock_file(const std::string& path, LockedFile*& held);

// Releases a lock that lock_file took and removes its file; nothing for null.
void unlock_file(LockedFile* held);

// Whether standard output is a terminal or a Windows console window, which can show a line
// that is rewritten in place.
bool standard_output_is_terminal();

// Clears the console window of standard output when standard output is one (a terminal, a
// Windows console); nothing otherwise, so redirected output stays free of control codes.
void clear_console_screen();
