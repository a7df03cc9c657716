#include "counting/dd_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/board.h"
#include "support/board_builder.h"

namespace {

// North holds the spades, East the hearts, South the diamonds, West the clubs: no seat can
// follow another's suit, so every play of it is legal.
const std::array<std::string, 4> kFourSuits = {"AKQJT98765432...", ".AKQJT98765432..",
                                               "..AKQJT98765432.", "...AKQJT98765432"};
// An ordinary deal: every seat holds every suit.
const std::array<std::string, 4> kMixed = {"AKQJ.AKQ.AKQ.AKQ", "T987.JT9.JT9.JT9",
                                           "654.8765.876.876", "32.432.5432.5432"};

Board board_of(const std::array<std::string, 4>& hands, const std::string& contract,
               std::optional<Seat> declarer, const std::vector<std::string>& play,
               const std::string& result = "=") {
  Board b = test_board::board(Seat::S, hands);
  if (!contract.empty()) test_board::contract(b, contract, declarer, result);
  test_board::cards(b, play);
  return b;
}

std::string cards_of(const std::vector<DdCard>& cards) {
  std::string s;
  for (const DdCard& c : cards)
    s += std::string(1, "SHDC"[c.suit]) + "??23456789TJQKA"[c.rank] + " ";
  return s;
}

}  // namespace

TEST(DdQuery, TheDealTheVulnerabilityTheContractAndThePlay) {
  Board b = board_of(kFourSuits, "3NT", Seat::N, {"HA", "DA", "CA", "S2"});
  b.dealer = Seat::W;
  const auto q = dd_query(b);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->deal.holdings[0][0], 0x7ffc) << "North holds every spade";
  EXPECT_EQ(q->deal.holdings[1][0], 0);
  EXPECT_EQ(q->deal.dealer, 3);
  EXPECT_EQ(q->deal.vulnerable, 0);
  ASSERT_TRUE(q->contract);
  EXPECT_EQ(q->contract->level, 3);
  EXPECT_EQ(q->contract->strain, DdStrain::notrump);
  EXPECT_EQ(q->contract->declarer, 0);
  // East leads; the cards in playing order from the leader, whatever the page's order.
  EXPECT_EQ(cards_of(q->play), "HA DA CA S2 ");

  for (const auto& [word, code] : std::vector<std::pair<std::string, int>>{
           {"Niemand", 0}, {"Allen", 1}, {"NZ", 2}, {"OW", 3}}) {
    b.vulnerable = word;
    EXPECT_EQ(dd_query(b)->deal.vulnerable, code) << word;
  }
  b.vulnerable = "Geen";
  EXPECT_FALSE(dd_query(b)) << "no par without the vulnerability";
}

TEST(DdQuery, WithoutAContractOrALegalPlayTheQueryAsksLess) {
  const struct {
    const char* what;
    Board board;
    bool contract;
    std::size_t cards;
  } cases[] = {
      {"a doubled contract", board_of(kMixed, "4Sx", Seat::S, {"H2", "HA", "HT", "H8"}), true, 4},
      {"passed out",
       [] {
         Board b = board_of(kMixed, "", std::nullopt, {});
         b.outcome = Outcome::passed_out;
         return b;
       }(),
       false, 0},
      {"no play record", board_of(kMixed, "4S", Seat::S, {}), true, 0},
      // North does not follow West's heart lead although it holds hearts: the lead before it
      // stays.
      {"a revoke", board_of(kMixed, "4S", Seat::S, {"H2", "SA", "HT", "H8"}), true, 1},
      {"a card no hand holds", board_of(kMixed, "4S", Seat::S, {"H2", "X8"}), true, 0},
  };
  for (const auto& g : cases) {
    const auto q = dd_query(g.board);
    ASSERT_TRUE(q) << g.what;
    EXPECT_EQ(q->contract.has_value(), g.contract) << g.what;
    EXPECT_EQ(q->play.size(), g.cards) << g.what;
  }
  Board short_hand = board_of(kMixed, "4S", Seat::S, {});
  short_hand.hand[Seat::N][0] = "AKQ";
  EXPECT_FALSE(dd_query(short_hand)) << "a hand of 12 cards is no deal";
}

