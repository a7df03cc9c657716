// The double-dummy figures of output/overzicht.html, in a batch with the analysis: each board's
// figures as one compact text at the end of its record, which the page's script shows in the
// board's view, and per partnership the sums behind its figures, written as a table in its
// section and as one more cell in every row of its counts.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "counting/dd_board.h"
#include "counting/rules.h"
#include "counting/situations.h"

struct Board;

// A card's letter in the play field of a board record: its index (suit * 13 + rank,
// page/board.h) as A-Z for 0 to 25 and a-z for 26 to 51.
char card_letter(std::size_t index);

// Appends `dd`, the figures of `board`, as one more field of its record (",\"...\""): a JSON
// string of up to four parts separated by blanks, read by reports/html/overview.js (ddOf):
//   1. the table, 20 hexadecimal digits: declarer's tricks for the declarers N, E, S, W in
//      spades, then in hearts, diamonds, clubs and notrump; followed at once by the par score
//      from North-South's side ("-630");
//   2. the par contracts, separated by ",", as the solver names them ("3NE+1", "5HXE-2") but
//      with both declarers of a side in one entry where both make it ("3NEW+1"); empty when the
//      par is to pass the board out;
//   3. with a contract: declarer's tricks after each card the opening leader can lead, a
//      hexadecimal digit a card, in the order in which the page lists the leader's hand (spades
//      to clubs), or one digit when every lead gives the same; empty when the answer does not
//      give every card of that hand;
//   4. when the play was analysed: every card that gave tricks away, its letter as in the play
//      field followed by the tricks it cost when that is more than one ("Kb2": K one trick, b
//      two); empty when no card cost a trick;
//   5. when the play ended in a claim: the tricks the claim gave declarer against double dummy
//      ("1", "0", "-2").
// The parts that do not apply are left out at the end: a board without a contract has two, a
// board whose play was not analysed three, one whose analysed play was not claimed four.
void append_dd_field(std::string& out, const Board& board, const DdBoard& dd);

// Declarer's tricks taken against the double-dummy tricks, on the boards of one kind.
struct DdTrickCounts {
  int boards = 0;
  int more = 0, same = 0, fewer = 0;  // boards with more, as many and fewer tricks
  int difference = 0;                 // the sum of the tricks taken minus double-dummy
};

// The figures of one column of a partnership's table: the pair, or one of its players.
struct DdColumn {
  // As declarer: the boards the pair (or the player) declared with a contract and figures;
  // the tricks are declarer's.
  DdTrickCounts declaring;
  // In defence: the boards the other side declared with a contract and figures; the tricks
  // are the defence's (13 minus declarer's, against 13 minus double-dummy). A player's are
  // the boards on which that player made the opening lead, as in "Tegenspel".
  DdTrickCounts defending;
  // The opening leads of the pair (or of the player) whose cost is known, and those of them
  // that gave away a trick or more.
  int leads = 0, costly_leads = 0;
  // The boards with a contract and figures (a player's: those the player declared or led to),
  // those played in a par contract, and the sum of the table score minus the par score, both
  // from the owner's side, in points.
  int par_boards = 0, in_par = 0;
  long against_par = 0;
};

// The double-dummy figures of one partnership, summed as its boards are counted: its table
// (the pair, the owner, the partner) and the declarer's tricks against double-dummy of every
// situation.
class DdPartnershipFigures {
 public:
  // A board of the partnership, counted in the situations `counted`, with its figures.
  void add(const Board& board, const DdBoard& dd, const CountedList& counted);

  // The partnership's table as HTML; the names are HTML already.
  std::string table(const std::string& owner_name, const std::string& partner_name) const;

  // The cell of situation n's row: the average of declarer's tricks taken minus double-dummy
  // on the boards counted in it that have a contract and figures; empty without such boards.
  std::string situation_cell(int n) const;

  const DdColumn& column(std::size_t i) const { return columns_.at(i); }

 private:
  std::array<DdColumn, 3> columns_{};  // pair, owner, partner
  // Per situation, per counted entry (as its row counts them): the boards and the sum of
  // declarer's tricks taken minus double-dummy.
  std::array<int, kSituations.size()> situation_boards_{}, situation_difference_{};
};

// The page's note on what a double-dummy figure means, as HTML, for the page's header.
extern const char* const kDdNote;

// The sentence the legend above a partnership's counts gets for the rows' double-dummy cell.
extern const char* const kDdLegend;

// The heading cell of the rows' double-dummy column.
extern const char* const kDdColumnHeading;
