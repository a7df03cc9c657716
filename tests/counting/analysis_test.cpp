/*
 * Runs analyse_board on boards built in memory and checks the Facts it fills: hands, opening,
 * vulnerability, kind of contract, declarer's side and the Muiderberg flag, and also the codes it
 * stops with. played() gives a complete board of which a test changes what it is about, and
 * analyse() fills fresh Facts from it. Two tests reuse one Facts for two boards instead, because
 * analyse_board writes into what the previous board left. It can change the board too, so boards
 * go in by non-const reference.
 */
#include "counting/analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "counting/facts.h"
#include "support/board_builder.h"
#include "support/stop.h"

using namespace test_board::roles;

namespace {

// Every flag of the derived facts, in declaration order.
std::array<int, 12> flags(const Facts& f) {
  // A flag added to Facts escapes the check for cleared flags until it is listed here and the
  // array size is raised.
  return {f.play,       f.defense, f.lead_1,     f.lead_2,     f.doubled,     f.redoubled,
          f.part_score, f.game,    f.small_slam, f.grand_slam, f.missed_slam, f.muiderberg};
}

// A played board: owner West, so the roles are not the diagram's default seats.
Board played(const std::string& contract = "4S", Role declarer = S1,
             const std::string& result = "=") {
  Board b = test_board::board(Seat::W);
  // These calls stay the same whatever contract is asked for, so the auction need not lead to the
  // contract set on the next line.
  test_board::auction(b, Seat::N, {"1S", "pas", "4S", "pas", "pas", "pas"});
  test_board::contract(b, contract, seat(b, declarer), result);
  return b;
}

Facts analyse(Board& b) {
  Facts f;
  analyse_board(b, f);
  return f;
}

// Takes a copy, so a stop halfway leaves the caller's board alone. An analysis that runs to its
// end gives -1.
int stop_code_of(Board b) {
  return stop_code([&] { analyse(b); });
}

}  // namespace

// The hands are North, East, South and West, each as spades.hearts.diamonds.clubs, and the facts
// are indexed in that order from 0. A dash is a void, like an empty suit. With A 4, K 3, Q 2 and J
// 1, North's AKJ and Q make 10 and East's three AKQJ suits make 30.
TEST(Analysis, SuitLengthsAndHighCardPoints) {
  Board b =
      test_board::board(Seat::N, {"AKJ.Q32.T98.7654", "-.AKQJ.AKQJ.AKQJT", "", "T98765432...2"});
  // No contract is set up here, and a played board without a declarer would stop with code 41.
  b.outcome = Outcome::not_played;
  Facts f = analyse(b);
  EXPECT_EQ((std::array<int, 4>{f.spades[0], f.hearts[0], f.diamonds[0], f.clubs[0]}),
            (std::array<int, 4>{3, 3, 3, 4}));
  EXPECT_EQ((std::array<int, 4>{f.spades[1], f.hearts[1], f.diamonds[1], f.clubs[1]}),
            (std::array<int, 4>{0, 4, 4, 5}));
  EXPECT_EQ((std::array<int, 4>{f.spades[3], f.hearts[3], f.diamonds[3], f.clubs[3]}),
            (std::array<int, 4>{9, 0, 0, 1}));
  EXPECT_EQ(f.hcp, (std::array<float, 4>{10, 30, 0, 0}));
}

TEST(Analysis, OpeningIsTheFirstCallThatIsNotAPass) {
  struct Case {
    Seat dealer;
    std::vector<std::string> calls;
    Outcome outcome;
    std::string opening;
    // The number of passes before the opening, or of all calls when nobody opens.
    int opening_nr;
    // The dealer's seat moved on by opening_nr: East after two passes gives West. Without an
    // opening it is North, whoever dealt.
    Seat opener;
  };
  using enum Seat;
  const std::vector<Case> cases = {
      {E, {"pas", "pas", "1H", "pas", "2H", "pas", "pas", "pas"}, Outcome::played, "1H", 2, W},
      {S, {"1NT", "pas", "3NT", "pas", "pas", "pas"}, Outcome::played, "1NT", 0, S},
      {W, {"pas", "2S", "pas", "pas", "pas"}, Outcome::played, "2S", 1, N},  // wraps round
      {W, {"pas", "pas", "pas", "pas"}, Outcome::passed_out, "", 4, N},
      {E, {}, Outcome::passed_out, "", 0, N},
  };
  for (const Case& g : cases) {
    Board b = played();
    test_board::auction(b, g.dealer, g.calls);
    b.outcome = g.outcome;
    Facts f = analyse(b);
    EXPECT_EQ(f.opening, g.opening) << g.dealer << " " << g.calls.size();
    EXPECT_EQ(f.opening_nr, g.opening_nr) << g.opening;
    EXPECT_EQ(f.opener, g.opener) << g.opening;
  }
}