TEST(DdQuery, EqualQueriesEqualKeys) {
  const Board a = board_of(kMixed, "4S", Seat::S, {"H2", "HA", "HT", "H8"});
  EXPECT_EQ(dd_key(*dd_query(a)), dd_key(*dd_query(a)));
  for (Board b : {board_of(kMixed, "4S", Seat::N, {}), board_of(kMixed, "4H", Seat::S, {}),
                  board_of(kMixed, "4S", Seat::S, {"H2"})}) {
    EXPECT_NE(dd_key(*dd_query(a)), dd_key(*dd_query(b)));
  }
}

TEST(DdBoard, EveryCardCostsItsSideWhatItGaveAway) {
  // 3NT by North (the owner's partner); East leads. Declarer's tricks before and after each card:
  // East's lead gives one away (9 -> 10), North's card (dummy's side) two back (10 -> 8).
  Board b = board_of(kFourSuits, "3NT", Seat::N, {"HA", "DA", "CA", "S2"}, "-1");
  const DdQuery q = *dd_query(b);
  DdResult r;
  r.tricks[4][0] = 9;
  r.par_score_ns = 400;
  r.par_contracts = {"3NN", "3NS"};
  r.play_tricks = {9, 10, 10, 10, 8};
  const DdBoard d = dd_board(b, q, r);
  EXPECT_EQ(d.contract_tricks, 9);
  EXPECT_EQ(d.tricks_taken, 8);
  EXPECT_EQ(d.card_costs, (std::vector<int>{1, 0, 0, 2}));
  EXPECT_EQ(d.lead_cost, 1);
  EXPECT_EQ(d.lost_by_defence, 1);
  EXPECT_EQ(d.lost_by_declarer, 2);
  // Whatever the play, the last value is the first, less what declarer lost, plus what the
  // defence lost.
  EXPECT_EQ(r.play_tricks.back(), 9 - d.lost_by_declarer + d.lost_by_defence);
  EXPECT_TRUE(d.in_par_contract);
  // The owner (South) is North-South: the par and the score as North-South have them.
  EXPECT_EQ(d.par_score_owner, 400);
  EXPECT_EQ(d.score_owner, -50);
}

TEST(DuplicateScore, MadeAndDownAtEitherVulnerability) {
  const struct {
    int level;
    DdStrain strain;
    int doubling;
    bool vulnerable;
    int tricks;
    int score;
  } cases[] = {
      {3, DdStrain::notrump, 0, false, 9, 400}, {3, DdStrain::notrump, 0, true, 9, 600},
      {4, DdStrain::spades, 0, false, 11, 450}, {1, DdStrain::notrump, 1, false, 7, 180},
      {2, DdStrain::spades, 2, false, 8, 640},  {6, DdStrain::hearts, 0, false, 12, 980},
      {7, DdStrain::clubs, 0, true, 13, 2140},  {2, DdStrain::diamonds, 1, true, 10, 580},
      {3, DdStrain::notrump, 0, true, 8, -100}, {4, DdStrain::hearts, 1, false, 7, -500},
      {4, DdStrain::hearts, 1, true, 7, -800},  {5, DdStrain::diamonds, 2, false, 8, -1000},
      {2, DdStrain::clubs, 0, false, 8, 90},
  };
  for (const auto& g : cases)
    EXPECT_EQ(duplicate_score(g.level, g.strain, g.doubling, g.vulnerable, g.tricks), g.score)
        << g.level << " " << static_cast<int>(g.strain) << " x" << g.doubling << " v"
        << g.vulnerable << " " << g.tricks;
}
