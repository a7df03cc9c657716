#include "base/output_file.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/fatal.h"
#include "base/files.h"
#include "base/listing.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/stops.h"

namespace {

constexpr std::string_view kSuffix = ".tmp";

// The longest file name, in bytes, that the file systems of both platforms take (a name of
// 255 bytes holds at most 255 UTF-16 units).
constexpr std::size_t kLongestName = 255;

// A short digest of a name (FNV-1a), as eight hexadecimal digits.
std::string name_digest(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, h >>= 4) text[static_cast<std::size_t>(i)] = kHex[h & 15u];
  return text;
}

}  // namespace

void write_temporary(const std::string& path, std::string_view content, bool text) {
  FileStream f;
  open_output(f, path, text);
  f.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!f.close()) stop_after_write_error(stop_code(FileStop::output_incomplete), path, errno);
}

void open_output(FileStream& f, const std::string& path, bool text, std::size_t buffer_size) {
  if (!f.open(path, text, buffer_size))
    stop_at_file(stop_code(FileStop::output_not_opened), path, errno);
}

void close_output(FileStream& f, const std::string& path) {
  if (!f.is_open()) return;
  // errno of the first write that failed, or of the close.
  if (!f.close()) stop_at_file(stop_code(FileStop::output_incomplete), path, errno);
}

std::string temporary_path(const std::string& target) {
  const std::size_t name_begin = target.find_last_of("/\\") + 1;  // 0 without a folder
  const std::string_view name = std::string_view(target).substr(name_begin);
  if (name.size() + kSuffix.size() <= kLongestName) return target + std::string(kSuffix);
  // A name that leaves no room for the suffix: its beginning, cut between characters, then a
  // digest of the whole name, so that two long names that begin alike keep apart.
  std::size_t keep = kLongestName - kSuffix.size() - 9;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0u) == 0x80u) --keep;
  return target.substr(0, name_begin + keep) + "~" + name_digest(name) + std::string(kSuffix);
}

// The error comes in as a value because the removal below may change errno.
void stop_after_write_error(const StopCode& stop, const std::string& temporary, int error) {
  std::error_code ignored;
  std::filesystem::remove(fs_path(temporary), ignored);
  stop_at_file(stop, temporary, error);
}

void put_in_place_or_stop(const std::string& temporary, const std::string& target) {
  if (put_in_place(fs_path(temporary), fs_path(target))) return;
  // Saved before the removal, which may overwrite errno.
  const int error = errno;
  std::error_code ignored;
  std::filesystem::remove(fs_path(temporary), ignored);
  stop_at_file(stop_code(FileStop::output_not_in_place), target, error);
}

void replace_file(std::string_view target, std::string_view content, bool text) {
  const std::string temporary = temporary_path(std::string(target));
  write_temporary(temporary, content, text);
  put_in_place_or_stop(temporary, std::string(target));
}

void remove_plain_file(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link with this name is left alone, as are
  // folders.
  if (fs::symlink_status(fs_path(path), ec).type() == fs::file_type::regular)
    fs::remove(fs_path(path), ec);
}

void remove_temporary(const std::string& target) {
  remove_plain_file(temporary_path(target));
}

void remove_temporary_files(const std::string& folder) {
  for (const std::string& name : list_files(folder, kSuffix))
    remove_plain_file(join_path(folder, name));
}

OutputFile::~OutputFile() {
  // An object destroyed before close, for instance while a stop passes through, leaves the target
  // of a replacement as it was.
  abandon();
}

void OutputFile::open_stream(const std::string& file) {
  open_output(file_, file, true, buffer_size_ > 0 ? buffer_size_ : FileStream::kDefaultBuffer);
  writing_ = file;
}

void OutputFile::open(const std::string& path) {
  abandon();
  path_ = path;
  open_stream(path);
  // Set only after the open succeeded: when open_stream throws, the object still counts as closed,
  // and abandon has nothing to clean up.
  mode_ = Mode::direct;
}

void OutputFile::open_replacing(const std::string& path) {
  abandon();
  path_ = path;
  open_stream(temporary_path(path));
  mode_ = Mode::replacing;
}

void OutputFile::open_in_memory() {
  abandon();
  path_.clear();
  // Empties the text of an earlier use; the clear after it resets the stream's state, which str
  // leaves alone.
  memory_.str("");
  memory_.clear();
  mode_ = Mode::memory;
}

void OutputFile::close() {
  const Mode mode = mode_;
  mode_ = Mode::closed;
  if (mode == Mode::closed || mode == Mode::memory) return;
  if (file_.close()) {
    if (mode == Mode::replacing) put_in_place_or_stop(writing_, path_);
    return;
  }
  // The stream sets errno to that of the first write that failed, or of the close.
  const int error = errno;
  if (mode == Mode::replacing)
    stop_after_write_error(stop_code(FileStop::output_incomplete), writing_, error);
  stop_at_file(stop_code(FileStop::output_incomplete), writing_, error);
}

void OutputFile::write(std::string_view text) {
  std::ostream& stream = out();
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void OutputFile::abandon() {
  const Mode mode = mode_;
  mode_ = Mode::closed;
  if (mode == Mode::closed || mode == Mode::memory) return;
  // The close may still flush buffered text; its outcome is ignored and the state reset, since the
  // output is being given up. In direct mode the file stays with whatever reached it.
  file_.close();
  file_.clear();
  if (mode == Mode::replacing) {
    std::error_code ignored;
    std::filesystem::remove(fs_path(writing_), ignored);
  }
}
