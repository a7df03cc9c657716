/*
 * Deals the cards and answers questions about a hand by scanning holder, which maps each card
 * number to a seat. Length and balance both build on cards_in_suit. Dealer and vulnerability need
 * no deal, only the board number, counted from 1.
 */
#include "tools/page_generator/deal.h"

namespace genpage {

Deal shuffle_deal(Rng& rng) {
  std::vector<int> cards(52);
  for (int c = 0; c < 52; ++c) cards[static_cast<std::size_t>(c)] = c;
  rng.shuffle(cards);
  Deal deal;
  // The first thirteen shuffled cards go to seat 0, the next thirteen to seat 1, and so on.
  for (int i = 0; i < 52; ++i)
    deal.holder[static_cast<std::size_t>(cards[static_cast<std::size_t>(i)])] = i / 13;
  return deal;
}

std::vector<int> cards_in_suit(const Deal& deal, int seat, int suit) {
  std::vector<int> out;
  for (int r = 0; r < 13; ++r) {
    int c = suit * 13 + r;
    if (deal.holder[static_cast<std::size_t>(c)] == seat) out.push_back(c);
  }
  return out;
}

int suit_length(const Deal& deal, int seat, int suit) {
  return static_cast<int>(cards_in_suit(deal, seat, suit).size());
}

int points(const Deal& deal, int seat) {
  int p = 0;
  for (int c = 0; c < 52; ++c)
    if (deal.holder[static_cast<std::size_t>(c)] == seat && rank_of(c) < 4) p += 4 - rank_of(c);
  return p;
}

bool balanced(const Deal& deal, int seat) {
  int doubletons = 0;
  for (int s = 0; s < 4; ++s) {
    int len = suit_length(deal, seat, s);
    if (len < 2) return false;
    if (len == 2) ++doubletons;
  }
  return doubletons <= 1;
}

int dealer_of_board(int board) {
  return (board - 1) % 4;
}

Fill vul_of_board(int board) {
  // Each group of four boards shifts the cycle none, NS, EW, all by one.
  int v = (board - 1) % 16;
  static const Fill order[] = {Fill::nobody, Fill::nz, Fill::ow, Fill::all};
  // Board 5 has v = 4, so (4 + 1) % 4 = 1 gives NS.
  return order[(v + v / 4) % 4];
}

bool side_vulnerable(Fill fill, int seat) {
  if (fill == Fill::all) return true;
  if (fill == Fill::nobody) return false;
  bool ns = seat % 2 == 0;
  // Comparing the two truth values covers both sides in one test.
  return (fill == Fill::nz) == ns;
}

}  // namespace genpage
