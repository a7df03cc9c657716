/*
 * Runs short auctions through count_their_overcalls and count_our_overcalls and compares the
 * situations found. count() puts the calls on a board, works out the opening itself and fills in
 * the facts by hand, without analyse_board. It joins both results into one list, which check()
 * compares row by row. The type follows our player: the opener when our side opens, the overcaller
 * when theirs does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"
#include "support/board_builder.h"
#include "support/counted.h"

using namespace test_board::roles;

namespace {

// The owner sits South in every fixture.
constexpr Seat kOwner = Seat::S;

struct Case {
  const char* name;
  Role dealer;
  std::vector<std::string> calls;
  int spades, hearts;  // major lengths of the seat that calls directly after the opening
  CountedList out;
};

// Both competitive groups of one board; their situation ranges do not overlap, so a call
// that counts in the wrong group shows up too.
CountedList count(const Case& g) {
  Board board = test_board::board(kOwner);
  test_board::auction(board, seat(board, g.dealer), g.calls);

  Facts f;
  // Leading passes are skipped to find the opening. For pas, pas, 1S with rho dealing, nr stops at
  // 2, so lho is the opener and the partner the overcaller. The loop relies on call() not giving
  // "pas" beyond the last call, which is also what ends it for a passed-out or empty auction.
  int nr = 0;
  while (board.call(nr) == "pas") ++nr;
  f.opening = board.call(nr);
  f.opening_nr = nr;
  // Without an opening the opener becomes North, the partner of the owner in South, so the empty
  // opening has to be what keeps such a board from counting.
  f.opener = f.opening.empty() ? Seat::N : after(board.dealer, nr);
  // Only the overcaller holds the given majors; every other seat holds five of each, so
  // reading the wrong seat shows up in the cases without situation 85.
  const Seat overcaller = after(f.opener, 1);
  for (Seat seat : kSeats) {
    f.spades[seat] = seat == overcaller ? g.spades : 5;
    f.hearts[seat] = seat == overcaller ? g.hearts : 5;
  }

  CountedList t = count_their_overcalls(board, f);
  CountedList we = count_our_overcalls(board, f);
  t.insert(t.end(), we.begin(), we.end());
  return t;
}

void check(const std::vector<Case>& cases) {
  for (const Case& g : cases) EXPECT_EQ(text(count(g)), text(g.out)) << g.name;
}

}  // namespace

TEST(TheirBidsOverOurOpening, OneLevelSuitOpening) {
  // The level and the denomination pick the situation. Three of a suit gives 54, with 55 added in
  // the opening suit, and the rows at four and five give 56. 1NT and 3NT count nothing, yet 2NT
  // gives 53 and 4NT 56.
  check({
      {"1S-(2H)", S1, {"1S", "2H"}, 0, 0, type1({50})},
      {"1H-(2S)", S1, {"1H", "2S"}, 0, 0, type1({51})},
      {"1D-(2C)", S1, {"1D", "2C"}, 0, 0, type1({50})},
      {"1D-(2H)", S1, {"1D", "2H"}, 0, 0, type1({51})},
      {"1C-(2C)", S1, {"1C", "2C"}, 0, 0, type1({52})},
      {"partner 1D-(1H)", S2, {"1D", "1H"}, 0, 0, type2({49})},
      {"1C-(1NT)", S1, {"1C", "1NT"}, 0, 0, {}},
      {"1C-(2NT)", S1, {"1C", "2NT"}, 0, 0, type1({53})},
      {"1C-(3C)", S1, {"1C", "3C"}, 0, 0, type1({54, 55})},
      {"1C-(3S)", S1, {"1C", "3S"}, 0, 0, type1({54})},
      {"1C-(3NT)", S1, {"1C", "3NT"}, 0, 0, {}},
      {"1C-(4NT)", S1, {"1C", "4NT"}, 0, 0, type1({56})},
      {"1H-(5D)", S2, {"1H", "5D"}, 0, 0, type2({56})},
      {"1C-(dbl)", S1, {"1C", "dbl"}, 0, 0, type1({48})},
      {"1C-(pas)", S1, {"1C", "pas", "pas", "pas"}, 0, 0, {}},
      {"1C and nothing after it", S1, {"1C"}, 0, 0, {}},
  });
}

TEST(TheirBidsOverOurOpening, ReplyAfterOneLevelOvercall) {
  // 57 needs a one-level overcall and then a two-level reply in a suit that neither side has bid.
  // 1H-(1S)-2C qualifies although clubs rank below hearts.
  check({
      {"1C-(1S)-2D", S1, {"1C", "1S", "2D"}, 0, 0, type1({49, 57})},
      {"reply in the overcall's suit", S1, {"1C", "1S", "2S"}, 0, 0, type1({49})},
      {"reply in the opening suit", S1, {"1C", "1S", "2C"}, 0, 0, type1({49})},
      {"reply 2NT", S1, {"1C", "1S", "2NT"}, 0, 0, type1({49})},
      {"reply at three", S1, {"1C", "1S", "3D"}, 0, 0, type1({49})},
      {"reply below the opening suit", S2, {"1H", "1S", "2C"}, 0, 0, type2({49, 57})},
      {"no reply after a two-level overcall", S1, {"1D", "2C", "2H"}, 0, 0, type1({50})},
      {"auction ends at the overcall", S1, {"1C", "1S"}, 0, 0, type1({49})},
  });
}

TEST(TheirBidsOverOurOpening, OneNoTrumpAndOtherOpenings) {
  check({
      {"partner 1NT-(2C)", S2, {"1NT", "2C"}, 0, 0, type2({58})},
      {"1NT-(dbl)", S1, {"1NT", "dbl"}, 0, 0, {}},
      {"1NT-(2D)", S1, {"1NT", "2D"}, 0, 0, {}},
      {"2H-(3S)", S1, {"2H", "3S"}, 0, 0, {}},
      {"passed out", S1, {"pas", "pas", "pas", "pas"}, 0, 0, {}},
      {"no calls", S2, {}, 0, 0, {}},
  });
}

TEST(OurBidsOverTheirOpening, OneLevelSuitOpening) {
  // 2NT counts twice: under 77, together with two-level bids in a lower suit, and under 82 on its
  // own.
  check({
      {"(1D)-2C", RHO, {"1D", "2C"}, 0, 0, type1({77})},
      {"(1D)-2H", RHO, {"1D", "2H"}, 0, 0, type1({78})},
      {"(1D)-2D", RHO, {"1D", "2D"}, 0, 0, type1({80})},
      {"(1D)-2NT", RHO, {"1D", "2NT"}, 0, 0, type1({77, 82})},
      {"partner (1H)-2NT", LHO, {"1H", "2NT"}, 0, 0, type2({77, 82})},
      {"(1C)-dbl", RHO, {"1C", "dbl"}, 0, 0, type1({75})},
      {"(1C)-1NT", RHO, {"1C", "1NT"}, 0, 0, type1({76})},
      {"(1D)-1S", RHO, {"1D", "1S"}, 0, 0, type1({76})},
      {"(1C)-3C", RHO, {"1C", "3C"}, 0, 0, type1({79, 81})},
      {"(1C)-3NT", RHO, {"1C", "3NT"}, 0, 0, type1({79})},
      {"(1S)-4H", RHO, {"1S", "4H"}, 0, 0, {}},
      {"(1S)-pas", RHO, {"1S", "pas"}, 0, 0, {}},
      {"passed hands, then (1S)-2D", RHO, {"pas", "pas", "1S", "2D"}, 0, 0, type2({77})},
  });
}

TEST(OurBidsOverTheirOpening, OneNoTrump) {
  // 85 comes on top of 84 when the 2C bidder has five cards in one major and four in the other,
  // either way round; 4-4 and 5-3 fall short.
  check({
      {"2C with 5-4 majors", RHO, {"1NT", "2C"}, 5, 4, type1({84, 85})},
      {"partner 2C with 4-5 majors", LHO, {"1NT", "2C"}, 4, 5, type2({84, 85})},
      {"partner 2C with 4-4 majors", LHO, {"1NT", "2C"}, 4, 4, type2({84})},
      {"2C with 4-4 majors", RHO, {"1NT", "2C"}, 4, 4, type1({84})},
      {"2C with 5-3 majors", RHO, {"1NT", "2C"}, 5, 3, type1({84})},
      {"partner doubles", LHO, {"1NT", "dbl"}, 0, 0, type2({83})},
      {"2D", RHO, {"1NT", "2D"}, 0, 0, type1({86})},
      {"2H", RHO, {"1NT", "2H"}, 0, 0, type1({87})},
      {"2S", LHO, {"1NT", "2S"}, 0, 0, type2({87})},
      {"2NT", RHO, {"1NT", "2NT"}, 0, 0, type1({88})},
      {"3C", RHO, {"1NT", "3C"}, 0, 0, type1({89})},
      {"3NT", RHO, {"1NT", "3NT"}, 0, 0, type1({89})},
      {"only the call directly after", LHO, {"1NT", "pas", "2C"}, 5, 4, {}},
      {"2NT opening", RHO, {"2NT", "3C"}, 0, 0, {}},
  });
}

// Every two-level overcall in a suit over our one-level suit opening is exactly one of
// 50 (lower suit), 51 (higher suit) and 52 (the opening suit).
TEST(TheirBidsOverOurOpening, TwoLevelSuitOvercallIsExactlyOneKind) {
  // The suits stand in ascending rank, so the positions from find() compare as ranks: opening D at
  // 1 and overcall H at 2 gives 51.
  const std::string suits = "CDHS";
  for (char opening : suits) {
    for (char overcall : suits) {
      Case g{"", S1, {std::string("1") + opening, std::string("2") + overcall}, 0, 0, {}};
      CountedList t = count(g);
      // ASSERT leaves the test on a wrong size, because t[0] below must not be read from an empty
      // list.
      ASSERT_EQ(t.size(), 1u) << opening << overcall;
      int expect = opening == overcall ? 52 : suits.find(opening) > suits.find(overcall) ? 50 : 51;
      EXPECT_EQ(t[0], (Counted{expect, 1})) << opening << overcall;
    }
  }
}
