#include "base/strings.h"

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

namespace {

// The position after the leading white space and sign of a number, as strtol and strtod skip
// them; `negatief` tells whether the sign was a minus.
std::size_t na_wit_en_teken(std::string_view s, bool& negatief) {
  std::size_t i = 0;
  while (i < s.size() && i_isspace(s[i])) ++i;
  negatief = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  return i;
}

bool is_cijfer(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int tekst_naar_int(std::string_view s) {
  // Decimal digits are converted here, without the copy strtol needs, saturating as strtol
  // does and clamped to int so that Windows (32-bit long) and Linux (64-bit long) agree on
  // absurd inputs.
  bool negatief = false;
  std::size_t i = na_wit_en_teken(s, negatief);
  long long v = 0;
  constexpr long long kGrens = 2147483648LL;  // past the range of int on either side
  for (; i < s.size() && is_cijfer(s[i]); ++i)
    if (v < kGrens) v = v * 10 + (s[i] - '0');
  if (negatief) v = -v;
  if (v > 2147483647LL) v = 2147483647LL;
  if (v < -2147483647LL - 1) v = -2147483647LL - 1;
  return static_cast<int>(v);
}

double tekst_naar_double(std::string_view s) {
  // Plain decimals of at most 15 digits are exact as an integer over a power of ten, and one
  // division of exact doubles rounds correctly, so they give what strtod gives. Anything
  // else (exponents, hexadecimal, inf, nan, long digit strings) goes to strtod.
  static constexpr double kMachten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negatief = false;
  std::size_t i = na_wit_en_teken(s, negatief);
  const std::size_t begin = i;
  long long mantisse = 0;
  int cijfers = 0, decimalen = 0;
  // Digits past the fifteenth are not added: such numbers go to strtod, and the mantissa
  // must not overflow on the way.
  auto voeg_toe = [&](char c) {
    if (cijfers < 15) mantisse = mantisse * 10 + (c - '0');
  };
  for (; i < s.size() && is_cijfer(s[i]); ++i, ++cijfers) voeg_toe(s[i]);
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && is_cijfer(s[i]); ++i, ++cijfers, ++decimalen) voeg_toe(s[i]);
  const bool hex =
      i == begin + 1 && s[begin] == '0' && i < s.size() && (s[i] == 'x' || s[i] == 'X');
  const bool exponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
  if (cijfers > 0 && cijfers <= 15 && !hex && !exponent) {
    const double v = static_cast<double>(mantisse) / kMachten[decimalen];
    return negatief ? -v : v;
  }
  std::string copy(s);
  return std::strtod(copy.c_str(), nullptr);
}
