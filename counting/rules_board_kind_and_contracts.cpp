// The situations that do not look at the auction: the kind of board (0 to 5), the contract
// by the side that played it and how it ended (90 to 118), our long suits (119, 120) and
// trump leads (121, 122).
#include <cstddef>
#include <optional>
#include <string>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

// The result word: "=" made exactly, "+n" overtricks, "-n" down; empty when not played.
bool made(const Board& board) {
  return !board.result.empty() && (board.result[0] == '=' || board.result[0] == '+');
}
bool made_exactly(const Board& board) {
  return !board.result.empty() && board.result[0] == '=';
}
bool down(const Board& board) {
  return !board.result.empty() && board.result[0] == '-';
}

int length(const Board& board, Seat seat, std::size_t suit) {
  return static_cast<int>(board.hand[seat][suit].size());
}

// The lead is the second card listed for the first trick; a play record of fewer than
// two cards has none.
char lead_suit(const Board& board) {
  if (board.played.size() < 2 || board.played[1].empty()) return 0;
  return board.played[1][0];
}

// Our contracts: type 1 when owner declares, type 2 when partner does.
void we_play(const Board& board, const Facts& f, CountedList& out) {
  const std::optional<int> type = type_of(board.declarer, board.owner, board.partner);
  if (!type) return;
  const bool sa = f.strain == 'N';
  AllRows count{out, *type};
  count(90, f.part_score);
  count(91, f.part_score && !sa);
  count(92, f.part_score && sa);
  count(93, f.part_score && f.doubled);
  count(94, f.game && f.doubled);
  count(95, f.redoubled);
  count(96, f.game);
  count(97, f.game && !sa);
  count(98, f.game && sa);
  count(99, f.small_slam);
  count(100, f.small_slam && made(board));
  count(101, f.small_slam && down(board));
  count(102, f.grand_slam);
  count(103, f.grand_slam && made_exactly(board));
  count(104, f.grand_slam && down(board));
  count(105, f.missed_slam);
}

// Their contracts: type 1 when rho declares (owner leads), type 2 when lho does.
void they_play(const Board& board, const Facts& f, CountedList& out) {
  const std::optional<int> type = type_of(board.declarer, board.rho, board.lho);
  if (!type) return;
  const bool sa = f.strain == 'N';
  AllRows count{out, *type};
  count(106, f.part_score);
  count(107, f.part_score && !sa);
  count(108, f.part_score && sa);
  count(109, f.part_score && f.doubled);
  count(110, f.part_score && f.doubled && down(board));
  count(111, f.part_score && f.doubled && made(board));
  count(112, f.game);
  count(113, f.game && !sa);
  count(114, f.game && sa);
  count(115, f.game && f.doubled);
  count(116, f.small_slam);
  count(117, f.grand_slam);
  count(118, f.redoubled);
}

// Long suits in our hands, per suit from spades to clubs: type 1 when owner holds one,
// else type 2 when partner does. The partnership's combined length plays no part.
void long_suits(const Board& board, CountedList& out) {
  for (std::size_t suit = 0; suit < 4; ++suit) {
    FirstRow row{out};
    row(119, 1, length(board, board.owner, suit) == 7);
    row(119, 2, length(board, board.partner, suit) == 7);
  }
  for (std::size_t suit = 0; suit < 4; ++suit) {
    FirstRow row{out};
    row(120, 1, length(board, board.owner, suit) >= 8);
    row(120, 2, length(board, board.partner, suit) >= 8);
  }
}

// Trump leads: the lead card's suit is the strain of the contract. A card's suit letter is
// never 'N', so no-trump contracts never count.
void trump_lead(const Board& board, const Facts& f, CountedList& out) {
  const char lead = lead_suit(board);
  if (lead == 0 || lead != f.strain) return;
  FirstRow row{out};
  row(121, 1, board.declarer == board.rho);  // owner led
  row(121, 2, board.declarer == board.lho);  // partner led
  row(122, 1, board.declarer == board.owner);
  row(122, 2, board.declarer == board.partner);
}

}  // namespace

void count_board_kinds(const Board& board, const Facts& f, CountedList& out) {
  // Every board counts in the total, except one not played at this table.
  AllRows total{out, 0};
  total(0, board.outcome != Outcome::not_played);

  // Then the first of these rows that holds; on a played board one of the first four does.
  const bool passed_out = board.outcome == Outcome::passed_out;
  FirstRow row{out};
  row(1, 1, f.play && board.declarer == board.owner);
  row(1, 2, f.play && board.declarer == board.partner);
  row(2, 1, f.defense && f.lead_1);
  row(2, 2, f.defense && f.lead_2);
  row(3, 1, passed_out && board.dealer == board.lho);  // owner makes the fourth pass
  row(3, 2, passed_out && board.dealer == board.rho);  // partner makes the fourth pass
  row(3, 0, passed_out);
  row(4, 0, board.outcome == Outcome::not_played);
  row(5, 0, board.outcome == Outcome::artificial);
}

void count_contracts(const Board& board, const Facts& f, CountedList& out) {
  we_play(board, f, out);
  they_play(board, f, out);
  long_suits(board, out);
  trump_lead(board, f, out);
}
