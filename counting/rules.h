// The situation rules: pure functions of the board record and the derived facts that
// return the situations a board counts in, each with its type, in ascending order.
#pragma once

#include <vector>

struct Board;
struct Facts;

struct Counted {
  int index;  // situation number 0..122
  int type;   // 0 (partnership), 1 (owner), 2 (partner)
  bool operator==(const Counted&) const = default;
};

using CountedList = std::vector<Counted>;

// The situations of one rule group, appended to `out`, so that a caller can collect every
// group of a board in one list.

// Kinds of board: situations 0 to 5.
void count_board_kinds(const Board& board, const Facts& f, CountedList& out);
// Our openings: situations 6 to 47.
void count_our_openings(const Board& board, const Facts& f, CountedList& out);
// Their bids over our opening: situations 48 to 58.
void count_their_overcalls(const Board& board, const Facts& f, CountedList& out);
// Their openings: situations 59 to 74.
void count_their_openings(const Board& board, const Facts& f, CountedList& out);
// Our bids over their opening: situations 75 to 89.
void count_our_overcalls(const Board& board, const Facts& f, CountedList& out);
// Contracts, long suits and trump leads: situations 90 to 122.
void count_contracts(const Board& board, const Facts& f, CountedList& out);

// Every group above in one list, in ascending situation order.
CountedList all_counted(const Board& board, const Facts& f);
