/*
 * Checks which situations count_board_kinds and count_contracts report for hand-built boards. A
 * board goes through analyse_board first, and the facts found there go with it into the counting
 * function. The result is a list of pairs, compared in order as well as in content: a situation
 * number, then a type. Where the type stands for a declarer it is 1 for the owner or rho and 2 for
 * the partner or lho.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "counting/analysis.h"
#include "counting/facts.h"
#include "counting/rules.h"
#include "support/board_builder.h"
#include "support/counted.h"

using namespace test_board::roles;

namespace {

// owner sits East, so no role falls on its default diagram seat.
constexpr Seat kOwner = Seat::E;

Board played(const std::string& contract, Role declarer, const std::string& result) {
  Board b = test_board::board(kOwner);
  test_board::auction(b, Seat::N, {"1S", "pas", "pas", "pas"});
  test_board::contract(b, contract, seat(b, declarer), result);
  return b;
}

Facts analyse(Board& b) {
  Facts f;
  analyse_board(b, f);
  return f;
}

CountedList board_kind(Board b) {
  Facts f = analyse(b);
  return count_board_kinds(b, f);
}

// The by-value parameter gives analyse() something its reference can bind to even when the
// argument is a temporary, as in contracts(played(...)).
CountedList contracts(Board b) {
  Facts f = analyse(b);
  return count_contracts(b, f);
}

}  // namespace

TEST(BoardKind, OneKindPerBoardAfterTheTotal) {
  struct Case {
    Outcome kind;
    Role role;  // the declarer of a played board, the dealer of a passed-out one
    CountedList expect;
  };
  const std::vector<Case> cases = {
      {Outcome::played, S1, {{0, 0}, {1, 1}}},      {Outcome::played, S2, {{0, 0}, {1, 2}}},
      {Outcome::played, RHO, {{0, 0}, {2, 1}}},     {Outcome::played, LHO, {{0, 0}, {2, 2}}},
      {Outcome::passed_out, LHO, {{0, 0}, {3, 1}}},  // owner makes the fourth pass
      {Outcome::passed_out, RHO, {{0, 0}, {3, 2}}}, {Outcome::passed_out, S1, {{0, 0}, {3, 0}}},
      {Outcome::passed_out, S2, {{0, 0}, {3, 0}}},  {Outcome::not_played, S1, {{4, 0}}},
      {Outcome::artificial, S1, {{0, 0}, {5, 0}}},
  };
  for (const Case& g : cases) {
    Board b = played("3NT", g.role, "=");
    // With lho dealing, the passes run lho, partner, rho, owner, so the pair is {3, 1}; with rho
    // dealing the partner passes last, which gives {3, 2}. When one of us deals, an opponent
    // passes last and the type is 0.
    if (g.kind == Outcome::passed_out)
      test_board::auction(b, seat(b, g.role), {"pas", "pas", "pas", "pas"});
    b.outcome = g.kind;
    EXPECT_EQ(board_kind(b), g.expect) << g.kind << " " << g.role;
  }
}

TEST(Contracts, OursAndTheirsByKindAndOutcome) {
  struct Case {
    std::string contract;
    Role declarer;
    std::string result;
    CountedList expect;
  };
  // Our contracts give 90 to 105, theirs 106 to 118. Tricks are six plus the level plus the
  // result, so 1NT +5 by rho makes 6 + 1 + 5 = 12.
  const std::vector<Case> cases = {
      {"2NT", S1, "=", {{90, 1}, {92, 1}}},
      {"3Cx", S2, "+1", {{90, 2}, {91, 2}, {93, 2}}},
      {"4S", S2, "+2", {{96, 2}, {97, 2}, {105, 2}}},  // 12 tricks in a game
      {"3NTx", S1, "-1", {{94, 1}, {96, 1}, {98, 1}}},
      {"4Hxx", S1, "=", {{95, 1}, {96, 1}, {97, 1}}},
      {"6NT", S1, "+1", {{99, 1}, {100, 1}}},  // a slam is no game
      {"6Sxx", S2, "-1", {{95, 2}, {99, 2}, {101, 2}}},
      {"7H", S1, "=", {{102, 1}, {103, 1}}},
      {"7H", S1, "-1", {{102, 1}, {104, 1}}},
      {"2Hx", LHO, "-2", {{106, 2}, {107, 2}, {109, 2}, {110, 2}}},
      {"2Hx", RHO, "+1", {{106, 1}, {107, 1}, {109, 1}, {111, 1}}},
      {"1NT", RHO, "+5", {{106, 1}, {108, 1}}},  // no missed-slam row for their side
      {"3NT", LHO, "-1", {{112, 2}, {114, 2}}},
      {"5Dx", LHO, "=", {{112, 2}, {113, 2}, {115, 2}}},
      {"4Sxx", RHO, "=", {{112, 1}, {113, 1}, {118, 1}}},  // redoubled is not doubled
      {"6H", RHO, "-2", {{116, 1}}},
      {"7C", LHO, "=", {{117, 2}}},
  };
  for (const Case& g : cases) {
    EXPECT_EQ(contracts(played(g.contract, g.declarer, g.result)), g.expect)
        << g.contract << " " << g.result << " " << g.declarer;
  }
}

TEST(Contracts, LongSuitsInOurHandsPerSuit) {
  struct Case {
    std::string owner, partner, opponent;  // hands
    CountedList expect;
  };
  // A seven-card suit gives 119 and a longer one 120. Pairs are ordered by situation before hand,
  // so the third row has the partner's seven diamonds ahead of the owner's eight hearts. In the
  // last row lho's eight hearts add nothing.
  const std::vector<Case> cases = {
      {"AKQJ432.32.32.2", "5.AKQJ432.4.43", "", {{119, 1}, {119, 2}}},
      {"AKQJ432.32.32.2", "5.4.43.AKQJ9876", "", {{119, 1}, {120, 2}}},
      {"2.AKQJ5432.32.2", "5.4.AKQJ987.43", "", {{119, 2}, {120, 1}}},
      {"AKQJ432.32.32.2", "T98765.4.4.AK", "", {{119, 1}}},  // 13 together is no 8-card suit
      {"AKQJ98765432..2.", "T.4.4.AKQJ98", "", {{120, 1}}},  // 12 cards count as 8 or more
      {"AKQ2.J94.T87.654", "A.KQJ9876.A.876", "2.AKQJ5432.32.2", {{119, 2}}},
  };
  for (const Case& g : cases) {
    Board b = played("1C", RHO, "-1");  // a club part score: no contract situations
    // Each text is parsed as North's hand on a scratch board and then copied to the seat wanted,
    // so the rows need not follow the seating order.
    b.hand[b.owner] = test_board::board(Seat::N, {g.owner}).hand[Seat::N];
    b.hand[b.partner] = test_board::board(Seat::N, {g.partner}).hand[Seat::N];
    b.hand[b.lho] = test_board::board(Seat::N, {g.opponent}).hand[Seat::N];
    CountedList expect = {{106, 1}, {107, 1}};
    expect.insert(expect.end(), g.expect.begin(), g.expect.end());
    EXPECT_EQ(contracts(b), expect) << g.owner << " " << g.partner;
  }
}

TEST(Contracts, BoardsWithoutPlayCountOnlyTheirLongSuits) {
  Board b = test_board::board(kOwner, {"", "AKQJ432.32.32.2", "", "2.AKQJ5432.32.2"});
  test_board::auction(b, Seat::N, {"pas", "pas", "pas", "pas"});
  b.outcome = Outcome::passed_out;
  // Cards on a board without play must add neither 121 nor 122.
  test_board::cards(b, {"C2", "C3"});
  EXPECT_EQ(contracts(b), (CountedList{{119, 1}, {120, 2}}));
}

TEST(Contracts, TrumpLeadIsTheSecondCardOfThePlay) {
  struct Case {
    std::string contract;
    Role declarer;
    std::vector<std::string> cards;
    CountedList expect;  // after the contract situations
  };
  // S2 then H5 counts in a heart contract, H5 then S2 does not, and in notrump no card is a trump.
  // 121 is for their contracts, where one of us leads, and 122 is for ours.
  const std::vector<Case> cases = {
      {"4H", RHO, {"S2", "H5", "H2", "HA"}, {{121, 1}}},
      {"4H", LHO, {"C2", "H5"}, {{121, 2}}},
      {"4H", S1, {"S2", "H5"}, {{122, 1}}},
      {"4H", S2, {"S2", "H5", "D3"}, {{122, 2}}},
      {"4H", RHO, {"H5", "S2", "H2", "HA"}, {}},  // only the first card is a trump
      {"4H", RHO, {"H5"}, {}},                    // no lead card at all
      {"4H", RHO, {}, {}},
      {"3NT", RHO, {"S2", "H5"}, {}},
  };
  for (const Case& g : cases) {
    Board b = played(g.contract, g.declarer, "=");
    test_board::cards(b, g.cards);
    // The same board without cards gives the baseline, so a row names just what the play adds.
    CountedList without = contracts(played(g.contract, g.declarer, "="));
    CountedList expect = without;
    expect.insert(expect.end(), g.expect.begin(), g.expect.end());
    EXPECT_EQ(contracts(b), expect) << g.contract << " " << g.declarer;
  }
}
