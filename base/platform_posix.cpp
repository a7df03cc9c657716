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

void* load_system_library(const char* name) {
  return ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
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
