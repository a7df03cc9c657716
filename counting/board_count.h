// Counting one board: the board analysed into its facts, the situations it counts in with
// the player each counts for, and the board added to the tallies. The counting writes no
// report line; the reports get the result and the tallies.
#pragma once

#include <cstddef>
#include <optional>

#include "counting/dd_board.h"
#include "counting/facts.h"
#include "counting/rules.h"

struct Board;
struct Session;
struct Catalogue;
struct Tallies;
class DoubleDummyAnalysis;

struct BoardResult {
  Facts facts;                // what the analysis derived
  CountedList counted;        // the situations, in ascending order, each with its type
  float score = 0;            // the owner's score of the board, added to every situation
  bool to_selection = false;  // one of the situations goes to the selection PBN file
  // The entry of the board's partnership in tallies.page.list; none without partnership
  // counting.
  std::optional<std::size_t> partnership;
  // The board's double-dummy figures; none without the analysis.
  std::optional<DdBoard> dd;
};

// Counts `board` of a page whose header is `session`: its partnership is made the page's
// current one (its file read at the partnership's first board on the page), the board is
// added to the page's digest as the page has it, then analysed (`facts` carries the
// vulnerability of the previous board over a board whose word is unknown, and a board without
// play loses its contract fields) and its situations are added to the session tallies and the
// partnership's. With a double-dummy analysis `dd` the result carries the board's figures.
// Stops with 41 or 56 from the analysis.
BoardResult count_board(Board& board, const Session& session, Facts& facts, const Catalogue& cat,
                        Tallies& tallies, const DoubleDummyAnalysis* dd = nullptr);
