// A fresh temporary working folder for one test, removed with everything in it when the
// Werkmap ends. The folder is <root>/a/b/werk, so a path that climbs out of it still lands
// under the root, where bestanden_buiten_werkmap() sees it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/platform.h"

class Werkmap {
 public:
  Werkmap();
  ~Werkmap();
  Werkmap(const Werkmap&) = delete;
  Werkmap& operator=(const Werkmap&) = delete;

  // The working folder itself, and a path in it.
  const std::filesystem::path& map() const { return werk_; }
  // A path in the working folder; `rel` as naam_als_pad in support/platform.h reads it.
  std::filesystem::path pad(const std::string& rel) const { return werk_ / naam_als_pad(rel); }

  // The folder above a/b/werk, for what a test keeps beside the working folder.
  const std::filesystem::path& root() const { return root_; }

  // Makes the working folder the current folder until the Werkmap ends, for code that
  // works in the current folder as the program does.
  void maak_huidig();

  // Writes a file (its folders made as needed); a name ending in '/' makes an empty folder.
  void schrijf(const std::string& rel, std::string_view bytes = "");
  // Every file of `bestanden` (relative path -> bytes) the same way.
  void schrijf(const std::map<std::string, std::string>& bestanden);

  // Every regular file in the working folder (links not followed): relative path with '/'
  // -> bytes.
  std::map<std::string, std::string> bestanden() const;

  // Every entry under the root that is not the working folder or one of its parents.
  std::vector<std::string> bestanden_buiten_werkmap() const;

#ifndef _WIN32
  // A symbolic link at `rel` to `doel`. POSIX only.
  void koppel(const std::string& rel, const std::filesystem::path& doel);

  // Mounts a tmpfs with `opties` (e.g. "size=64k" or "ro") on the folder `rel`, made first;
  // false when this machine does not allow it. POSIX only.
  bool mount_tmpfs(const std::string& rel, const std::string& opties);
#endif

 private:
  std::filesystem::path root_, werk_;
  std::filesystem::path vorige_huidige_map_;  // empty unless maak_huidig() ran
  std::vector<std::string> mounts_;
};
