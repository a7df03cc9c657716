// The page's letters as numbers: seats, suits, ranks, and the suit order. The three
// letter conversions are table look-ups.
#pragma once

#include <array>

#include "base/fatal.h"
#include "page/seats.h"
#include "page/stops.h"

namespace notation_detail {

// For every character: its number, or -1 for a letter that is none.
constexpr std::array<signed char, 256> letter_table(const char* letters, const int* numbers,
                                                    int count) {
  std::array<signed char, 256> t{};
  t.fill(-1);
  for (int i = 0; i < count; ++i)
    t[static_cast<unsigned char>(letters[i])] = static_cast<signed char>(numbers[i]);
  return t;
}

constexpr int kSeatNumbers[] = {0, 1, 1, 2, 2, 3};
inline constexpr auto kSeats = letter_table("NEOSZW", kSeatNumbers, 6);
constexpr int kSuitNumbers[] = {0, 1, 2, 3};
inline constexpr auto kSuits = letter_table("SHDC", kSuitNumbers, 4);

constexpr std::array<short, 256> rank_table() {
  std::array<short, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<short>(62 - c);
  t['A'] = 0;
  t['K'] = 1;
  t['Q'] = 2;
  t['J'] = 3;
  t['T'] = 4;
  return t;
}
inline constexpr auto kRanks = rank_table();

}  // namespace notation_detail

// N, E or O, S or Z, W as the seat; any other letter stops with seat_letter.
inline Seat seat_of_letter(char c) {
  const int n = notation_detail::kSeats[static_cast<unsigned char>(c)];
  if (n < 0) fatal(PageStop::seat_letter);
  return static_cast<Seat>(n);
}

// S 0, H 1, D 2, C 3; any other letter stops with card_suit.
inline int suit_of_letter(char c) {
  const int n = notation_detail::kSuits[static_cast<unsigned char>(c)];
  if (n < 0) fatal(PageStop::card_suit);
  return n;
}

// A 0, K 1, Q 2, J 3, T 4; any other character c gives 62 - c ('9' 5 .. '2' 12).
inline int rank_index(char c) {
  return notation_detail::kRanks[static_cast<unsigned char>(c)];
}

// 0 when a equals b, 1 when a ranks above b (spades, hearts, diamonds, clubs), else -1.
int suit_ranks_above(char a, char b);
