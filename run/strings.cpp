#include "run/strings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

int vgl(std::string_view a, std::string_view b) {
  return a == b ? 1 : 0;
}

void lcase(std::string& s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

int i_isspace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string strprintf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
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
