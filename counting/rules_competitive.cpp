// Competitive bidding: the call directly after an opening (and, for situation 57, the reply
// after it). Situations 48 to 58 look at their call over our opening, 75 to 89 at our call
// over theirs. The type follows the seat of ours that opened (48 to 58) or that made the
// call after their opening (75 to 89), so it is decided once per board.
#include <optional>
#include <string>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"
#include "page/notation.h"

namespace {

// The decimal value of the call's leading digits, 0 without any. It is only compared with
// small numbers, so it stops growing past 1000 instead of overflowing.
int level_number(const std::string& call) {
  int value = 0;
  for (char c : call) {
    if (c < '0' || c > '9') break;
    if (value < 1000) value = value * 10 + (c - '0');
  }
  return value;
}

// The seat to the left of `seat`; clockwise the roles are owner, lho, partner, rho.
Seat left_of(const Board& board, Seat seat) {
  if (seat == board.owner) return board.lho;
  if (seat == board.lho) return board.partner;
  if (seat == board.partner) return board.rho;
  return board.owner;
}

// The calls after the opening that the conditions read.
struct Overcall {
  char opening_suit;
  const std::string& calls;   // the call directly after the opening
  const std::string& answer;  // the call after that, by the opener's partner
  int spades, hearts;         // the major lengths of the player making `calls`

  // Whether the call is at level `n`.
  bool on(char n) const { return level(calls) == n; }
  // The call's strain letter, 'N' for no trumps.
  char suit() const { return ::suit(calls); }
  bool suit_bid() const { return suit() != 'N'; }
  bool in_opening_suit() const { return suit() == opening_suit; }
  // Whether the reply is a two-level bid in a third suit: neither no trumps, nor the suit
  // of the call before it, nor the opening suit; whatever its rank.
  bool answer_in_third_suit() const {
    const char k = ::suit(answer);
    return level(answer) == '2' && k != 'N' && k != suit() && k != opening_suit;
  }
};

Overcall overcall_of(const Board& board, const Facts& f) {
  const Seat bidder = left_of(board, f.opener);
  return {suit(f.opening), board.call(f.opening_nr + 1), board.call(f.opening_nr + 2),
          f.spades[bidder], f.hearts[bidder]};
}

// Their call over our one-level suit opening.
void they_after_suit(const Overcall& v, AllRows& count) {
  count(48, v.calls == "dbl");
  count(49, v.on('1') && v.suit_bid());
  count(50, v.on('2') && v.suit_bid() && suit_ranks_above(v.opening_suit, v.suit()) == 1);
  count(51, v.on('2') && v.suit_bid() && suit_ranks_above(v.opening_suit, v.suit()) == -1);
  count(52, v.on('2') && v.in_opening_suit());
  count(53, v.on('2') && v.suit() == 'N');
  count(54, v.on('3') && v.suit_bid());
  count(55, v.on('3') && v.in_opening_suit());
  count(56, level_number(v.calls) > 3);
  count(57, v.on('1') && v.suit_bid() && v.answer_in_third_suit());
}

// Their call over our 1NT.
void they_after_1nt(const Overcall& v, AllRows& count) {
  count(58, v.calls == "2C");
}

// Our call over their one-level suit opening. Unlike over our opening, no-trump overcalls
// count here: 1NT in 76, 2NT in 77 (suit_ranks_above gives -1 for 'N') and 82.
void we_after_suit(const Overcall& v, AllRows& count) {
  count(75, v.calls == "dbl");
  count(76, v.on('1'));
  count(77, v.on('2') && suit_ranks_above(v.suit(), v.opening_suit) == -1);
  count(78, v.on('2') && suit_ranks_above(v.suit(), v.opening_suit) == 1);
  count(79, v.on('3'));
  count(80, v.on('2') && v.in_opening_suit());
  count(81, v.on('3') && v.in_opening_suit());
  count(82, v.calls == "2NT");
}

// Our call over their 1NT.
void we_after_1nt(const Overcall& v, AllRows& count) {
  count(83, v.calls == "dbl");
  count(84, v.calls == "2C");
  count(85, v.calls == "2C" && v.spades >= 4 && v.hearts >= 4 && v.spades + v.hearts >= 9);
  count(86, v.calls == "2D");
  count(87, v.calls == "2H" || v.calls == "2S");
  count(88, v.calls == "2NT");
  count(89, v.on('3'));
}

}  // namespace

void count_their_overcalls(const Board& board, const Facts& f, CountedList& out) {
  // Type 1 when owner opened, type 2 when partner did.
  const std::optional<int> type = type_of(who_opened(f), board.owner, board.partner);
  if (!type) return;
  const Overcall v = overcall_of(board, f);
  AllRows count{out, *type};
  if (one_level_suit(f.opening)) they_after_suit(v, count);
  if (f.opening == "1NT") they_after_1nt(v, count);
}

void count_our_overcalls(const Board& board, const Facts& f, CountedList& out) {
  // owner calls after rho's opening (type 1), partner after lho's (type 2).
  const std::optional<int> type = type_of(who_opened(f), board.rho, board.lho);
  if (!type) return;
  const Overcall v = overcall_of(board, f);
  AllRows count{out, *type};
  if (one_level_suit(f.opening)) we_after_suit(v, count);
  if (f.opening == "1NT") we_after_1nt(v, count);
}
