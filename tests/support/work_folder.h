// A fresh temporary working folder for one test, removed with everything in it when the
// WorkFolder ends. The folder is <root>/a/b/werk, so a path that climbs out of it still lands
// under the root, where files_outside_work_folder() sees it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/platform.h"

class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // The working folder itself, and a path in it.
  const std::filesystem::path& folder() const { return work_; }
  // A path in the working folder; `rel` as name_as_path in support/platform.h reads it.
  std::filesystem::path path(const std::string& rel) const { return work_ / name_as_path(rel); }

  // The folder above a/b/werk, for what a test keeps beside the working folder.
  const std::filesystem::path& root() const { return root_; }

  // Makes the working folder the current folder until the WorkFolder ends, for code that
  // works in the current folder as the program does.
  void make_current();

  // Writes a file (its folders made as needed); a name ending in '/' makes an empty folder.
  void write(const std::string& rel, std::string_view bytes = "");
  // Every file of `files` (relative path -> bytes) the same way.
  void write(const std::map<std::string, std::string>& files);

  // Every regular file in the working folder (links not followed): relative path with '/'
  // -> bytes.
  std::map<std::string, std::string> files() const;

  // Every entry under the root that is not the working folder or one of its parents.
  std::vector<std::string> files_outside_work_folder() const;

#ifndef _WIN32
  // A symbolic link at `rel` to `target`. POSIX only.
  void link(const std::string& rel, const std::filesystem::path& target);

  // Mounts a tmpfs with `options` (e.g. "size=64k" or "ro") on the folder `rel`, made first;
  // false when this machine does not allow it. POSIX only.
  bool mount_tmpfs(const std::string& rel, const std::string& options);
#endif

 private:
  std::filesystem::path root_, work_;
  std::filesystem::path previous_current_folder_;  // empty unless make_current() ran
  std::vector<std::string> mounts_;
};
