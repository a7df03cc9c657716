// Bounded access to the lines of a board for the board parser: every read checks the
// table and the line; a missing line, or a fault on the page's last line, means that the page
// ends inside the board (board_cut_short), and a missing position stops with the caller's stop.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/line_table.h"
#include "page/stops.h"

inline constexpr std::size_t kNo = std::string_view::npos;

// Stops with board_cut_short at the page's last line: the page ends inside the board being
// read.
[[noreturn]] inline void stop_board_cut_short(const LineTable& lines) {
  fatal(PageStop::board_cut_short, Location{.line = std::max(0, lines.line_count() - 1)});
}

// Line `index` of the table, a line of the board being read; stops with board_cut_short when
// there is no such line.
inline std::string_view board_line(const LineTable& lines, int index) {
  if (index < 0 || index >= lines.line_count()) stop_board_cut_short(lines);
  return lines.line[static_cast<std::size_t>(index)];
}

// Passes on a stop found while the board was read, or stops with board_cut_short instead when
// the stop stands on the page's last line: a complete board has at least the empty line that
// closes it after each of its lines, so that line was cut short.
[[noreturn]] inline void pass_on_board_stop(const LineTable& lines, const FatalError& error) {
  if (error.location.line == lines.line_count() - 1) stop_board_cut_short(lines);
  throw error;
}

// Runs `action`, which reads line `index` of the board being read, as at_line does; a stop it
// raises goes on through pass_on_board_stop.
template <class Action>
decltype(auto) at_board_line(const LineTable& lines, int index, Action&& action) {
  try {
    return at_line(index, std::forward<Action>(action));
  } catch (const FatalError& error) {
    pass_on_board_stop(lines, error);
  }
}

// The first position at or after `pos` that is no white space; the line's length when none.
inline std::size_t skip_white(std::string_view r, std::size_t pos) {
  while (pos < r.size() && is_c_space(r[pos])) ++pos;
  return std::min(pos, r.size());
}

// The position of the next blank at or after `pos`; stops with `no_blank` when there is
// none.
std::size_t blank_of_stop(std::string_view r, std::size_t pos, PageStop no_blank);

// The first significant line at or after `from`, or line_count when the page ends.
int next_significant_line(const LineTable& lines, int from, std::ostream& console);

namespace board_lines_detail {

// For every character: what it stands for on a page, or 0 when it stands for nothing.
constexpr std::array<char, 256> page_table(std::string_view of, std::string_view to) {
  std::array<char, 256> t{};
  for (std::size_t i = 0; i < of.size(); ++i) t[static_cast<unsigned char>(of[i])] = to[i];
  return t;
}

// The thirteen rank characters A K Q J T 9 .. 2, and the page's H, V and B for K, Q and J.
inline constexpr auto kRanks = page_table("AKQJT98765432HVB", "AKQJT98765432KQJ");
// The four suit letters S H D C, and the page's R and K for D and C.
inline constexpr auto kSuits = page_table("SHDCRK", "SHDCDC");

}  // namespace board_lines_detail

// The rank character a page's `rank` stands for (H, V and B become K, Q and J), or 0 when
// it is no rank. A table look-up: the parser calls it for every card of a page.
inline char rank_of_page(char rank) {
  return board_lines_detail::kRanks[static_cast<unsigned char>(rank)];
}

// The suit letter a page's played card starts with (R and K become D and C), or 0 when it
// is no suit.
inline char suit_of_page(char suit) {
  return board_lines_detail::kSuits[static_cast<unsigned char>(suit)];
}
