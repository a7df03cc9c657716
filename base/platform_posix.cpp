// The platform seam on POSIX systems: paths are the texts' bytes (base/platform.h).
#ifndef _WIN32

#include "base/platform.h"

std::filesystem::path pad_van(std::string_view tekst) {
  return std::filesystem::path(std::string(tekst));
}

std::string bestandsnaam_als_tekst(const std::filesystem::path& naam) {
  return naam.string();
}

#endif
