// The situation rules: pure functions of the board record and the derived facts that
// return the situations a board counts in, each with its type, in ascending order.
#pragma once

#include <vector>

struct Board;
struct Facts;

struct Telling {
  int index;  // situation number 0..122
  int type;   // 0 (partnership), 1 (speler_1), 2 (speler_2)
  bool operator==(const Telling&) const = default;
};

using Tellingen = std::vector<Telling>;

// The situations of one rule group, appended to `uit`, so that a caller can collect every
// group of a board in one list.

// Kinds of board: situations 0 to 5.
void tel_soort_spel(const Board& spel, const Facts& f, Tellingen& uit);
// Our openings: situations 6 to 47.
void tel_wij_openen(const Board& spel, const Facts& f, Tellingen& uit);
// Their bids over our opening: situations 48 to 58.
void tel_zij_bieden(const Board& spel, const Facts& f, Tellingen& uit);
// Their openings: situations 59 to 74.
void tel_zij_openen(const Board& spel, const Facts& f, Tellingen& uit);
// Our bids over their opening: situations 75 to 89.
void tel_wij_bieden(const Board& spel, const Facts& f, Tellingen& uit);
// Contracts, long suits and trump leads: situations 90 to 122.
void tel_contracten(const Board& spel, const Facts& f, Tellingen& uit);

// Every group above in one list, in ascending situation order.
Tellingen alle_tellingen(const Board& spel, const Facts& f);
