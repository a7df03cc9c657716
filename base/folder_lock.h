// One program per working folder: an exclusive lock on a file in the folder, held for as long
// as the program runs. The operating system releases the lock when the process ends, however
// it ends, so a killed run never leaves a folder locked.
#pragma once

#include <string>

class Mapslot {
 public:
  enum class Uitkomst {
    genomen,       // this program holds the lock
    bezet,         // another program holds it
    niet_mogelijk  // the lock file cannot be made here (no folder, no write permission)
  };

  Mapslot() = default;
  // Releases the lock and removes its file.
  ~Mapslot();
  Mapslot(const Mapslot&) = delete;
  Mapslot& operator=(const Mapslot&) = delete;

  // Takes the lock on the file `pad`, made when missing; returns at once when another
  // program holds it. A file left by a killed program is taken over.
  Uitkomst neem(const std::string& pad);

 private:
  std::string pad_;
#ifdef _WIN32
  void* slot_ = nullptr;    // the handle that holds the lock
  void* wissen_ = nullptr;  // a second handle that removes the file when it closes
#else
  int fd_ = -1;
#endif
};
