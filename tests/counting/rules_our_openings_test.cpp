/*
 * Feeds hand-made facts about one opening bid to count_our_openings and compares the situations it
 * reports. count() gives the opener the hand of the row and the other seats a fixed one, then sets
 * the opening, vulnerability and Muiderberg flag directly, so no auction has to be built. Many
 * rows sit on either side of a limit in points, suit length or vulnerability. type1 and type2 tell
 * whether the owner or the partner opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"
#include "support/board_builder.h"
#include "support/counted.h"

using namespace test_board::roles;

namespace {

// The owner sits South in every fixture.
constexpr Seat kOwner = Seat::S;

struct Hand {
  float hcp;
  int spades, hearts, diamonds, clubs;
};

// Every seat that did not open holds this, so reading the wrong seat changes the outcome.
constexpr Hand other{20, 4, 4, 3, 2};

struct Case {
  const char* name;
  const char* opening;
  Role opener;
  Hand hand;
  // Codes in the rows: n for nobody vulnerable, z favourable, w unfavourable, a both, and 0 for an
  // unknown one.
  char vul;
  // Set by the row and not derived from the hand: the 14-point 2S with five spades and four clubs
  // has 0 here and must not give 33.
  int muiderberg;
  CountedList out;
};

CountedList count(const Case& g) {
  const Board board = test_board::board(kOwner);
  // Looked up before the loop, whose variable seat hides the seat() helper.
  const Seat opener = seat(board, g.opener);
  Facts f;
  for (Seat seat : kSeats) {
    const Hand& h = seat == opener ? g.hand : other;
    f.hcp[seat] = h.hcp;
    f.spades[seat] = h.spades;
    f.hearts[seat] = h.hearts;
    f.diamonds[seat] = h.diamonds;
    f.clubs[seat] = h.clubs;
  }
  f.opening = g.opening;
  f.opener = opener;
  f.vulnerability = test_board::vulnerability(g.vul);
  f.muiderberg = g.muiderberg;
  return count_our_openings(board, f);
}

void check(const Case* begin, const Case* end) {
  for (const Case* g = begin; g != end; ++g) EXPECT_EQ(text(count(*g)), text(g->out)) << g->name;
}

}  // namespace

TEST(OurOpenings, OneLevel) {
  // A suit opening gives 6 plus one of 7 to 10 for the suit. 1NT gives 11 plus a situation that
  // follows from points alone: 12 for a hand of 11 points, 13 for 12 or 13 points, 14 for 15 to 17
  // points, none for 18. Situations 15 to 17 also look at vulnerability, so 15 points with both
  // vulnerable adds 17.
  const Case cases[] = {
      {"1C", "1C", S1, {12, 3, 3, 3, 4}, 'n', 0, type1({6, 7})},
      {"1D by partner", "1D", S2, {12, 3, 3, 4, 3}, 'n', 0, type2({6, 8})},
      {"1H", "1H", S1, {12, 3, 5, 3, 2}, 'n', 0, type1({6, 9})},
      {"1S", "1S", S1, {12, 5, 3, 3, 2}, 'n', 0, type1({6, 10})},
      {"partner 1NT 13 nobody vul", "1NT", S2, {13, 3, 3, 3, 4}, 'n', 0, type2({11, 13, 16})},
      {"1NT 11 favourable", "1NT", S1, {11, 3, 3, 3, 4}, 'z', 0, type1({11, 12, 15})},
      {"1NT 8 favourable", "1NT", S1, {8, 3, 3, 3, 4}, 'z', 0, type1({11, 12, 15})},
      {"1NT 7 favourable", "1NT", S1, {7, 3, 3, 3, 4}, 'z', 0, type1({11, 12})},
      {"1NT 18", "1NT", S1, {18, 3, 3, 3, 4}, 'z', 0, type1({11})},
      {"1NT 12 unfavourable", "1NT", S1, {12, 3, 3, 3, 4}, 'w', 0, type1({11, 13})},
      {"1NT 15 both vul", "1NT", S1, {15, 3, 3, 3, 4}, 'a', 0, type1({11, 14, 17})},
      {"1NT 17 unfavourable", "1NT", S2, {17, 3, 3, 3, 4}, 'w', 0, type2({11, 14, 17})},
      {"1NT 16 nobody vul", "1NT", S1, {16, 3, 3, 3, 4}, 'n', 0, type1({11, 14})},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(OurOpenings, TwoLevelMinors) {
  // After 2C, 19 needs a weak hand with five diamonds and 20 needs 16 points whatever the suits;
  // 12 to 15 points gives neither. After 2D the points needed rise with the vulnerability: 3 do at
  // favourable but not with nobody vulnerable, where 5 do, and when vulnerable 7 are too few and 8
  // enough. Five spades are long enough.
  const Case cases[] = {
      {"2C weak diamonds", "2C", S1, {11, 3, 3, 5, 2}, 'n', 0, type1({18, 19})},
      {"2C strong with diamonds", "2C", S1, {16, 3, 3, 5, 2}, 'n', 0, type1({18, 20})},
      {"2C strong has no upper limit", "2C", S1, {30, 3, 3, 2, 5}, 'n', 0, type1({18, 20})},
      {"2C 12-15", "2C", S1, {12, 3, 3, 5, 2}, 'n', 0, type1({18})},
      {"2C 15", "2C", S1, {15, 3, 3, 5, 2}, 'n', 0, type1({18})},
      {"2C weak, 4 diamonds", "2C", S1, {6, 4, 4, 4, 1}, 'n', 0, type1({18})},
      {"multi 3 favourable", "2D", S2, {3, 2, 6, 3, 2}, 'z', 0, type2({21, 22})},
      {"multi 5 nobody vul", "2D", S2, {5, 2, 6, 3, 2}, 'n', 0, type2({21, 23})},
      {"multi 3 nobody vul", "2D", S1, {3, 2, 6, 3, 2}, 'n', 0, type1({21})},
      {"multi spades 8 vul", "2D", S1, {8, 5, 2, 3, 3}, 'a', 0, type1({21, 24})},
      {"multi 11 unfavourable", "2D", S1, {11, 6, 2, 3, 2}, 'w', 0, type1({21, 24})},
      {"multi 7 unfavourable", "2D", S1, {7, 6, 2, 3, 2}, 'w', 0, type1({21})},
      {"2D without a long major", "2D", S1, {3, 4, 4, 4, 1}, 'z', 0, type1({21})},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(OurOpenings, TwoLevelMajorsAndMuiderberg) {
  // A five-card major gives 27 or 28 up to 7 points and 29 from 8; a six-card one gives 30, 31 or
  // 32; a seven-card one gives none of these. The Muiderberg situations come on top: 2H with 6
  // points at favourable gives 25 for the bid, 27 for the five hearts, then 33 and 34.
  const Case cases[] = {
      {"Muiderberg 6 favourable", "2H", S1, {6, 2, 5, 2, 4}, 'z', 1, type1({25, 27, 33, 34})},
      {"2S 5 spades 14", "2S", S1, {14, 5, 2, 2, 4}, 'n', 0, type1({26, 29})},
      {"2H 7 hearts", "2H", S1, {6, 2, 7, 2, 2}, 'z', 0, type1({25})},
      {"2H 5 hearts 7 favourable", "2H", S1, {7, 3, 5, 3, 2}, 'z', 0, type1({25, 27})},
      {"2H 5 hearts 8", "2H", S1, {8, 3, 5, 3, 2}, 'z', 0, type1({25, 29})},
      {"2S 6 spades 5 favourable", "2S", S2, {5, 6, 3, 2, 2}, 'z', 0, type2({26, 30})},
      {"2S 6 spades 5 vul", "2S", S2, {5, 6, 3, 2, 2}, 'a', 0, type2({26, 31})},
      {"2H 6 hearts 9", "2H", S1, {9, 2, 6, 3, 2}, 'w', 0, type1({25, 32})},
      {"2H counts its own major only", "2H", S1, {5, 5, 4, 2, 2}, 'z', 0, type1({25})},
      {"Muiderberg 7", "2H", S1, {7, 2, 5, 2, 4}, 'n', 1, type1({25, 28, 33})},
      {"Muiderberg 3 nobody vul", "2H", S1, {3, 2, 5, 4, 2}, 'n', 1, type1({25, 28, 33})},
      {"Muiderberg 4 nobody vul", "2S", S1, {4, 5, 2, 4, 2}, 'n', 1, type1({26, 28, 33, 35})},
      {"Muiderberg 9 vul, 4 diamonds",
       "2S",
       S2,
       {9, 5, 1, 4, 3},
       'w',
       1,
       type2({26, 29, 33, 36, 37})},
      {"Muiderberg 8 vul, 5 diamonds", "2H", S1, {8, 1, 5, 5, 2}, 'a', 1, type1({25, 29, 33, 36})},
      {"Muiderberg 11 vul, 5 clubs", "2S", S1, {11, 5, 1, 2, 5}, 'a', 1, type1({26, 29, 33, 36})},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(OurOpenings, TwoNoTrumpAndPreempts) {
  // Vulnerability splits the preempts without regard to points, so the 18-point 3D still gives 42.
  // At the three level, nobody and both vulnerable share that situation.
  const Case cases[] = {
      {"2NT 20", "2NT", S1, {20, 3, 3, 3, 4}, 'n', 0, type1({38, 39})},
      {"2NT 21", "2NT", S1, {21, 3, 3, 3, 4}, 'n', 0, type1({38, 39})},
      {"2NT 22", "2NT", S1, {22, 3, 3, 3, 4}, 'n', 0, type1({38})},
      {"partner 3NT unfavourable", "3NT", S2, {10, 2, 2, 7, 2}, 'w', 0, type2({40, 43})},
      {"3C favourable", "3C", S1, {6, 2, 2, 2, 7}, 'z', 0, type1({40, 41})},
      {"strong 3D nobody vul", "3D", S1, {18, 2, 2, 7, 2}, 'n', 0, type1({40, 42})},
      {"3S both vul", "3S", S1, {6, 7, 2, 2, 2}, 'a', 0, type1({40, 42})},
      {"4H favourable", "4H", S1, {6, 2, 8, 2, 1}, 'z', 0, type1({44, 45})},
      {"4NT nobody vul", "4NT", S2, {20, 4, 4, 3, 2}, 'n', 0, type2({44, 46})},
      {"4S unfavourable", "4S", S1, {6, 8, 2, 2, 1}, 'w', 0, type1({44, 47})},
      {"5C", "5C", S1, {6, 1, 1, 2, 9}, 'n', 0, {}},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(OurOpenings, NothingUnlessOneOfUsOpened) {
  const Case cases[] = {
      {"lho opens", "1NT", LHO, {13, 3, 3, 3, 4}, 'n', 0, {}},
      {"rho opens a Muiderberg", "2H", RHO, {6, 2, 5, 2, 4}, 'z', 1, {}},
      // A passed-out or unplayed board has no opening; its opener is seat 0, here the partner.
      {"no opening", "", S2, {13, 3, 3, 3, 4}, 'n', 0, {}},
  };
  check(std::begin(cases), std::end(cases));
}

// The vulnerability code of a first board whose vulnerability word is unknown is none of
// the four: it meets no vulnerability condition except "anything but favourable".
TEST(OurOpenings, UnknownVulnerabilityCode) {
  // 1NT with 13 points would add 16 with nobody vulnerable; here it stops at 13. The weak twos
  // still get 28 and 31, which ask for anything but favourable.
  const Case cases[] = {
      {"1NT 13", "1NT", S1, {13, 3, 3, 3, 4}, 0, 0, type1({11, 13})},
      {"1NT 16", "1NT", S1, {16, 3, 3, 3, 4}, 0, 0, type1({11, 14})},
      {"multi 5", "2D", S1, {5, 2, 6, 3, 2}, 0, 0, type1({21})},
      {"weak two 5 cards", "2H", S1, {5, 3, 5, 3, 2}, 0, 0, type1({25, 28})},
      {"weak two 6 cards", "2S", S1, {2, 6, 3, 2, 2}, 0, 0, type1({26, 31})},
      {"Muiderberg 5", "2H", S1, {5, 2, 5, 2, 4}, 0, 1, type1({25, 28, 33})},
      {"Muiderberg 9", "2H", S1, {9, 2, 5, 2, 4}, 0, 1, type1({25, 29, 33})},
      {"3H", "3H", S1, {6, 2, 7, 2, 2}, 0, 0, type1({40})},
      {"4S", "4S", S1, {6, 8, 2, 2, 1}, 0, 0, type1({44})},
  };
  check(std::begin(cases), std::end(cases));
}

// Within 27/28 and within 30/31 the vulnerability picks exactly one, whatever the code.
TEST(OurOpenings, WeakTwoPairsAreExclusive) {
  for (char vul : {'n', 'z', 'w', 'a', '\0'}) {
    for (int length : {5, 6}) {
      // The clubs fill the hand up to 13 cards: the 6 is three spades plus three diamonds, so
      // length 5 leaves two clubs and length 6 leaves one.
      Case g{"", "2H", S1, {7, 3, length, 3, 13 - 6 - length}, vul, 0, {}};
      CountedList t = count(g);
      int pair = 0;
      for (const Counted& x : t)
        if (length == 5 ? (x.index == 27 || x.index == 28) : (x.index == 30 || x.index == 31))
          ++pair;
      // The cast prints the code as a number, which keeps the zero code readable in a failure
      // message.
      EXPECT_EQ(pair, 1) << "vulnerability " << static_cast<int>(vul) << ", length " << length;
    }
  }
}
