// Paths inside the working folder, with the platform's separator: "output/x.pbn" on Linux,
// "output\x.pbn" on Windows. Used for real paths and for every path the program prints.
#pragma once

#include <string>
#include <string_view>

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

inline std::string join_path(std::string_view folder, std::string_view name) {
  std::string p(folder);
  p += kPathSeparator;
  p += name;
  return p;
}
