// Auctions: natural, legal bidding for a deal, with some competition, doubles and alerts.
#pragma once

#include <vector>

#include "tools/page_generator/deal.h"

namespace genpage {

struct Call {
  enum Kind { pass, bid, dbl, rdbl };
  Kind kind = pass;
  int level = 0;   // bids: 1-7
  int strain = 0;  // bids: clubs 0, diamonds 1, hearts 2, spades 3, notrump 4
  bool alert = false;
};

struct Auction {
  std::vector<Call> calls;  // from the dealer on
  bool passed_out = false;
  // The final contract, when not passed out.
  int level = 0;
  int strain = 0;
  int doubled = 0;  // 0, 1 doubled, 2 redoubled
  int declarer = -1;
};

// Bids the deal. The auction is legal and complete: it ends after three passes that
// follow a call other than pass, or after four passes.
Auction bid_board(const Deal& deal, int dealer, Rng& rng);

// The contract, declarer and doubling of a complete auction (declarer: the first player of
// the final side who named the final strain).
void settle_contract(Auction& auction, int dealer);

}  // namespace genpage
