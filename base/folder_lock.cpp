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
constexpr int kPogingen = 50;

}  // namespace

#ifndef _WIN32

// flock on the file. The holder removes the file when it ends normally; a program that
// opened the file just before that could then lock the removed file, so after locking it
// checks that the path still names the file it locked, and starts again if not.
Mapslot::Uitkomst Mapslot::neem(const std::string& pad) {
  for (int poging = 0; poging < kPogingen; ++poging) {
    const int fd = ::open(pad_van(pad).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Uitkomst::niet_mogelijk;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int fout = errno;
      ::close(fd);
      return fout == EWOULDBLOCK ? Uitkomst::bezet : Uitkomst::niet_mogelijk;
    }
    struct stat open_bestand, op_pad;
    if (::fstat(fd, &open_bestand) == 0 && ::stat(pad_van(pad).c_str(), &op_pad) == 0 &&
        open_bestand.st_dev == op_pad.st_dev && open_bestand.st_ino == op_pad.st_ino) {
      fd_ = fd;
      pad_ = pad;
      return Uitkomst::genomen;
    }
    ::close(fd);
  }
  return Uitkomst::niet_mogelijk;
}

Mapslot::~Mapslot() {
  if (fd_ < 0) return;
  // Removed while still locked, so no other program can lock this file after it is gone.
  ::unlink(pad_van(pad_).c_str());
  ::close(fd_);
}

#else

// LockFileEx on the file. Every program opens it without deleting rights of its own, so a
// program that finds it locked leaves it alone; only the holder opens a second handle with
// FILE_FLAG_DELETE_ON_CLOSE, through which the file disappears when the holder ends, killed
// or not. While the file of an ended holder is being removed it cannot be opened (or, for
// the second handle, only that fails): then the whole is tried again a moment later.
Mapslot::Uitkomst Mapslot::neem(const std::string& pad) {
  constexpr DWORD kDelen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (int poging = 0; poging < kPogingen; ++poging) {
    if (poging > 0) Sleep(20);
    HANDLE slot = CreateFileW(pad_van(pad).c_str(), GENERIC_READ | GENERIC_WRITE, kDelen, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (slot == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_ACCESS_DENIED) continue;  // being removed, or not allowed
      return Uitkomst::niet_mogelijk;
    }
    // The locked byte lies far past the end of the (empty) file: a lock on Windows also
    // keeps others from reading what it covers, and it is to lock out programs, not reads.
    OVERLAPPED plek{};
    plek.OffsetHigh = 1;
    if (!LockFileEx(slot, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &plek)) {
      const DWORD fout = GetLastError();
      CloseHandle(slot);
      return fout == ERROR_LOCK_VIOLATION ? Uitkomst::bezet : Uitkomst::niet_mogelijk;
    }
    HANDLE wissen = CreateFileW(pad_van(pad).c_str(), GENERIC_READ, kDelen, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (wissen == INVALID_HANDLE_VALUE) {
      CloseHandle(slot);
      continue;
    }
    slot_ = slot;
    wissen_ = wissen;
    pad_ = pad;
    return Uitkomst::genomen;
  }
  return Uitkomst::niet_mogelijk;
}

Mapslot::~Mapslot() {
  if (wissen_) CloseHandle(static_cast<HANDLE>(wissen_));
  if (slot_) CloseHandle(static_cast<HANDLE>(slot_));
}

#endif
