// Bounded access to the lines of a board for the board parser: every read checks the
// table and the line, and a missing line or position stops with the caller's code.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "page/line_table.h"
#include "run/fatal.h"
#include "run/strings.h"

inline constexpr std::size_t kGeen = std::string_view::npos;

// Number of lines that may be read: regelnum, but never more than the table holds.
inline int regels_in_tabel(const LineTable& regels) {
  return std::clamp(regels.regelnum, 0, static_cast<int>(regels.line.size()));
}

// Line `index` of the table; stops with `code` when there is no such line.
inline std::string_view regel_of_stop(const LineTable& regels, int index, int code) {
  if (index < 0 || index >= regels_in_tabel(regels)) fatal(code);
  return regels.line[static_cast<std::size_t>(index)];
}

// The first position at or after `pos` that is no white space; the line's length when none.
inline std::size_t sla_wit_over(std::string_view r, std::size_t pos) {
  while (pos < r.size() && i_isspace(r[pos])) ++pos;
  return std::min(pos, r.size());
}

// The position of the next blank at or after `pos`; stops with `code` when there is none.
std::size_t blank_of_stop(std::string_view r, std::size_t pos, int code);

// The first significant line at or after `vanaf`, or regels_in_tabel when the page ends.
int volgende_significante_regel(const LineTable& regels, int vanaf, std::ostream& console);

// 1 when `rang` is one of the thirteen rank characters A K Q J T 9 .. 2, else 0.
inline int is_rang(char rang) {
  switch (rang) {
    case 'A':
    case 'K':
    case 'Q':
    case 'J':
    case 'T':
      return 1;
    default:
      return rang >= '2' && rang <= '9' ? 1 : 0;
  }
}
