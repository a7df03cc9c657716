// File systems for the seam FileSystem (base/platform.h) that a test puts in a program's
// place: the disk itself, with every operation written down, an end after any of them as a
// kill or a power cut would end the run, or one chosen operation failing.
#pragma once

#include <cerrno>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/platform.h"

// Thrown after the operation at which a run is to end as a crash would end it: whatever the
// disk holds then is what the next run finds.
struct SimulatedCrash {};

// What a TestFileSystem writes down and does.
struct FileOperations {
  std::vector<std::string> done;  // every operation so far: its name and its path(s)
  std::size_t crash_after = 0;    // ends the run after this operation (counting from 1); 0 never
  // The end is a power cut: what was written to a file and not synced since is lost (a file
  // written anew comes back empty, an append is cut off), names made or changed stay.
  bool power_cut = false;
  std::size_t fail_at = 0;  // this operation fails without being done; 0 none
  int fail_with = EIO;      // errno of the failing operation
};

// The disk, every operation written to `operations` and ended or failed as it says.
class TestFileSystem : public FileSystem {
 public:
  explicit TestFileSystem(FileOperations& operations) : operations_(operations) {}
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
  // Writes the operation down, then fails it, does it (and ends the run after it) as asked.
  template <class Operation>
  bool operation(const std::string& what, Operation&& done);

  // Each file with bytes not yet synced, under its present name: the size it keeps at a cut.
  void written(const std::string& path, bool anew);
  void renamed(const std::string& from, const std::string& to);
  void cut_power();

  FileOperations& operations_;
  DiskFileSystem disk_;
  std::map<std::string, std::uintmax_t> unsynced_;
};
