// Card play: a plausible, legal play of a contract by simple rules of thumb (draw trumps,
// cash winners, second hand low, third hand high, ruff when void).
#pragma once

#include <vector>

#include "tools/page_generator/deal.h"

namespace genpage {

struct Play {
  std::vector<std::vector<int>> tricks;  // 13 tricks, each four cards in playing order
  std::vector<int> leaders;              // seat that led each trick
  int declarer_tricks = 0;
};

// Plays all 13 tricks; trump_suit is a suit number, or -1 for notrump. The declarer's
// left-hand opponent leads to the first trick, the winner of each trick to the next.
Play play_board(const Deal& deal, int declarer, int trump_suit, Rng& rng);

// The position (0-3) of the winning card of a complete or partial trick.
int trick_winner(const std::vector<int>& trick, int trump_suit);

}  // namespace genpage
