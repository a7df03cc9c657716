#include "base/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/platform.h"
#include "base/stops.h"

std::string file_reason(std::string_view path, int error) {
  std::error_code ignored;
  // Checked first: Windows refuses a folder with "no access" rather than saying what it is.
  if (std::filesystem::is_directory(fs_path(path), ignored) || error == EISDIR) return "is een map";
  if (error == ENOENT || error == ENOTDIR) {
    // A file cannot be made in a folder that is not there, or that is a file.
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos &&
        !std::filesystem::is_directory(fs_path(path.substr(0, separator)), ignored))
      return "de map " + std::string(path.substr(0, separator)) + " ontbreekt";
    if (error == ENOENT) return "bestaat niet";
  }
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "schijf vol";
    case EACCES:
    case EPERM:
    case EROFS:
      return "geen toegang";
    case 0:
      return "onbekende oorzaak";
    default:
      return std::generic_category().message(error);
  }
}

void stop_at_file(const StopCode& stop, std::string_view path, int error) {
  fatal(stop, Location{.file = std::string(path), .reason = file_reason(path, error)});
}

bool read_whole_file(std::string_view path, std::string& content, int& error) {
  content.clear();
  std::ifstream f(fs_path(path), std::ios::binary);
  if (!f.is_open()) {
    error = errno;
    return false;
  }
  // One read of the whole file when its size is known (pages may be megabytes), then pieces
  // for whatever else there is. The stream's state is checked: a read that fails (a folder
  // opened on Linux, a device error) must not pass for an empty file.
  std::error_code no_size;
  const std::uintmax_t size = std::filesystem::file_size(fs_path(path), no_size);
  std::size_t piece = no_size ? std::size_t{1} << 16 : static_cast<std::size_t>(size) + 1;
  for (;;) {
    const std::size_t already = content.size();
    content.resize(already + piece);
    f.read(content.data() + already, static_cast<std::streamsize>(piece));
    content.resize(already + static_cast<std::size_t>(f.gcount()));
    if (!f) break;
    piece = std::size_t{1} << 16;
  }
  error = errno;
  return !f.bad();
}

std::vector<std::string> read_list(const std::string& path) {
  std::string content;
  int error = 0;
  if (!read_whole_file(path, content, error))
    stop_at_file(stop_code(FileStop::output_not_readable_back), path, error);
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < content.size();) {
    std::size_t end = content.find('\n', begin);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}
