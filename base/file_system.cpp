// The file system itself behind the seam FileSystem (base/platform.h): files written whole are
// made new and never written through a link (FileStream), appends go through streams of the
// standard library on the paths fs_path gives, and the platform's own calls sync and replace
// files.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "base/file_stream.h"
#include "base/files.h"
#include "base/platform.h"

// The streams kept open between appends, keyed by the path text as given: two spellings of one
// path are two entries.
struct DiskFileSystem::Appends {
  std::map<std::string, std::ofstream> open;
};

namespace {

// errno for a failure of a stream or a std::filesystem call that may not have set it.
bool failed(int fallback = EIO) {
  // An errno that is already set is kept, as it is the more exact reason. The result is false so
  // that a caller can return it directly.
  if (errno == 0) errno = fallback;
  return false;
}

bool write_stream(std::ofstream& f, std::string_view content) {
  f.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Without the flush the bytes could stay in the stream's buffer, and a full disk would show only
  // at some later call.
  if (!f.flush()) return failed();
  return true;
}

}  // namespace

DiskFileSystem::DiskFileSystem() : appends_(std::make_unique<Appends>()) {}
// Defined here because destroying appends_ needs the complete type Appends.
DiskFileSystem::~DiskFileSystem() = default;

bool DiskFileSystem::read(const std::string& path, std::string& content) {
  int error = 0;
  if (read_whole_file(path, content, error)) return true;
  errno = error;
  return failed();
}

bool DiskFileSystem::write(const std::string& path, std::string_view content, bool text) {
  errno = 0;
  FileStream f;
  if (!f.open(path, text)) return failed();
  f.write(content.data(), static_cast<std::streamsize>(content.size()));
  return f.close() || failed();
}

bool DiskFileSystem::append(const std::string& path, std::string_view content) {
  errno = 0;
  // The first append to a path makes an entry with a closed stream, which is erased again when the
  // open fails.
  std::ofstream& f = appends_->open[path];
  if (!f.is_open()) {
    f.clear();
    f.open(fs_path(path), std::ios::out | std::ios::app);
    if (!f.is_open()) {
      appends_->open.erase(path);
      return failed();
    }
  }
  // A stream whose write failed stays in the map in its failed state, so further appends to this
  // path fail too until close drops it.
  return write_stream(f, content);
}

bool DiskFileSystem::open_to_append(const std::string& path) {
  errno = 0;
  std::error_code ec;
  // Checked before the open, because opening in append mode would create a missing file.
  if (!std::filesystem::is_regular_file(fs_path(path), ec)) {
    // A folder or another kind of file standing there cannot take the appends.
    if (!std::filesystem::exists(fs_path(path), ec)) return failed(ENOENT);
    return failed(std::filesystem::is_directory(fs_path(path), ec) ? EISDIR : EINVAL);
  }
  std::ofstream& f = appends_->open[path];
  if (f.is_open()) return true;
  f.clear();
  f.open(fs_path(path), std::ios::out | std::ios::app);
  if (f.is_open()) return true;
  appends_->open.erase(path);
  return failed();
}

bool DiskFileSystem::close(const std::string& path) {
  const auto found = appends_->open.find(path);
  // A path that was never opened for appending has nothing to flush, which counts as success.
  if (found == appends_->open.end()) return true;
  errno = 0;
  found->second.close();
  // Covers earlier failed writes as well as the close itself; read before the erase destroys the
  // stream.
  const bool done = !found->second.fail();
  appends_->open.erase(found);
  return done || failed();
}

bool DiskFileSystem::sync(const std::string& path) {
  return ::sync_file(fs_path(path));
}

bool DiskFileSystem::sync_folder(const std::string& path) {
  // The :: is needed: the bare name would find this member function instead of the platform's.
  return ::sync_folder(fs_path(path));
}

bool DiskFileSystem::put_in_place(const std::string& temporary, const std::string& target) {
  return ::put_in_place(fs_path(temporary), fs_path(target));
}

bool DiskFileSystem::remove(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(fs_path(path), ec);
  // A file that was not there sets no error, so removing it counts as success.
  if (!ec) return true;
  errno = ec.default_error_condition().value();
  return failed();
}

bool DiskFileSystem::make_folder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directory(fs_path(path), ec);
  // Decides the result instead of create_directory, so a folder that already existed is a success
  // too.
  if (std::filesystem::is_directory(fs_path(path), ec)) return true;
  errno = ec ? ec.default_error_condition().value() : ENOTDIR;
  return failed(ENOTDIR);
}