// Code 'w' means that the owner's own side is vulnerable and 'z' that the other side is: "NZ"
// gives 'w' to North and 'z' to East.
TEST(Analysis, VulnerabilityIsSeenFromOurSide) {
  struct Case {
    std::string word;
    Seat owner;
    char code;
  };
  using enum Seat;
  const std::vector<Case> cases = {
      {"Niemand", N, 'n'}, {"Niemand", E, 'n'}, {"Allen", S, 'a'}, {"Allen", W, 'a'},
      {"NZ", N, 'w'},      {"NZ", E, 'z'},      {"OW", S, 'z'},    {"OW", W, 'w'},
      {"nz", N, 0},        {"NZ ", N, 0},  // the word must match whole and exactly
  };
  for (const Case& g : cases) {
    Board b = test_board::board(g.owner);
    b.outcome = Outcome::not_played;
    b.vulnerable = g.word;
    EXPECT_EQ(analyse(b).vulnerability, test_board::vulnerability(g.code))
        << g.word << " " << g.owner;
  }
}

TEST(Analysis, UnknownVulnerabilityKeepsThePreviousBoardsCode) {
  // Shared by both calls, since analyse() would start with fresh Facts and have no earlier code to
  // keep.
  Facts f;
  Board b = test_board::board(Seat::E);
  b.outcome = Outcome::not_played;
  b.vulnerable = "OW";
  analyse_board(b, f);
  b.vulnerable = "Onbekend";
  analyse_board(b, f);
  EXPECT_EQ(f.vulnerability, Vulnerability::we);
}

// Game starts at 3NT, four of a major and five of a minor, and the level bid decides: 4D+1 takes
// eleven tricks but stays a part score. A slam is missed when a lower contract takes twelve: 4S+2
// is 10 + 2 and 2C+4 is 8 + 4, while 6S+1 was bid as a slam.
TEST(Analysis, KindOfContractDoublingAndMissedSlam) {
  struct Case {
    std::string contract;
    std::string result;
    // part_score, game, small_slam, grand_slam, missed_slam, doubled, redoubled
    std::array<int, 7> expect;
  };
  const std::vector<Case> cases = {
      {"2NT", "=", {1, 0, 0, 0, 0, 0, 0}},  {"3NT", "=", {0, 1, 0, 0, 0, 0, 0}},
      {"4NT", "-1", {0, 1, 0, 0, 0, 0, 0}}, {"5NT", "=", {0, 1, 0, 0, 0, 0, 0}},
      {"3S", "+1", {1, 0, 0, 0, 0, 0, 0}},  {"4S", "=", {0, 1, 0, 0, 0, 0, 0}},
      {"5H", "=", {0, 1, 0, 0, 0, 0, 0}},   {"4D", "+1", {1, 0, 0, 0, 0, 0, 0}},
      {"5C", "=", {0, 1, 0, 0, 0, 0, 0}},   {"6H", "=", {0, 0, 1, 0, 0, 0, 0}},
      {"7NT", "=", {0, 0, 0, 1, 0, 0, 0}},  {"4S", "+2", {0, 1, 0, 0, 1, 0, 0}},
      {"2C", "+4", {1, 0, 0, 0, 1, 0, 0}},  {"6S", "+1", {0, 0, 1, 0, 0, 0, 0}},
      {"4Sx", "=", {0, 1, 0, 0, 0, 1, 0}},  {"4Sxx", "=", {0, 1, 0, 0, 0, 0, 1}},
      {"2HX", "-1", {1, 0, 0, 0, 0, 1, 0}}, {"2HXX", "-1", {1, 0, 0, 0, 0, 0, 1}},
      {"4Z", "=", {1, 0, 0, 0, 0, 0, 0}},  // unknown strain: classed by tricks alone
      {"6Z", "=", {0, 0, 1, 0, 0, 0, 0}},
  };
  for (const Case& g : cases) {
    Board b = played(g.contract, S2, g.result);
    Facts f = analyse(b);
    // The strain is the second character of the contract, so notrump gives 'N' and an unknown
    // letter is kept.
    EXPECT_EQ(f.strain, g.contract[1]) << g.contract;
    EXPECT_EQ((std::array<int, 7>{f.part_score, f.game, f.small_slam, f.grand_slam, f.missed_slam,
                                  f.doubled, f.redoubled}),
              g.expect)
        << g.contract << " " << g.result;
  }
}

// The player on declarer's left leads. With RHO as declarer that is the owner, lead_1; with LHO it
// is the partner, lead_2.
TEST(Analysis, DeclarersRole) {
  struct Case {
    Role declarer;
    std::array<int, 4> expect;  // play, defense, lead_1, lead_2
  };
  const std::vector<Case> cases = {
      {S1, {1, 0, 0, 0}}, {S2, {1, 0, 0, 0}}, {RHO, {0, 1, 1, 0}}, {LHO, {0, 1, 0, 1}}};
  for (const Case& g : cases) {
    Board b = played("4S", g.declarer);
    Facts f = analyse(b);
    EXPECT_EQ((std::array<int, 4>{f.play, f.defense, f.lead_1, f.lead_2}), g.expect) << g.declarer;
  }
}

