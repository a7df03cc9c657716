// Bounded access to the lines of a board for the board parser: every read checks the
// table and the line, and a missing line or position stops with the caller's code.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "page/line_table.h"

inline constexpr std::size_t kGeen = std::string_view::npos;

// Number of lines that may be read: regelnum, but never more than the table holds.
int regels_in_tabel(const LineTable& regels);

// Line `index` of the table; stops with `code` when there is no such line.
std::string_view regel_of_stop(const LineTable& regels, int index, int code);

// The first position at or after `pos` that is no white space; the line's length when none.
std::size_t sla_wit_over(std::string_view r, std::size_t pos);

// The position of the next blank at or after `pos`; stops with `code` when there is none.
std::size_t blank_of_stop(std::string_view r, std::size_t pos, int code);

// The first significant line at or after `vanaf`, or regels_in_tabel when the page ends.
int volgende_significante_regel(const LineTable& regels, int vanaf, std::ostream& console);

// 1 when `rang` is one of the thirteen rank characters A K Q J T 9 .. 2, else 0.
int is_rang(char rang);
