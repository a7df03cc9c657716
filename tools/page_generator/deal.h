// Cards and deals. Seats N 0, E 1, S 2, W 3 (clockwise); suits spades 0, hearts 1,
// diamonds 2, clubs 3; ranks A 0, K 1 .. 2 12; a card is suit * 13 + rank.
#pragma once

#include <array>
#include <vector>

#include "tools/page_generator/rng.h"

namespace genpage {

inline int suit_of(int card) {
  return card / 13;
}
inline int rank_of(int card) {
  return card % 13;
}
inline int partner_of(int seat) {
  return (seat + 2) % 4;
}
inline int next_seat(int seat) {
  return (seat + 1) % 4;
}

// Who holds each card.
struct Deal {
  std::array<int, 52> holder{};
};

// A random deal of 13 cards to each seat.
Deal shuffle_deal(Rng& rng);

// The cards of one seat in one suit, highest first.
std::vector<int> cards_in_suit(const Deal& deal, int seat, int suit);
int suit_length(const Deal& deal, int seat, int suit);
// High-card points: A 4, K 3, Q 2, J 1.
int points(const Deal& deal, int seat);
// No void or singleton and at most one doubleton.
bool balanced(const Deal& deal, int seat);

// Dealer and vulnerability of a board number as in duplicate bridge (16-board cycle).
int dealer_of_board(int board);
enum class Fill { nobody, nz, ow, all };
Fill vul_of_board(int board);
bool side_vulnerable(Fill fill, int seat);

}  // namespace genpage
