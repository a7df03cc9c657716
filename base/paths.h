// Paths inside the working folder, with the platform's separator: "output/x.pbn" on Linux,
// "output\x.pbn" on Windows. Used for real paths and for every path the program prints.
#pragma once

#include <string>
#include <string_view>

#include "base/platform.h"

inline std::string join_path(std::string_view folder, std::string_view name) {
  std::string p(folder);
  p += kPathSeparator;
  p += name;
  return p;
}

// `name` with everything after its first '.' replaced by `extension` (".extension" appended
// when it has no '.').
inline std::string with_extension(std::string name, std::string_view extension) {
  const std::size_t point = name.find('.');
  if (point == std::string::npos) {
    name += '.';
  } else {
    name.resize(point + 1);
  }
  name += extension;
  return name;
}
