#include "base/strings.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

void to_lower_ascii(std::string& s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string strprintf(const char* fmt, ...) {
  // Most texts fit the local buffer, so they are formatted once; a longer one is formatted
  // again into a string of the size the first pass reported.
  char brief[256];
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(brief, sizeof brief, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0 && static_cast<size_t>(n) < sizeof brief) {
    out.assign(brief, static_cast<size_t>(n));
  } else if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

std::string fixed_number(double value, int decimals, bool character) {
  // Values that are no number are spelled differently by the platforms' printf (the sign of
  // a NaN): those keep printf's own bytes.
  if (!std::isfinite(value)) return strprintf(character ? "%+.*f" : "%.*f", decimals, value);
  // Enough for every finite double in fixed notation: 309 digits before the point at most.
  char digits[400];
  char* begin = digits;
  if (character && !std::signbit(value)) *begin++ = '+';
  const auto [end, error] =
      std::to_chars(begin, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return strprintf(character ? "%+.*f" : "%.*f", decimals, value);
  return std::string(digits, end);
}

void trim_right_except_first(std::string& s) {
  while (s.size() > 1 && is_c_space(s.back())) s.pop_back();
}

namespace {

// The position after the leading white space and sign of a number, as strtol skips them;
// `negative` tells whether the sign was a minus.
std::size_t after_white_and_character(std::string_view s, bool& negative) {
  std::size_t i = 0;
  while (i < s.size() && is_c_space(s[i])) ++i;
  negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  return i;
}

}  // namespace

int text_to_int(std::string_view s) {
  // strtol's reading of a decimal number, held within the range of int so that Windows
  // (32-bit long) and Linux (64-bit long) give the same value for any text.
  bool negative = false;
  const std::size_t begin = after_white_and_character(s, negative);
  unsigned long long value = 0;  // unsigned: a second sign is no number
  const auto [end, error] = std::from_chars(s.data() + begin, s.data() + s.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range)
    value = std::numeric_limits<unsigned long long>::max();
  constexpr unsigned long long kLargest = std::numeric_limits<int>::max();
  if (negative)
    return value > kLargest ? std::numeric_limits<int>::min() : -static_cast<int>(value);
  return value > kLargest ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

double text_to_double(std::string_view s) {
  const std::string text(s);  // strtod reads up to a NUL
  return std::strtod(text.c_str(), nullptr);
}
