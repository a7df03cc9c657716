// Small string helpers shared by the parsers, the menu and the writers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// 1 when both texts are equal (case-sensitive, whole text), else 0.
inline int equal_text(std::string_view a, std::string_view b) {
  return a == b ? 1 : 0;
}

// Lower-cases the text in place, character by character (ASCII letters only).
void to_lower_ascii(std::string& s);

// The C library's white-space test: blank, tab, newline, vertical tab, form feed, return.
inline int is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The text up to its first NUL, the part printf's "%s" prints.
inline std::string_view to_nul(std::string_view s) {
  return s.substr(0, s.find('\0'));
}

// printf-style formatting into a std::string (C locale conversions).
std::string strprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// `value` with `decimals` digits after the point, the bytes of printf's "%.<decimals>f"
// (or "%+.<decimals>f" with `character`), through std::to_chars, which the standard defines to
// give them. The overview cells and overzicht.html format thousands of numbers a page.
std::string fixed_number(double value, int decimals, bool character = false);

// Cuts trailing white space, but never examines or removes the first character:
// "\n" stays "\n", "   " becomes " ".
void trim_right_except_first(std::string& s);

// The C conversions of the start of a text, in the C locale: strtol held within the range of
// int, and strtod.
int text_to_int(std::string_view s);
double text_to_double(std::string_view s);
