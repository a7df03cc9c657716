#include "base/strings.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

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

std::string vast_getal(double waarde, int decimalen, bool teken) {
  // Values that are no number are spelled differently by the platforms' printf (the sign of
  // a NaN): those keep printf's own bytes.
  if (!std::isfinite(waarde)) return strprintf(teken ? "%+.*f" : "%.*f", decimalen, waarde);
  // Enough for every finite double in fixed notation: 309 digits before the point at most.
  char cijfers[400];
  char* begin = cijfers;
  if (teken && !std::signbit(waarde)) *begin++ = '+';
  const auto [einde, fout] = std::to_chars(begin, cijfers + sizeof cijfers, waarde,
                                           std::chars_format::fixed, decimalen);
  if (fout != std::errc()) return strprintf(teken ? "%+.*f" : "%.*f", decimalen, waarde);
  return std::string(cijfers, einde);
}

void trim_rechts_behalve_eerste(std::string& s) {
  while (s.size() > 1 && i_isspace(s.back())) s.pop_back();
}

namespace {

// The position after the leading white space and sign of a number, as strtol skips them;
// `negatief` tells whether the sign was a minus.
std::size_t na_wit_en_teken(std::string_view s, bool& negatief) {
  std::size_t i = 0;
  while (i < s.size() && i_isspace(s[i])) ++i;
  negatief = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  return i;
}

}  // namespace

int tekst_naar_int(std::string_view s) {
  // strtol's reading of a decimal number, held within the range of int so that Windows
  // (32-bit long) and Linux (64-bit long) give the same value for any text.
  bool negatief = false;
  const std::size_t begin = na_wit_en_teken(s, negatief);
  unsigned long long waarde = 0;  // unsigned: a second sign is no number
  const auto [eind, fout] = std::from_chars(s.data() + begin, s.data() + s.size(), waarde);
  (void)eind;
  if (fout == std::errc::result_out_of_range)
    waarde = std::numeric_limits<unsigned long long>::max();
  constexpr unsigned long long kGrootste = std::numeric_limits<int>::max();
  if (negatief)
    return waarde > kGrootste ? std::numeric_limits<int>::min() : -static_cast<int>(waarde);
  return waarde > kGrootste ? std::numeric_limits<int>::max() : static_cast<int>(waarde);
}

double tekst_naar_double(std::string_view s) {
  const std::string tekst(s);  // strtod reads up to a NUL
  return std::strtod(tekst.c_str(), nullptr);
}
