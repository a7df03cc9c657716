// A board's double-dummy analysis: the question put to the solver for it (the deal, the
// contract played and the play), and what its answer says about the board: the tricks the
// contract could make, the cost of the opening lead and of every card of the play, and the
// board's score against par.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "counting/double_dummy.h"
#include "page/seats.h"

struct Board;

// The solver's question for `board`: its deal, dealer and vulnerability; its contract when it
// was played; and its play in playing order as far as the page's play record is a legal play of
// the deal (every card from the hand on turn, following suit when it can): up to the first card
// that is not, so a revoke leaves the cards before it. None when the deal is
// not four hands of 13 cards or the vulnerability word is none of the four: no analysis then.
std::optional<DdQuery> dd_query(const Board& board);

// The text that names a query, for the cache of solved boards: equal queries, equal texts.
std::string dd_key(const DdQuery& query);

// What the answer to a board's query says about the board.
struct DdBoard {
  DdResult result;
  // With a contract: the tricks declarer makes in it double-dummy, and at the table.
  std::optional<int> contract_tricks;
  std::optional<int> tricks_taken;
  // With a play record: the opening lead made and the tricks it gave away (0 for a best lead);
  // for every card of the play, in playing order, the tricks it gave away, charged to the side
  // that played it (dummy's cards to declarer); and their sums per side.
  std::optional<DdCard> lead;
  std::optional<int> lead_cost;
  std::vector<DdCard> play;  // the cards of card_costs, in playing order
  std::vector<int> card_costs;
  int lost_by_declarer = 0;
  int lost_by_defence = 0;
  // When the play record is legal and ends in a claim: the tricks the claim gave declarer
  // against double dummy, the tricks taken less declarer's double-dummy tricks after the last
  // card played (below 0 when the claim gave tricks away).
  std::optional<int> claim_tricks;
  // The par score and the board's score at the table from the owner's side, and whether the
  // contract played is one of the par contracts (level, strain, doubling and declarer).
  int par_score_owner = 0;
  std::optional<int> score_owner;
  bool in_par_contract = false;
};

// The board's figures from the answer to dd_query(board).
DdBoard dd_board(const Board& board, const DdQuery& query, const DdResult& result);

// The duplicate score from the declaring side of `level` (1..7) in `strain` made with `tricks`
// tricks, doubled (1) or redoubled (2) or neither (0), vulnerable or not.
int duplicate_score(int level, DdStrain strain, int doubling, bool vulnerable, int tricks);
