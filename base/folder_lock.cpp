#include "base/folder_lock.h"

#include "base/platform.h"

#ifdef _WIN32
#include "base/windows_api.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// How often a lock file that is being removed by the program before is tried again.
constexpr int kAttempts = 50;

}  // namespace

#ifndef _WIN32

// flock on the file. The holder removes the file when it ends normally; a program that
// opened the file just before that could then lock the removed file, so after locking it
// checks that the path still names the file it locked, and starts again if not.
FolderLock::Result FolderLock::take(const std::string& path) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(fs_path(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::not_possible;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? Result::held_elsewhere : Result::not_possible;
    }
    struct stat open_file, at_path;
    if (::fstat(fd, &open_file) == 0 && ::stat(fs_path(path).c_str(), &at_path) == 0 &&
        open_file.st_dev == at_path.st_dev && open_file.st_ino == at_path.st_ino) {
      fd_ = fd;
      path_ = path;
      return Result::taken;
    }
    ::close(fd);
  }
  return Result::not_possible;
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  // Removed while still locked, so no other program can lock this file after it is gone.
  ::unlink(fs_path(path_).c_str());
  ::close(fd_);
}

#else

// LockFileEx on the file. Every program opens it without deleting rights of its own, so a
// program that finds it locked leaves it alone; only the holder opens a second handle with
// FILE_FLAG_DELETE_ON_CLOSE, through which the file disappears when the holder ends, killed
// or not. While the file of an ended holder is being removed it cannot be opened (or, for
// the second handle, only that fails): then the whole is tried again a moment later.
FolderLock::Result FolderLock::take(const std::string& path) {
  constexpr DWORD kParts = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) Sleep(20);
    HANDLE lock = CreateFileW(fs_path(path).c_str(), GENERIC_READ | GENERIC_WRITE, kParts, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_ACCESS_DENIED) continue;  // being removed, or not allowed
      return Result::not_possible;
    }
    // The locked byte lies far past the end of the (empty) file: a lock on Windows also
    // keeps others from reading what it covers, and it is to lock out programs, not reads.
    OVERLAPPED place{};
    place.OffsetHigh = 1;
    if (!LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) {
      const DWORD error = GetLastError();
      CloseHandle(lock);
      return error == ERROR_LOCK_VIOLATION ? Result::held_elsewhere : Result::not_possible;
    }
    HANDLE remove = CreateFileW(fs_path(path).c_str(), GENERIC_READ, kParts, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (remove == INVALID_HANDLE_VALUE) {
      CloseHandle(lock);
      continue;
    }
    lock_ = lock;
    remove_ = remove;
    path_ = path;
    return Result::taken;
  }
  return Result::not_possible;
}

FolderLock::~FolderLock() {
  if (remove_) CloseHandle(static_cast<HANDLE>(remove_));
  if (lock_) CloseHandle(static_cast<HANDLE>(lock_));
}

#endif
