// The platform seam on Windows: texts read as UTF-8 or ANSI to UTF-16 for the wide file
// functions and the console (base/platform.h).
#ifdef _WIN32

#include <bit>
#include <cerrno>
#include <iostream>
#include <string>

#include "base/console.h"
#include "base/platform.h"
#include "base/unicode.h"
#include "base/windows_api.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

namespace {

void read_ansi(std::string_view bytes, std::u16string& out) {
  const int length = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
  if (n <= 0) return;
  const std::size_t begin = out.size();
  out.resize(begin + static_cast<std::size_t>(n));
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(&out[begin]), n);
}

std::wstring wide(std::string_view text) {
  const std::u16string u = as_utf16(text, read_ansi);
  return std::wstring(u.begin(), u.end());
}

// `wide` in the ANSI code page; `complete` tells whether every character was in it.
std::string as_ansi(const std::wstring& wide, bool& complete) {
  BOOL replace = FALSE;
  const int length = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0,
                                    nullptr, &replace);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, text.data(), n, nullptr,
                        &replace);
  complete = n > 0 && !replace;
  return text;
}

void write_to_console(HANDLE console, std::u16string_view text) {
  const auto* p = reinterpret_cast<const wchar_t*>(text.data());
  std::size_t over = text.size();
  while (over > 0) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(over < 16384 ? over : 16384);
    if (!WriteConsoleW(console, p, piece, &written, nullptr) || written == 0) return;
    p += written;
    over -= written;
  }
}

// errno for the system's error of a failed call, for the reason the error stop names.
void set_errno(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
      errno = EACCES;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      errno = ENOENT;
      break;
    default:
      errno = EIO;
  }
}

bool move(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  const wchar_t* of = temporary.c_str();
  const wchar_t* to = target.c_str();
  if (MoveFileExW(of, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  // The second way in, for a target the move refuses; it keeps the target's attributes and
  // access rights (errors merging them, as on network shares, are ignored) and needs the
  // target to exist.
  if (ReplaceFileW(to, of, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) return true;
  // Without a backup name, this failure means the target is gone and the new file still has
  // its own name: move it into the empty place.
  if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
    return MoveFileExW(of, to, MOVEFILE_WRITE_THROUGH) != 0;
  return false;
}

}  // namespace

std::filesystem::path fs_path(std::string_view text) {
  return std::filesystem::path(wide(text));
}

namespace {

// The program's text for the UTF-16 text `wide_text`, chosen so that fs_path reads it back as
// the same text (the rule of text_of_file_name in base/platform.h).
std::string text_of_wide(const std::wstring& wide_text) {
  bool complete = false;
  std::string ansi = as_ansi(wide_text, complete);
  if (complete && wide(ansi) == wide_text) return ansi;
  std::string utf8;
  const std::u16string u(wide_text.begin(), wide_text.end());
  if (as_utf8(u, utf8)) return utf8;
  return ansi;
}

}  // namespace

std::string text_of_file_name(const std::filesystem::path& name) {
  return text_of_wide(name.native());
}

bool put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  // A folder standing at the target is not replaced, not even an empty one (the second way in
  // would take its place), as a rename on POSIX refuses it.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EISDIR;
    return false;
  }
  if (move(temporary, target)) return true;
  set_errno(GetLastError());
  return false;
}

FileHandle open_new_file(const std::filesystem::path& path) {
  constexpr DWORD kParts = FILE_SHARE_READ | FILE_SHARE_DELETE;
  const auto create = [&path] {
    return CreateFileW(path.c_str(), GENERIC_WRITE, kParts, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE file = create();
  if (file == INVALID_HANDLE_VALUE &&
      (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS)) {
    // A link is removed itself, never what it points at; a folder stays.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !RemoveDirectoryW(path.c_str())) {
        errno = EISDIR;
        return kNoFile;
      }
    } else if (!DeleteFileW(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
      set_errno(GetLastError());
      return kNoFile;
    }
    file = create();
  }
  if (file == INVALID_HANDLE_VALUE) {
    set_errno(GetLastError());
    return kNoFile;
  }
  return reinterpret_cast<FileHandle>(file);
}

bool write_to_file(FileHandle file, const char* bytes, std::size_t size) {
  while (size > 0) {
    const DWORD piece = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    DWORD written = 0;
    if (!WriteFile(reinterpret_cast<HANDLE>(file), bytes, piece, &written, nullptr)) {
      set_errno(GetLastError());
      return false;
    }
    bytes += written;
    size -= written;
  }
  return true;
}

bool close_file(FileHandle file) {
  if (CloseHandle(reinterpret_cast<HANDLE>(file))) return true;
  set_errno(GetLastError());
  return false;
}

bool sync_file(const std::filesystem::path& path) {
  constexpr DWORD kParts = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, kParts, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    set_errno(GetLastError());
    return false;
  }
  const bool done = FlushFileBuffers(file) != 0;
  if (!done) set_errno(GetLastError());
  CloseHandle(file);
  return done;
}

bool sync_folder(const std::filesystem::path&) {
  return true;
}

