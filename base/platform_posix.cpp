// The platform seam on POSIX systems: paths are the texts' bytes (base/platform.h).
#ifndef _WIN32

#include <system_error>

#include "base/platform.h"

#ifdef __linux__
#include <fcntl.h>
#include <stdio.h>
#endif

std::filesystem::path fs_path(std::string_view text) {
  return std::filesystem::path(std::string(text));
}

std::string text_of_file_name(const std::filesystem::path& name) {
  return name.string();
}

bool put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  return !error;
}

bool can_swap() {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  return true;
#else
  return false;
#endif
}

bool swap_files(const std::filesystem::path& temporary, const std::filesystem::path& target) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
#else
  static_cast<void>(temporary);
  static_cast<void>(target);
  return false;
#endif
}

ConsoleDisplay::ConsoleDisplay() = default;
ConsoleDisplay::~ConsoleDisplay() = default;

#endif
