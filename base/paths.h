// Paths inside the working folder, with the platform's separator: "output/x.pbn" on Linux,
// "output\x.pbn" on Windows. Used for real paths and for every path the program prints.
#pragma once

#include <string>
#include <string_view>

#ifdef _WIN32
inline constexpr char kPadScheiding = '\\';
#else
inline constexpr char kPadScheiding = '/';
#endif

inline std::string join_path(std::string_view map, std::string_view naam) {
  std::string p(map);
  p += kPadScheiding;
  p += naam;
  return p;
}
