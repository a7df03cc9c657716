/*
 * Drives count_their_openings through the whole route: a hand, an auction and a contract go onto a
 * board, analyse_board derives the facts, and the counting function works from both. they_open()
 * does this for a given opener, bid and point count. The second test builds its boards itself, to
 * check that an outcome without play counts nothing. The type is 1 when rho opened and 2 when lho
 * did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting/analysis.h"
#include "counting/facts.h"
#include "counting/rules.h"
#include "support/board_builder.h"
#include "support/counted.h"

using namespace test_board::roles;

namespace {

// A hand holding exactly `points` high-card points in honours, aces first.
std::string hand_with_points(int points) {
  // Takes the highest honour that still fits, suit by suit: 12 points become AKQJ in spades and a
  // lone Q in hearts. Four suits hold at most 40 points, and no small cards are added.
  std::string hand;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit > 0) hand += '.';
    for (auto [rank, value] : {std::pair{'A', 4}, {'K', 3}, {'Q', 2}, {'J', 1}}) {
      if (points >= value) {
        hand += rank;
        points -= value;
      }
    }
  }
  return hand;
}

// The opening bid `opening` by `opener`, every seat before it passing; owner sits North.
CountedList they_open(Role opener, const std::string& opening, int points) {
  Board b = test_board::board(Seat::N);
  const Seat seat_opener = seat(b, opener);
  b.hand[seat_opener] = test_board::board(Seat::N, {hand_with_points(points)}).hand[Seat::N];
  test_board::auction(b, seat(b, RHO), {});
  // Rho deals, so an opening by rho needs no pass before it, one by lho two and one by the partner
  // three.
  for (Seat z = seat(b, RHO); z != seat_opener; z = after(z, 1)) b.calls.push_back("pas");
  for (const char* call : {opening.c_str(), "pas", "pas", "pas"}) b.calls.push_back(call);
  test_board::contract(b, opening, seat_opener, "=");
  Facts f;
  analyse_board(b, f);
  return count_their_openings(b, f);
}

}  // namespace

TEST(TheirOpenings, SituationsByOpeningAndOpenersPoints) {
  struct Case {
    Role opener;
    std::string opening;
    int points;
    CountedList expect;
  };
  // For 1NT, 11 points gives 65, 12 to 14 gives 66, 15 to 17 gives 67, and 18 leaves just 64. 72
  // needs 20 or 21 points. The last two rows are openings by our own side.
  const std::vector<Case> cases = {
      {RHO, "1H", 12, {{59, 1}, {62, 1}}},
      {LHO, "1C", 12, {{59, 2}, {60, 2}}},
      {RHO, "1D", 12, {{59, 1}, {61, 1}}},
      {LHO, "1S", 12, {{59, 2}, {63, 2}}},
      {LHO, "1NT", 11, {{64, 2}, {65, 2}}},
      {LHO, "1NT", 12, {{64, 2}, {66, 2}}},
      {LHO, "1NT", 14, {{64, 2}, {66, 2}}},
      {LHO, "1NT", 15, {{64, 2}, {67, 2}}},
      {LHO, "1NT", 16, {{64, 2}, {67, 2}}},
      {RHO, "1NT", 17, {{64, 1}, {67, 1}}},
      {RHO, "1NT", 18, {{64, 1}}},
      {RHO, "2C", 22, {{68, 1}}},
      {LHO, "2D", 6, {{69, 2}}},
      {RHO, "2S", 3, {{70, 1}}},
      {LHO, "2H", 22, {{70, 2}}},
      {RHO, "2NT", 19, {{71, 1}}},
      {RHO, "2NT", 20, {{71, 1}, {72, 1}}},
      {LHO, "2NT", 21, {{71, 2}, {72, 2}}},
      {RHO, "2NT", 22, {{71, 1}}},
      {RHO, "3NT", 25, {{73, 1}}},
      {LHO, "3C", 5, {{73, 2}}},
      {LHO, "4H", 8, {{74, 2}}},
      {RHO, "4NT", 8, {{74, 1}}},
      {RHO, "5C", 8, {}},
      {S1, "1H", 12, {}},
      {S2, "1NT", 16, {}},
  };
  for (const Case& g : cases) {
    EXPECT_EQ(they_open(g.opener, g.opening, g.points), g.expect)
        << g.opener << " " << g.opening << " " << g.points;
  }
}

TEST(TheirOpenings, NothingWithoutAnOpening) {
  // owner sits East, so the opener that a board without play is left with (seat 0,
  // North) is rho: only the cleared opening keeps these boards out.
  const std::vector<std::string> passed_out = {"pas", "pas", "pas", "pas"};
  const std::vector<std::string> rho_opens = {"1H", "pas", "pas", "pas"};
  for (Outcome kind : {Outcome::passed_out, Outcome::not_played, Outcome::artificial}) {
    Board b = test_board::board(Seat::E);
    test_board::auction(b, Seat::N, kind == Outcome::passed_out ? passed_out : rho_opens);
    // Has to be set before analyse_board runs: for not_played and artificial the calls still show
    // rho's 1H, and the outcome is what makes the analysis clear it.
    b.outcome = kind;
    Facts f;
    analyse_board(b, f);
    ASSERT_EQ(f.opener, b.rho);
    EXPECT_EQ(count_their_openings(b, f), CountedList{}) << kind;
  }
}