TEST(Analysis, StopsOnADeclarerWithoutARoleAndOnALevelAboveSeven) {
  Board without_declarer = played();
  without_declarer.declarer.reset();
  EXPECT_EQ(stop_code_of(without_declarer), 41);

  // played() has to come first: it turns RHO into a seat, South here, before the role is moved
  // away from that seat.
  Board roles_conflict = played("4S", RHO);
  roles_conflict.rho = roles_conflict.owner;  // no role left for that seat
  EXPECT_EQ(stop_code_of(roles_conflict), 41);

  EXPECT_EQ(stop_code_of(played("8S")), 56);
  EXPECT_EQ(stop_code_of(played("7S")), -1);
}

// The flag needs a 2H or 2S opening, exactly five cards in that suit, four or more in a minor and
// at most 11 points. AJ, KQ and J make 5 + 5 + 1 = 11 and still count; with the club J turned into
// a Q it is 12.
TEST(Analysis, Muiderberg) {
  struct Case {
    std::string opening;
    std::string hand;  // the opener's, who sits at lho after a pass by owner (dealer)
    int expect;
  };
  const std::vector<Case> cases = {
      {"2H", "32.KJ432.2.Q9876", 1},  // 5 hearts, 4+ clubs, 6 points
      {"2H", "2.AJ432.KQ32.J32", 1},  // four diamonds, exactly 11 points
      {"2H", "2.AJ432.KQ32.Q32", 0},  // 12 points
      {"2H", "2.AQ4325.K32.432", 0},  // six hearts
      {"2H", "A32.KJ432.32.Q2", 0},   // no four-card minor
      {"2S", "KJ432.2.Q9876.32", 1},  // five spades
      {"2S", "32.KJ432.2.Q9876", 0},  // the five cards are hearts
      {"2D", "32.KJ432.Q9876.2", 0}, {"2NT", "32.KJ432.2.Q9876", 0},
  };
  for (const Case& g : cases) {
    Board b = test_board::board(Seat::S);
    // The builder gives its first hand to North, so a second board reads the text and the hand
    // then moves to the opener's seat.
    b.hand[b.lho] = test_board::board(Seat::N, {g.hand}).hand[Seat::N];
    test_board::auction(b, b.owner, {"pas", g.opening, "pas", "pas", "pas"});
    test_board::contract(b, g.opening, b.lho, "=");
    Facts f = analyse(b);
    // Were someone else the opener, the flag would be judged on another hand than the one in the
    // table.
    ASSERT_EQ(f.opener, b.lho);
    EXPECT_EQ(f.muiderberg, g.expect) << g.opening << " " << g.hand;
  }
}

TEST(Analysis, BoardsWithoutPlayClearTheContractAndEveryFlag) {
  for (Outcome kind : {Outcome::passed_out, Outcome::not_played, Outcome::artificial}) {
    Facts f;
    // A previous board leaves flags set that must not carry over.
    Board previous = played("6Sxx", RHO, "+1");
    analyse_board(previous, f);
    // Makes sure that there is a flag to clear; otherwise the zeros expected below would prove
    // little.
    ASSERT_EQ(f.small_slam, 1);

    Board b = played("4Sx", S1, "=");
    // South opens here after one pass, yet the opening is to be empty and the opener North; only
    // opening_nr still follows the calls.
    test_board::auction(b, Seat::E, {"pas", "1H", "pas", "pas", "pas"});
    b.outcome = kind;
    analyse_board(b, f);
    EXPECT_EQ(flags(f), (std::array<int, 12>{})) << kind;
    EXPECT_EQ(f.opening, "") << kind;
    EXPECT_EQ(f.opener, Seat::N) << kind;
    EXPECT_EQ(f.opening_nr, 1) << kind;
    // The analysis clears these on the board itself, so code that reads the board afterwards finds
    // no contract either.
    EXPECT_EQ(b.declarer, std::nullopt) << kind;
    EXPECT_EQ(b.contract, "") << kind;
    EXPECT_EQ(b.result, "") << kind;
    EXPECT_EQ(b.tricks_bid, 0) << kind;
  }
}

TEST(Analysis, PlayedBoardsKeepTheInvariants) {
  for (const char* contract : {"1C", "3NTx", "4Hxx", "5D", "6NT", "7C"}) {
    for (auto declarer : {S1, LHO, S2, RHO}) {
      for (const char* result : {"=", "+1", "-3"}) {
        Board b = played(contract, declarer, result);
        Facts f = analyse(b);
        const std::string context = std::string(contract) + " " + result;
        // The flags are 0 or 1, so a sum of 1 means that exactly one is set.
        EXPECT_EQ(f.part_score + f.game + f.small_slam + f.grand_slam, 1) << context;
        EXPECT_EQ(f.play + f.defense, 1) << context;
        // Both lead flags are 0 when our side plays, and exactly one is 1 when it defends.
        EXPECT_EQ(f.lead_1 + f.lead_2, f.defense) << context;
        EXPECT_LE(f.doubled + f.redoubled, 1) << context;
      }
    }
  }
}
