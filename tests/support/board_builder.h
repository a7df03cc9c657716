// Builds board records for tests from short texts: hands as "AKQ2.J94.T87.654" (spades,
// hearts, diamonds, clubs; "-" or nothing between the dots for a void), auctions as lists
// of calls, and contracts with their result word.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"

// Shows a counted situation as "index/type" in failure messages.
inline void PrintTo(const Counted& t, std::ostream* os) {
  *os << t.index << "/" << t.type;
}

// Shows how a board ended, a seat and a role by their names in failure messages.
inline std::ostream& operator<<(std::ostream& os, Outcome outcome) {
  static const char* const kNames[] = {"gespeeld", "rondpas", "stilzit", "arbitrage"};
  return os << kNames[static_cast<int>(outcome)];
}
inline std::ostream& operator<<(std::ostream& os, Seat seat) {
  return os << letter(seat);
}
inline std::ostream& operator<<(std::ostream& os, Role role) {
  static const char* const kNames[] = {"speler_1", "lho", "speler_2", "rho"};
  return os << kNames[static_cast<int>(role)];
}

namespace test_board {

// The roles and their seats, which a test takes in whole with
// `using namespace test_board::roles;`.
inline namespace roles {

// Short names of the four roles for case tables.
inline constexpr Role S1 = Role::owner, LHO = Role::lho, S2 = Role::partner, RHO = Role::rho;

// The seat that plays role `role` on board `b`: the roles follow owner clockwise.
inline Seat seat(const Board& b, Role role) {
  return after(b.owner, static_cast<int>(role));
}

}  // namespace roles

// Seats the page owner at `owner` and the other roles around it: lho to the left, then
// partner, then rho.
void set_roles(Board& b, Seat owner);

// A board with the roles seated by set_roles. Hands are given by seat N, E, S, W; names
// are "N", "E", "S", "W". Vulnerability "Niemand", dealer North, no auction, not yet played.
Board board(Seat owner, const std::array<std::string, 4>& hands = {});

// The auction from `dealer` on.
void auction(Board& b, Seat dealer, const std::vector<std::string>& calls);

// A played contract such as "4Sx" by seat `declarer` with result "=", "+2" or "-1"; sets the
// tricks bid from the level and the tricks made from the result.
void contract(Board& b, const std::string& contract, std::optional<Seat> declarer,
              const std::string& result);

// The play record in page order, e.g. {"SA", "S2", ...}.
void cards(Board& b, const std::vector<std::string>& cards);

// The vulnerability by its code n, z, w or a; none for any other character.
inline std::optional<Vulnerability> vulnerability(char code) {
  for (Vulnerability k :
       {Vulnerability::nobody, Vulnerability::they, Vulnerability::we, Vulnerability::all})
    if (letter(k) == code) return k;
  return std::nullopt;
}

}  // namespace test_board
