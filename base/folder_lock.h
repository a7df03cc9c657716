// One program per working folder: an exclusive lock on a file in the folder, held for as long
// as the program runs. The operating system releases the lock when the process ends, however
// it ends, so a killed run never leaves a folder locked.
#pragma once

#include <string>

class FolderLock {
 public:
  enum class Result {
    taken,           // this program holds the lock
    held_elsewhere,  // another program holds it
    not_possible     // the lock file cannot be made here (no folder, no write permission)
  };

  FolderLock() = default;
  // Releases the lock and removes its file.
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on the file `path`, made when missing; returns at once when another
  // program holds it. A file left by a killed program is taken over.
  Result take(const std::string& path);

 private:
  std::string path_;
#ifdef _WIN32
  void* lock_ = nullptr;    // the handle that holds the lock
  void* remove_ = nullptr;  // a second handle that removes the file when it closes
#else
  int fd_ = -1;
#endif
};
