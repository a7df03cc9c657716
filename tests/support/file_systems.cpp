/*
 * Passes file operations on to the real disk through one gate, which logs and counts them and can
 * make a chosen one fail or end the run after it. Beside that it keeps, per file, the size that
 * would survive a power cut: writes and appends enter it, a sync or removal drops it, and a rename
 * moves it along. A simulated power cut shortens the files to those sizes before the crash is
 * thrown.
 */
#include "support/file_systems.h"

#include <filesystem>
#include <system_error>

template <class Operation>
bool TestFileSystem::operation(const std::string& what, Operation&& done) {
  operations_.done.push_back(what);
  const std::size_t number = operations_.done.size();
  // The number is the length of the log after the push, so the first operation is 1. A failing one
  // returns before done() runs, which leaves both the disk and the unsynced sizes untouched; if
  // crash_after names the same number, the failure wins.
  if (number == operations_.fail_at) {
    errno = operations_.fail_with;
    return false;
  }
  const bool result = done();
  // Every operation leaves its bytes with the system (appends are flushed), so what the disk
  // holds after it is what a process killed at this point leaves.
  if (number == operations_.crash_after) {
    // The cut comes after the operation, so a sync that is the last operation still counts.
    if (operations_.power_cut) cut_power();
    throw SimulatedCrash{};
  }
  return result;
}

void TestFileSystem::written(const std::string& path, bool anew) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(fs_path(path), ec);
  if (anew) {
    unsynced_[path] = 0;
  } else {
    // emplace keeps an entry that is already there: a synced file of 100 bytes that gets 20 and
    // then 30 more still goes back to 100. This must run before the append, while the size is the
    // old one; a file that does not exist yet counts as 0.
    unsynced_.emplace(path, ec ? 0 : size);
  }
}

void TestFileSystem::renamed(const std::string& from, const std::string& to) {
  const auto f = unsynced_.find(from);
  const bool unsynced = f != unsynced_.end();
  // Taken before the erases, which invalidate the iterator. The old entry of the target goes as
  // well, since its content has been replaced.
  const std::uintmax_t size = unsynced ? f->second : 0;
  unsynced_.erase(from);
  unsynced_.erase(to);
  if (unsynced) unsynced_[to] = size;
}

void TestFileSystem::cut_power() {
  disk_.~DiskFileSystem();  // its open files closed first: what they hold is cut below
  // Builds a new object in the same storage, so that the member can be destroyed normally later.
  new (&disk_) DiskFileSystem();
  for (const auto& [path, size] : unsynced_) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(fs_path(path), ec))
      std::filesystem::resize_file(fs_path(path), size, ec);
  }
}

bool TestFileSystem::read(const std::string& path, std::string& content) {
  return operation("read " + path, [&] { return disk_.read(path, content); });
}
bool TestFileSystem::write(const std::string& path, std::string_view content, bool text) {
  return operation("write " + path, [&] {
    written(path, true);
    return disk_.write(path, content, text);
  });
}
bool TestFileSystem::append(const std::string& path, std::string_view content) {
  return operation("append " + path, [&] {
    written(path, false);
    return disk_.append(path, content);
  });
}
bool TestFileSystem::open_to_append(const std::string& path) {
  return operation("open_to_append " + path, [&] { return disk_.open_to_append(path); });
}
bool TestFileSystem::close(const std::string& path) {
  return operation("close " + path, [&] { return disk_.close(path); });
}
bool TestFileSystem::sync(const std::string& path) {
  return operation("sync " + path, [&] {
    unsynced_.erase(path);
    return disk_.sync(path);
  });
}
bool TestFileSystem::sync_folder(const std::string& path) {
  return operation("sync_folder " + path, [&] { return disk_.sync_folder(path); });
}
bool TestFileSystem::put_in_place(const std::string& temporary, const std::string& target) {
  return operation("put_in_place " + temporary + " " + target, [&] {
    // After a failed move the sizes stay under the old names.
    if (!disk_.put_in_place(temporary, target)) return false;
    renamed(temporary, target);
    return true;
  });
}
bool TestFileSystem::remove(const std::string& path) {
  return operation("remove " + path, [&] {
    unsynced_.erase(path);
    return disk_.remove(path);
  });
}
bool TestFileSystem::make_folder(const std::string& path) {
  return operation("make_folder " + path, [&] { return disk_.make_folder(path); });
}
