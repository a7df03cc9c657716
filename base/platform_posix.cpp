// The platform seam on POSIX systems: paths are the texts' bytes (base/platform.h).
#ifndef _WIN32

#include <system_error>

#include "base/platform.h"

std::filesystem::path pad_van(std::string_view tekst) {
  return std::filesystem::path(std::string(tekst));
}

std::string bestandsnaam_als_tekst(const std::filesystem::path& naam) {
  return naam.string();
}

bool zet_op_plaats(const std::filesystem::path& tijdelijk, const std::filesystem::path& doel) {
  std::error_code fout;
  std::filesystem::rename(tijdelijk, doel, fout);
  return !fout;
}

ConsoleWeergave::ConsoleWeergave() = default;
ConsoleWeergave::~ConsoleWeergave() = default;

#endif
