/*
 * Reads and writes whole files as unchanged bytes, and finds the test pages in the source tree; a
 * failure throws, so a test cannot go on with missing data.
 */
#include "support/bestanden.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/platform.h"

namespace fs = std::filesystem;

// Opened by path, not by its narrow text: on Windows that text need not name the file.
std::string lees_bestand(const fs::path& pad) {
  std::ifstream f(pad, std::ios::binary);
  if (!f) throw std::runtime_error("kan niet lezen: " + pad.string());
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string lees_tekst(const fs::path& pad) {
  return van_schijf(lees_bestand(pad));
}

void schrijf_bestand(const fs::path& pad, std::string_view bytes) {
  // A bare file name has no parent path, so there is no folder to make.
  if (pad.has_parent_path()) fs::create_directories(pad.parent_path());
  std::ofstream f(pad, std::ios::binary);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check covers both steps, because a failed open leaves the stream failed through the write.
  if (!f) throw std::runtime_error("kan niet schrijven: " + pad.string());
}

std::string bron_pad(const std::string& rel) {
#ifdef KAARTLENS_SOURCE_DIR
  return std::string(KAARTLENS_SOURCE_DIR) + "/" + rel;
#else
  // Without the macro the path is relative to the current folder.
  return rel;
#endif
}

std::string fixture(const std::string& naam) {
  return lees_bestand(bron_pad("tests/e2e/fixtures/" + naam));
}

std::string voorbeeld(const std::string& naam) {
  return lees_bestand(bron_pad("examples/" + naam));
}
