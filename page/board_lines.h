// Bounded access to the lines of a board for the board parser: every read checks the
// table and the line, and a missing line or position stops with the caller's stop.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/line_table.h"

inline constexpr std::size_t kGeen = std::string_view::npos;

// Line `index` of the table; stops with `ontbreekt` when there is no such line, at the page's
// last line, where the page ended.
inline std::string_view regel_of_stop(const LineTable& regels, int index, Stop ontbreekt) {
  if (index < 0 || index >= regels.regelnum())
    fatal(ontbreekt, Plaats{.regel = std::max(0, regels.regelnum() - 1)});
  return regels.line[static_cast<std::size_t>(index)];
}

// The first position at or after `pos` that is no white space; the line's length when none.
inline std::size_t sla_wit_over(std::string_view r, std::size_t pos) {
  while (pos < r.size() && i_isspace(r[pos])) ++pos;
  return std::min(pos, r.size());
}

// The position of the next blank at or after `pos`; stops with `geen_blank` when there is
// none.
std::size_t blank_of_stop(std::string_view r, std::size_t pos, Stop geen_blank);

// The first significant line at or after `vanaf`, or regelnum when the page ends.
int volgende_significante_regel(const LineTable& regels, int vanaf, std::ostream& console);

namespace board_lines_detail {

// For every character: what it stands for on a page, or 0 when it stands for nothing.
constexpr std::array<char, 256> pagina_tabel(std::string_view van, std::string_view naar) {
  std::array<char, 256> t{};
  for (std::size_t i = 0; i < van.size(); ++i) t[static_cast<unsigned char>(van[i])] = naar[i];
  return t;
}

// The thirteen rank characters A K Q J T 9 .. 2, and the page's H, V and B for K, Q and J.
inline constexpr auto kRangen = pagina_tabel("AKQJT98765432HVB", "AKQJT98765432KQJ");
// The four suit letters S H D C, and the page's R and K for D and C.
inline constexpr auto kKleuren = pagina_tabel("SHDCRK", "SHDCDC");

}  // namespace board_lines_detail

// The rank character a page's `rang` stands for (H, V and B become K, Q and J), or 0 when
// it is no rank. A table look-up: the parser calls it for every card of a page.
inline char rang_van_pagina(char rang) {
  return board_lines_detail::kRangen[static_cast<unsigned char>(rang)];
}

// The suit letter a page's played card starts with (R and K become D and C), or 0 when it
// is no suit.
inline char kleur_van_pagina(char kleur) {
  return board_lines_detail::kKleuren[static_cast<unsigned char>(kleur)];
}
