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

#include <cstddef>
#include <cstdint>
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
// place, and only when that fails too is `target` gone. A folder at `target` is never replaced
// (EISDIR). On false errno tells why (on Windows set from the system's error: EACCES for no
// access, ENOSPC for a full disk, EIO otherwise).
bool put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& target);

// Which of the standard streams were closed when the program started.
struct ClosedStandardStreams {
  bool input = false;
  bool output = false;
  bool error = false;
};

// Gives each of the descriptors 0, 1 and 2 that is closed the null device (or, where there is
// none, a descriptor on which every read ends and every write fails), so that no file the
// program opens later takes that number and receives console text. To be called first of all.
// POSIX; nothing on Windows, whose files never take the place of a standard handle.
ClosedStandardStreams claim_closed_standard_streams();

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

// A shared library of the system by its file name (e.g. "libdds.so.0"); null when it cannot be
// loaded, with the system's text of why in `reason`.
void* load_system_library(const char* name, std::string& reason);

// From here on the program's exit ends the process as soon as the handlers registered after
// this call have run, with the exit status and with standard output and standard error
// flushed: the clean-up of the libraries loaded so far (load_system_library) does not run. For a
// library whose clean-up fails at the exit (POSIX: one loaded with dlopen finds its own objects
// destroyed when its destructor runs). Nothing on Windows, where nothing is loaded so.
void skip_library_clean_up_at_exit();

// The address of the function `name` in a library that load_system_library gave; null when it
// has none.
void* library_function(void* library, const char* name);

// The number of cores this process may run on (at least 1): on Linux those of its CPU affinity
// (taskset), on Windows those of its process affinity mask.
unsigned usable_cores();

// Whether standard output is a terminal or a Windows console window, which can show a line
// that is rewritten in place.
bool standard_output_is_terminal();

// Clears the console window of standard output when standard output is one (a terminal, a
// Windows console); nothing otherwise, so redirected output stays free of control codes.
void clear_console_screen();

// Puts the bytes of the file `path` on the disk, so that a power cut after it leaves them
// there. POSIX fsync (any descriptor of the file flushes the file); Windows FlushFileBuffers.
// False, with errno set, when that fails.
bool sync_file(const std::filesystem::path& path);

// Puts the names in the folder `path` (files made, renamed or removed there) on the disk.
// POSIX fsync of the folder; Windows writes a folder's entries through by itself: true.
bool sync_folder(const std::filesystem::path& path);

// A file open for writing (open_new_file): a POSIX descriptor, or a Windows handle.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Opens `path` for writing as a new, empty file, never through a link: whatever file or link
// stands at the path (a stale temporary, the earlier version of a file written in place, a
// link planted there) is removed first, the link itself and never what it points at, and the
// file is then created exclusively, so that nothing made at the path meanwhile is followed
// either. POSIX: unlink, then open with O_CREAT | O_EXCL | O_NOFOLLOW; Windows: DeleteFileW (or
// RemoveDirectoryW for a link to a folder), then CreateFileW with CREATE_NEW. A folder standing
// there is left alone: kNoFile with errno EISDIR. kNoFile with errno set on any failure.
FileHandle open_new_file(const std::filesystem::path& path);

// Writes all `size` bytes of `bytes` to `file`; false with errno set when that fails.
bool write_to_file(FileHandle file, const char* bytes, std::size_t size);

// Closes `file`; false with errno set when that fails.
bool close_file(FileHandle file);

// The file operations with which the counting commits its stored files (the ledger and the
// partnership files, counting/partnership_file.h). A run holds one FileSystem and passes it
// where these files are read and written, so that a test can put one in its place that
// records every operation and stops after any of them as a crash would, or one that fails a
// chosen operation. Paths are the program's texts (fs_path). Every operation returns false
// when it fails, with errno telling why (on Windows set from the system's error as well).
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads the file `path` whole into `content`. False with errno ENOENT when no file is
  // there (nor its folder).
  virtual bool read(const std::string& path, std::string& content) = 0;
  // Makes `path` new (open_new_file: whatever stands there is removed, never written through)
  // and writes `content` into it, in text mode when `text` is set (CR LF line ends on
  // Windows), and closes it.
  virtual bool write(const std::string& path, std::string_view content, bool text) = 0;
  // Appends `content` in text mode to `path`, made when missing; the file stays open for the
  // next append until close().
  virtual bool append(const std::string& path, std::string_view content) = 0;
  // Opens the file `path`, which must exist, for the appends that follow: whether it can be
  // written, learnt before anything is changed.
  virtual bool open_to_append(const std::string& path) = 0;
  // Closes `path` if it is open for appends; false when its last bytes could not be written.
  virtual bool close(const std::string& path) = 0;
  // sync_file and sync_folder.
  virtual bool sync(const std::string& path) = 0;
  virtual bool sync_folder(const std::string& path) = 0;
  // put_in_place.
  virtual bool put_in_place(const std::string& temporary, const std::string& target) = 0;
  // Removes the file `path`; true when nothing is there afterwards.
  virtual bool remove(const std::string& path) = 0;
  // Makes the folder `path`; true when it is there afterwards.
  virtual bool make_folder(const std::string& path) = 0;
};

// The file system itself (base/file_system.cpp).
class DiskFileSystem : public FileSystem {
 public:
  DiskFileSystem();
  ~DiskFileSystem() override;
  bool read(const std::string& path, std::string& content) override;
  bool write(const std::string& path, std::string_view content, bool text) override;
  bool append(const std::string& path, std::string_view content) override;
  bool open_to_append(const std::string& path) override;
  bool close(const std::string& path) override;
  bool sync(const std::string& path) override;
  bool sync_folder(const std::string& path) override;
  bool put_in_place(const std::string& temporary, const std::string& target) override;
  bool remove(const std::string& path) override;
  bool make_folder(const std::string& path) override;

 private:
  struct Appends;
  std::unique_ptr<Appends> appends_;  // the files open for appending, by path
};
