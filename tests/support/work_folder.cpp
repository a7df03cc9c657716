/*
 * Sets up a separate directory tree for a test and takes it down when the object ends. The
 * constructor creates a unique root with the working folder three levels below it; path() then
 * places what the test writes, links or mounts. Changing the current folder and mounting leave a
 * record in the object, which the destructor uses to restore the process and free the tree before
 * deleting it.
 */
#include "support/work_folder.h"

#include <atomic>
#include <chrono>
#include <random>
#include <system_error>

#include "support/files.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A folder name that no other test process or thread picks at the same time.
fs::path new_root() {
  // One counter for the whole process: threads that arrive together each draw another number.
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
#ifdef _WIN32
  const unsigned long process = 0;
#else
  const unsigned long process = static_cast<unsigned long>(getpid());
#endif
  const auto time = std::chrono::steady_clock::now().time_since_epoch().count();
  for (;;) {
    fs::path p = fs::temp_directory_path() /
                 ("kaartlens_test_" + std::to_string(process) + "_" + std::to_string(counter++) +
                  "_" + std::to_string(time) + "_" + std::to_string(rd()));
    // create_directory() both tests and claims the name in one step, so of two processes with the
    // same name only one gets true; the other goes round again.
    if (fs::create_directory(p)) return p;
  }
}

}  // namespace

WorkFolder::WorkFolder() : root_(new_root()), work_(root_ / "a" / "b" / "werk") {
  fs::create_directories(work_);
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  // Skipped when make_current() never ran. A failure here lands in `ec`, so the removal below
  // still takes place.
  if (!previous_current_folder_.empty()) fs::current_path(previous_current_folder_, ec);
#ifndef _WIN32
  // Unmounting in reverse order frees inner mounts before outer ones, and MNT_DETACH lets go of a
  // mount even while something still has it open.
  for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
#endif
  fs::remove_all(root_, ec);
}

void WorkFolder::make_current() {
  // Saved once only: on a second call the current folder may already be the working folder, which
  // will not outlive this object.
  if (previous_current_folder_.empty()) previous_current_folder_ = fs::current_path();
  fs::current_path(work_);
}

void WorkFolder::write(const std::string& rel, std::string_view bytes) {
  // "out/" makes the folder "out". The test for an empty name comes first because back() needs at
  // least one character.
  if (!rel.empty() && rel.back() == '/') {
    fs::create_directories(path(rel.substr(0, rel.size() - 1)));
    return;
  }
  write_file(path(rel), bytes);
}

void WorkFolder::write(const std::map<std::string, std::string>& files) {
  for (const auto& [rel, bytes] : files) write(rel, bytes);
}

std::map<std::string, std::string> WorkFolder::files() const {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(work_)) {
    // The link test is needed as well, because is_regular_file() looks through a link at its
    // target.
    if (e.is_symlink() || !e.is_regular_file()) continue;
    out[path_as_name(fs::relative(e.path(), work_))] = read_file(e.path());
  }
  return out;
}

std::vector<std::string> WorkFolder::files_outside_work_folder() const {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root_)) {
    const std::string rel = fs::relative(e.path(), root_).generic_string();
    if (rel == "a" || rel == "a/b" || rel.rfind("a/b/werk", 0) == 0) continue;
    out.push_back(rel);
  }
  return out;
}

#ifndef _WIN32

void WorkFolder::link(const std::string& rel, const fs::path& target) {
  fs::create_directories(path(rel).parent_path());
  // The target need not exist, so a test can also make a dangling link.
  fs::create_symlink(target, path(rel));
}

bool WorkFolder::mount_tmpfs(const std::string& rel, const std::string& options) {
  fs::create_directories(path(rel));
  const std::string target = path(rel).string();
  unsigned long flags = 0;
  std::string data = options;
  // "ro" becomes a mount flag with no data; other options, such as "size=64k", are passed on as
  // text with no flags.
  if (options == "ro") {
    flags = MS_RDONLY;
    data.clear();
  }
  if (mount("tmpfs", target.c_str(), "tmpfs", flags, data.c_str()) != 0) return false;
  // Recorded only after success, so the destructor unmounts nothing that was never mounted.
  mounts_.push_back(target);
  return true;
}

#endif
