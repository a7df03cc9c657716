// One program per working folder: an exclusive lock on a file in the folder, held for as long
// as the program runs. The operating system releases the lock when the process ends, however
// it ends, so a killed run never leaves a folder locked.
#pragma once

#include <string>

#include "base/platform.h"

class FolderLock {
 public:
  using Result = LockResult;

  FolderLock() = default;
  // Releases the lock and removes its file.
  ~FolderLock() { unlock_file(held_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on the file `path`, made when missing; returns at once when another
  // program holds it. A file left by a killed program is taken over.
  Result take(const std::string& path) { return lock_file(path, held_); }

 private:
  LockedFile* held_ = nullptr;
};
