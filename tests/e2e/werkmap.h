// A temporary working folder for end-to-end tests that need more than plain files: symbolic
// links, mounted file systems, standard input closed, a time limit, and a view of every file
// left anywhere under the folder's own root. POSIX only: the tests that use it skip on Windows.
#pragma once

#ifndef _WIN32

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

class Werkmap {
 public:
  // The program runs in <root>/a/b/werk, so a path that climbs out of the working folder
  // still lands under the root, where bestanden_buiten_werkmap() sees it.
  Werkmap() {
    static std::atomic<unsigned> teller{0};
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("kaartlens_werkmap_" + std::to_string(getpid()) + "_" + std::to_string(teller++) +
             "_" + std::to_string(rd()));
    werk_ = root_ / "a" / "b" / "werk";
    std::filesystem::create_directories(werk_);
  }
  ~Werkmap() {
    for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Werkmap(const Werkmap&) = delete;
  Werkmap& operator=(const Werkmap&) = delete;

  std::filesystem::path pad(const std::string& rel) const { return werk_ / rel; }

  // Writes a file (its folders made as needed); a name ending in '/' makes an empty folder.
  void schrijf(const std::string& rel, const std::string& bytes = "") {
    if (!rel.empty() && rel.back() == '/') {
      std::filesystem::create_directories(pad(rel));
      return;
    }
    std::filesystem::create_directories(pad(rel).parent_path());
    std::ofstream f(pad(rel), std::ios::binary);
    f << bytes;
    if (!f) throw std::runtime_error("kan niet schrijven: " + pad(rel).string());
  }

  void koppel(const std::string& rel, const std::filesystem::path& doel) {
    std::filesystem::create_directories(pad(rel).parent_path());
    std::filesystem::create_symlink(doel, pad(rel));
  }

  // Mounts a tmpfs with `opties` (e.g. "size=64k" or "ro") on the folder `rel`, made first;
  // false when this machine does not allow it.
  bool mount_tmpfs(const std::string& rel, const std::string& opties) {
    std::filesystem::create_directories(pad(rel));
    const std::string doel = pad(rel).string();
    unsigned long vlaggen = 0;
    std::string data = opties;
    if (opties == "ro") {
      vlaggen = MS_RDONLY;
      data.clear();
    }
    if (mount("tmpfs", doel.c_str(), "tmpfs", vlaggen, data.c_str()) != 0) return false;
    mounts_.push_back(doel);
    return true;
  }

  struct Uitkomst {
    std::string out, err;
    int status = -1;  // exit status; 124 when the time limit ended the run
  };

  // Runs the program here with `invoer` as standard input (standard input closed when
  // there is none), ended after `seconden`.
  Uitkomst start(const std::optional<std::string>& invoer, int seconden = 60) const {
    const auto in = root_ / "stdin", out = root_ / "stdout", err = root_ / "stderr";
    std::string stdin_deel = "<&-";
    if (invoer) {
      std::ofstream(in, std::ios::binary) << *invoer;
      stdin_deel = "< " + aanhalen(in);
    }
    const std::string cmd = "cd " + aanhalen(werk_) + " && exec timeout " +
                            std::to_string(seconden) + " " + aanhalen(programma()) + " " +
                            stdin_deel + " > " + aanhalen(out) + " 2> " + aanhalen(err);
    Uitkomst u;
    const int st = std::system(cmd.c_str());
    if (st != -1 && WIFEXITED(st)) u.status = WEXITSTATUS(st);
    u.out = lees(out);
    u.err = lees(err);
    std::error_code ec;
    for (const auto& p : {in, out, err}) std::filesystem::remove(p, ec);
    return u;
  }

  // Every regular file in the working folder: relative path with '/' -> bytes.
  std::map<std::string, std::string> bestanden() const {
    std::map<std::string, std::string> uit;
    for (const auto& e : std::filesystem::recursive_directory_iterator(werk_)) {
      if (e.is_regular_file() && !e.is_symlink())
        uit[std::filesystem::relative(e.path(), werk_).generic_string()] = lees(e.path());
    }
    return uit;
  }

  // Every entry under the root that is not the working folder or one of its parents.
  std::vector<std::string> bestanden_buiten_werkmap() const {
    std::vector<std::string> uit;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
      const auto rel = std::filesystem::relative(e.path(), root_).generic_string();
      if (rel == "a" || rel == "a/b" || rel.rfind("a/b/werk", 0) == 0) continue;
      uit.push_back(rel);
    }
    return uit;
  }

 private:
  static std::string programma() {
    const char* eigen = std::getenv("KAARTLENS_E2E_BIN");
#ifdef KAARTLENS_BIN
    return (eigen && *eigen) ? eigen : KAARTLENS_BIN;
#else
    return (eigen && *eigen) ? eigen : "";
#endif
  }
  static std::string aanhalen(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
  }
  static std::string lees(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path root_, werk_;
  std::vector<std::string> mounts_;
};

#endif  // _WIN32
