// The platform seam on POSIX systems: paths are the texts' bytes (base/platform.h).
#ifndef _WIN32

#include <system_error>

#include "base/platform.h"

#ifdef __linux__
#include <fcntl.h>
#include <stdio.h>
#endif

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

bool kan_omwisselen() {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  return true;
#else
  return false;
#endif
}

bool wissel_om(const std::filesystem::path& tijdelijk, const std::filesystem::path& doel) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  return ::renameat2(AT_FDCWD, tijdelijk.c_str(), AT_FDCWD, doel.c_str(), RENAME_EXCHANGE) == 0;
#else
  static_cast<void>(tijdelijk);
  static_cast<void>(doel);
  return false;
#endif
}

ConsoleWeergave::ConsoleWeergave() = default;
ConsoleWeergave::~ConsoleWeergave() = default;

#endif
