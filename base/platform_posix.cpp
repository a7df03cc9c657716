// The platform seam on POSIX systems: paths are the texts' bytes (base/platform.h).
#ifndef _WIN32

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/platform.h"

std::filesystem::path fs_path(std::string_view text) {
  return std::filesystem::path(std::string(text));
}

std::string text_of_file_name(const std::filesystem::path& name) {
  return name.string();
}

bool put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  return !error;
}

FileHandle open_new_file(const std::filesystem::path& path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags, 0666);
  if (fd < 0 && errno == EEXIST) {
    // unlink removes a link itself; a folder it refuses (EISDIR), and so it stays.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return kNoFile;
    fd = ::open(path.c_str(), kFlags, 0666);
  }
  return fd < 0 ? kNoFile : fd;
}

bool write_to_file(FileHandle file, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(static_cast<int>(file), bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool close_file(FileHandle file) {
  return ::close(static_cast<int>(file)) == 0;
}

// A file system that has nothing to sync for such a file answers EINVAL: nothing is lost.
bool sync_descriptor(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool done = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;
  return done;
}

bool sync_file(const std::filesystem::path& path) {
  return sync_descriptor(path, O_RDONLY);
}

bool sync_folder(const std::filesystem::path& path) {
  return sync_descriptor(path, O_RDONLY | O_DIRECTORY);
}

ClosedStandardStreams claim_closed_standard_streams() {
  ClosedStandardStreams closed;
  bool* const flags[] = {&closed.input, &closed.output, &closed.error};
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    *flags[fd] = true;
    // open gives the lowest free number, which is this one: the lower ones are open by now.
    // Without a null device the root folder takes it: reads from it fail, as do writes.
    int taken = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (taken < 0) taken = ::open("/", O_RDONLY | O_DIRECTORY);
    if (taken >= 0 && taken != fd) {
      ::dup2(taken, fd);
      ::close(taken);
    }
  }
  return closed;
}

ConsoleDisplay::ConsoleDisplay() = default;
ConsoleDisplay::~ConsoleDisplay() = default;

// How often the lock is tried again on a file that the program holding it removes as it ends.
constexpr int kLockAttempts = 50;

struct LockedFile {
  int fd;
  std::string path;
};

// flock on the file. The holder removes the file when it ends normally; a program that
// opened the file just before that could then lock the removed file, so after locking it
// checks that the path still names the file it locked, and starts again if not.
LockResult lock_file(const std::string& path, LockedFile*& held) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = ::open(fs_path(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return LockResult::not_possible;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return error == EWOULDBLOCK ? LockResult::held_elsewhere : LockResult::not_possible;
    }
    struct stat open_file, at_path;
    if (::fstat(fd, &open_file) == 0 && ::stat(fs_path(path).c_str(), &at_path) == 0 &&
        open_file.st_dev == at_path.st_dev && open_file.st_ino == at_path.st_ino) {
      held = new LockedFile{fd, path};
      return LockResult::taken;
    }
    ::close(fd);
  }
  errno = EBUSY;
  return LockResult::not_possible;
}

void unlock_file(LockedFile* held) {
  if (!held) return;
  // Removed while still locked, so no other program can lock this file after it is gone.
  ::unlink(fs_path(held->path).c_str());
  ::close(held->fd);
  delete held;
}

void* load_system_library(const char* name, std::string& reason) {
  void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = ::dlerror();
    reason = error ? error : "";
  }
  return library;
}

void skip_library_clean_up_at_exit() {
  ::on_exit(
      [](int status, void*) {
        std::fflush(nullptr);
        ::_exit(status);
      },
      nullptr);
}

void* library_function(void* library, const char* name) {
  return ::dlsym(library, name);
}

unsigned usable_cores() {
#ifdef __linux__
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
    return static_cast<unsigned>(CPU_COUNT(&cores));
#endif
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<unsigned>(online) : 1u;
}

bool standard_output_is_terminal() {
  return isatty(STDOUT_FILENO) != 0;
}

void clear_console_screen() {
  if (isatty(STDOUT_FILENO)) std::cout << "\x1b[H\x1b[2J" << std::flush;
}

#endif
