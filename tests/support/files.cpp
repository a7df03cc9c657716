/*
 * Reads and writes whole files in binary mode, so that no line end is changed on the way, and
 * finds the test pages under the source folder. Failures become exceptions, which lets a test use
 * the result directly.
 */
#include "support/files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/platform.h"

namespace fs = std::filesystem;

// Opened by path, not by its narrow text: on Windows that text need not name the file.
std::string read_file(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("kan niet lezen: " + path.string());
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string read_text(const fs::path& path) {
  return from_disk(read_file(path));
}

void write_file(const fs::path& path, std::string_view bytes) {
  // A bare file name has no parent path, so there is no folder to make.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream f(path, std::ios::binary);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // This also catches a file that could not be opened, because writing to an unopened stream
  // leaves it in a failed state.
  if (!f) throw std::runtime_error("kan niet schrijven: " + path.string());
}

std::string source_path(const std::string& rel) {
#ifdef KAARTLENS_SOURCE_DIR
  return std::string(KAARTLENS_SOURCE_DIR) + "/" + rel;
#else
  return rel;
#endif
}

std::string fixture(const std::string& name) {
  return read_file(source_path("tests/e2e/fixtures/" + name));
}

std::string example(const std::string& name) {
  return read_file(source_path("examples/" + name));
}
