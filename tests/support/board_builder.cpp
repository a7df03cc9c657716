/*
 * Builds a Board in steps: the board function seats the roles, splits the hands and derives each
 * card's holder from them. The other setters then overwrite separate groups of fields on that
 * record.
 */
#include "support/board_builder.h"

#include <cstdlib>
#include "page/notation.h"

namespace test_board {

namespace {

std::array<std::string, 4> suits(const std::string& hand) {
  std::array<std::string, 4> out;
  size_t suit = 0;
  for (char c : hand) {
    if (c == '.') {
      ++suit;
    } else if (c != '-' && suit < 4) {
      // Text past a fourth dot is dropped, and a hand with fewer dots leaves its last suits empty.
      out[suit] += c;
    }
  }
  return out;
}

}  // namespace

void set_roles(Board& b, Seat owner) {
  b.owner = owner;
  b.lho = after(owner, 1);
  b.partner = after(owner, 2);
  b.rho = after(owner, 3);
}

Board board(Seat owner, const std::array<std::string, 4>& hands) {
  Board b;
  set_roles(b, owner);
  b.name = {"N", "E", "S", "W"};
  b.vulnerable = "Niemand";
  for (Seat seat : kSeats) {
    b.hand[seat] = suits(hands[static_cast<size_t>(seat)]);
    for (size_t suit = 0; suit < 4; ++suit) {
      for (char c : b.hand[seat][suit]) {
        // Each suit has a block of 13 entries, hearts from 13; a card dealt twice keeps the seat
        // visited last.
        b.holder[suit * 13 + static_cast<size_t>(rank_index(c))] = seat;
      }
    }
  }
  return b;
}

void auction(Board& b, Seat dealer, const std::vector<std::string>& calls) {
  b.dealer = dealer;
  b.calls = calls;
  b.calls_pbn = calls;
}

void contract(Board& b, const std::string& contract, std::optional<Seat> declarer,
              const std::string& result) {
  b.contract = contract;
  b.result = result;
  b.declarer = declarer;
  // Only the first character counts, so it must be the level digit: "4Sx" with "-1" gives 10 bid,
  // 9 made.
  b.tricks_bid = (contract[0] - '0') + 6;
  const int difference = result == "=" ? 0 : std::atoi(result.c_str());
  b.tricks_made = b.tricks_bid + difference;
}

void cards(Board& b, const std::vector<std::string>& cards) {
  b.played = cards;
  // Rounds up, so an unfinished trick has its own line: 5 cards give 2.
  b.trick_lines = (b.card_count() + 3) / 4;
}

}  // namespace test_board
