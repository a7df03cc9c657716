/*
 * Gives a test its own folder tree under the system's temporary folder and clears it away
 * afterwards. Writing, linking and mounting find their place through pad(), while the two listings
 * walk the working folder and the whole root. The object remembers the former current folder and
 * its mounts, because the destructor must undo both before it can delete the tree.
 */
#include "support/werkmap.h"

#include <atomic>
#include <chrono>
#include <random>
#include <system_error>

#include "support/bestanden.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A folder name that no other test process or thread picks at the same time.
fs::path nieuwe_root() {
  // Shared by all threads of the process, so two calls at the same moment still get different
  // numbers.
  static std::atomic<unsigned> teller{0};
  std::random_device rd;
#ifdef _WIN32
  const unsigned long proces = 0;
#else
  const unsigned long proces = static_cast<unsigned long>(getpid());
#endif
  const auto tijd = std::chrono::steady_clock::now().time_since_epoch().count();
  for (;;) {
    fs::path p = fs::temp_directory_path() /
                 ("kaartlens_test_" + std::to_string(proces) + "_" + std::to_string(teller++) +
                  "_" + std::to_string(tijd) + "_" + std::to_string(rd()));
    // False means the name already exists, and the loop tries the next one. Other failures throw,
    // so they cannot keep it going.
    if (fs::create_directory(p)) return p;
  }
}

}  // namespace

Werkmap::Werkmap() : root_(nieuwe_root()), werk_(root_ / "a" / "b" / "werk") {
  fs::create_directories(werk_);
}

Werkmap::~Werkmap() {
  std::error_code ec;
  // Leaves the working folder first, since Windows does not delete a current folder. The error
  // code keeps the destructor from throwing.
  if (!vorige_huidige_map_.empty()) fs::current_path(vorige_huidige_map_, ec);
#ifndef _WIN32
  // Newest first, so a mount inside another goes before the outer one. A folder that is still a
  // mount point could not be removed below.
  for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
#endif
  fs::remove_all(root_, ec);
}

void Werkmap::maak_huidig() {
  // A second call keeps the first folder saved; otherwise the destructor would return to the
  // folder it is about to delete.
  if (vorige_huidige_map_.empty()) vorige_huidige_map_ = fs::current_path();
  fs::current_path(werk_);
}

void Werkmap::schrijf(const std::string& rel, std::string_view bytes) {
  if (!rel.empty() && rel.back() == '/') {
    fs::create_directories(pad(rel.substr(0, rel.size() - 1)));
    return;
  }
  schrijf_bestand(pad(rel), bytes);
}

void Werkmap::schrijf(const std::map<std::string, std::string>& bestanden) {
  for (const auto& [rel, bytes] : bestanden) schrijf(rel, bytes);
}

std::map<std::string, std::string> Werkmap::bestanden() const {
  std::map<std::string, std::string> uit;
  for (const auto& e : fs::recursive_directory_iterator(werk_)) {
    // is_regular_file() follows links, so a link to a file has to be turned away first.
    if (e.is_symlink() || !e.is_regular_file()) continue;
    uit[pad_als_naam(fs::relative(e.path(), werk_))] = lees_bestand(e.path());
  }
  return uit;
}

std::vector<std::string> Werkmap::bestanden_buiten_werkmap() const {
  std::vector<std::string> uit;
  for (const auto& e : fs::recursive_directory_iterator(root_)) {
    const std::string rel = fs::relative(e.path(), root_).generic_string();
    // With position 0, rfind matches only at the start of the path.
    if (rel == "a" || rel == "a/b" || rel.rfind("a/b/werk", 0) == 0) continue;
    uit.push_back(rel);
  }
  return uit;
}

#ifndef _WIN32

void Werkmap::koppel(const std::string& rel, const fs::path& doel) {
  fs::create_directories(pad(rel).parent_path());
  fs::create_symlink(doel, pad(rel));
}

bool Werkmap::mount_tmpfs(const std::string& rel, const std::string& opties) {
  fs::create_directories(pad(rel));
  const std::string doel = pad(rel).string();
  unsigned long vlaggen = 0;
  std::string data = opties;
  // Read-only is a flag of the mount call, while a text such as "size=64k" goes to tmpfs as data.
  if (opties == "ro") {
    vlaggen = MS_RDONLY;
    data.clear();
  }
  if (mount("tmpfs", doel.c_str(), "tmpfs", vlaggen, data.c_str()) != 0) return false;
  mounts_.push_back(doel);
  return true;
}

#endif