namespace {

// Points `stream` at the console behind the standard handle `which`, when there is one.
void to_console(std::ostream& stream, DWORD which, std::unique_ptr<std::streambuf>& buffer,
                std::streambuf*& previous) {
  HANDLE console = GetStdHandle(which);
  DWORD mode = 0;
  if (console == nullptr || console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
    return;
  stream.flush();
  buffer = std::make_unique<Utf16Buffer>(
      read_ansi, [console](std::u16string_view text) { write_to_console(console, text); });
  previous = stream.rdbuf(buffer.get());
}

// Points std::cin at the console behind standard input, when there is one: the typed lines come
// as UTF-16 (ReadConsoleW) and become the program's text by the rule of file names, so that a
// typed "René" names the file René whatever the console's code page.
void from_console(std::unique_ptr<std::streambuf>& buffer, std::streambuf*& previous) {
  HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (console == nullptr || console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
    return;
  buffer = std::make_unique<Utf16InputBuffer>(
      [console](char16_t* into, std::size_t room) -> std::size_t {
        DWORD read = 0;
        if (!ReadConsoleW(console, into, static_cast<DWORD>(room), &read, nullptr)) return 0;
        return read;
      },
      [](std::u16string_view line) {
        return text_of_wide(std::wstring(line.begin(), line.end()));
      });
  previous = std::cin.rdbuf(buffer.get());
}

void back(std::ostream& stream, const std::unique_ptr<std::streambuf>& buffer,
          std::streambuf* previous) {
  if (!buffer) return;
  stream.flush();
  stream.rdbuf(previous);
}

}  // namespace

ClosedStandardStreams claim_closed_standard_streams() {
  return {};
}

ConsoleDisplay::ConsoleDisplay() {
  to_console(std::cout, STD_OUTPUT_HANDLE, out_.buffer, out_.previous);
  to_console(std::cerr, STD_ERROR_HANDLE, errors_.buffer, errors_.previous);
  from_console(in_.buffer, in_.previous);
}

ConsoleDisplay::~ConsoleDisplay() {
  if (in_.buffer) std::cin.rdbuf(in_.previous);
  back(std::cerr, errors_.buffer, errors_.previous);
  back(std::cout, out_.buffer, out_.previous);
}

// How often the lock is tried again on a file that the program holding it removes as it ends.
constexpr int kLockAttempts = 50;

struct LockedFile {
  HANDLE lock;    // the handle that holds the lock
  HANDLE remove;  // a second handle that removes the file when it closes
};

// LockFileEx on the file. Every program opens it without deleting rights of its own, so a
// program that finds it locked leaves it alone; only the holder opens a second handle with
// FILE_FLAG_DELETE_ON_CLOSE, through which the file disappears when the holder ends, killed
// or not. While the file of an ended holder is being removed it cannot be opened (or, for
// the second handle, only that fails): then the whole is tried again a moment later.
LockResult lock_file(const std::string& path, LockedFile*& held) {
  constexpr DWORD kParts = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    if (attempt > 0) Sleep(20);
    HANDLE lock = CreateFileW(fs_path(path).c_str(), GENERIC_READ | GENERIC_WRITE, kParts, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_ACCESS_DENIED && attempt + 1 < kLockAttempts) continue;  // being removed
      set_errno(error);
      return LockResult::not_possible;
    }
    // The locked byte lies far past the end of the (empty) file: a lock on Windows also
    // keeps others from reading what it covers, and it is to lock out programs, not reads.
    OVERLAPPED place{};
    place.OffsetHigh = 1;
    if (!LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) {
      const DWORD error = GetLastError();
      CloseHandle(lock);
      set_errno(error);
      return error == ERROR_LOCK_VIOLATION ? LockResult::held_elsewhere : LockResult::not_possible;
    }
    HANDLE remove = CreateFileW(fs_path(path).c_str(), GENERIC_READ, kParts, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (remove == INVALID_HANDLE_VALUE) {
      CloseHandle(lock);
      continue;
    }
    held = new LockedFile{lock, remove};
    return LockResult::taken;
  }
  errno = EBUSY;
  return LockResult::not_possible;
}

void unlock_file(LockedFile* held) {
  if (!held) return;
  CloseHandle(held->remove);
  CloseHandle(held->lock);
  delete held;
}

void* load_system_library(const char* name, std::string& reason) {
  HMODULE library = LoadLibraryA(name);
  if (!library) reason = "Windows-fout " + std::to_string(GetLastError());
  return static_cast<void*>(library);
}

void skip_library_clean_up_at_exit() {}

void* library_function(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

unsigned usable_cores() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? static_cast<unsigned>(info.dwNumberOfProcessors) : 1u;
}

bool standard_output_is_terminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

void clear_console_screen() {
  HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(h, &info)) return;
  DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  COORD begin = {0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterA(h, ' ', cells, begin, &written);
  FillConsoleOutputAttribute(h, info.wAttributes, cells, begin, &written);
  SetConsoleCursorPosition(h, begin);
}

#endif
