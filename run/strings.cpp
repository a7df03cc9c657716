#include "run/strings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void lcase(std::string& s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string strprintf(const char* fmt, ...) {
  // Most texts fit the local buffer, so they are formatted once; a longer one is formatted
  // again into a string of the size the first pass reported.
  char kort[256];
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(kort, sizeof kort, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0 && static_cast<size_t>(n) < sizeof kort) {
    out.assign(kort, static_cast<size_t>(n));
  } else if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

void trim_rechts_behalve_eerste(std::string& s) {
  while (s.size() > 1 && i_isspace(s.back())) s.pop_back();
}

int tekst_naar_int(std::string_view s) {
  std::string copy(s);  // strtol needs a terminated text
  long v = std::strtol(copy.c_str(), nullptr, 10);
  // Clamp so that Windows (32-bit long) and Linux (64-bit long) agree on absurd inputs.
  if (v > 2147483647L) v = 2147483647L;
  if (v < -2147483647L - 1) v = -2147483647L - 1;
  return static_cast<int>(v);
}

double tekst_naar_double(std::string_view s) {
  std::string copy(s);
  return std::strtod(copy.c_str(), nullptr);
}
