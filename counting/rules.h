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

// Kinds of board: situations 0 to 5.
Tellingen tel_soort_spel(const Board& spel, const Facts& f);
// Our openings: situations 6 to 47.
Tellingen tel_wij_openen(const Board& spel, const Facts& f);
// Their bids over our opening: situations 48 to 58.
Tellingen tel_zij_bieden(const Board& spel, const Facts& f);
// Their openings: situations 59 to 74.
Tellingen tel_zij_openen(const Board& spel, const Facts& f);
// Our bids over their opening: situations 75 to 89.
Tellingen tel_wij_bieden(const Board& spel, const Facts& f);
// Contracts, long suits and trump leads: situations 90 to 122.
Tellingen tel_contracten(const Board& spel, const Facts& f);

// All of the above in ascending situation order.
Tellingen alle_tellingen(const Board& spel, const Facts& f);

// The same groups appending to `uit`, so that a caller can collect every group of a board
// in one list.
void tel_soort_spel(const Board& spel, const Facts& f, Tellingen& uit);
void tel_wij_openen(const Board& spel, const Facts& f, Tellingen& uit);
void tel_zij_bieden(const Board& spel, const Facts& f, Tellingen& uit);
void tel_zij_openen(const Board& spel, const Facts& f, Tellingen& uit);
void tel_wij_bieden(const Board& spel, const Facts& f, Tellingen& uit);
void tel_contracten(const Board& spel, const Facts& f, Tellingen& uit);
