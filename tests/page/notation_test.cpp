/*
 * Checks the conversion of single letters to seats, suits and ranks, and the order of the suits.
 * An unknown seat letter stops with code 2 and an unknown suit letter with code 1, while an
 * unknown rank gives a number.
 */
#include "page/notation.h"

#include <gtest/gtest.h>

#include "support/stop.h"

namespace {

// Result is deduced, so one helper serves converters with different return types; the converted
// value is dropped.
template <typename Result>
int stop_code_of(Result (*f)(char), char c) {
  return stop_code([&] { f(c); });
}

}  // namespace

TEST(Notation, SeatsIncludingDutchLetters) {
  EXPECT_EQ(seat_of_letter('N'), Seat::N);
  EXPECT_EQ(seat_of_letter('E'), Seat::E);
  EXPECT_EQ(seat_of_letter('O'), Seat::E);
  EXPECT_EQ(seat_of_letter('S'), Seat::S);
  EXPECT_EQ(seat_of_letter('Z'), Seat::S);
  EXPECT_EQ(seat_of_letter('W'), Seat::W);
  EXPECT_EQ(stop_code_of(seat_of_letter, 'n'), 2);
  EXPECT_EQ(stop_code_of(seat_of_letter, 'X'), 2);
}

TEST(Notation, SuitsAndRanks) {
  EXPECT_EQ(suit_of_letter('S'), 0);
  EXPECT_EQ(suit_of_letter('C'), 3);
  EXPECT_EQ(stop_code_of(suit_of_letter, 'R'), 1);
  EXPECT_EQ(rank_index('A'), 0);
  EXPECT_EQ(rank_index('T'), 4);
  EXPECT_EQ(rank_index('9'), 5);
  EXPECT_EQ(rank_index('2'), 12);
  EXPECT_EQ(rank_index('0'), 14);  // no rank: a "10" holding is not supported
}

// The sign tells whether the first suit is higher (1), equal (0) or lower (-1), in the order S, H,
// D, C. 'N' ranks below even 'C' here.
TEST(Notation, SuitOrder) {
  struct Case {
    char a, b;
    int out;
  } cases[] = {{'S', 'H', 1},  {'H', 'D', 1}, {'D', 'C', 1},  {'D', 'S', -1}, {'D', 'H', -1},
               {'C', 'D', -1}, {'C', 'C', 0}, {'N', 'C', -1}, {'S', 'C', 1}};
  for (const Case& c : cases) EXPECT_EQ(suit_ranks_above(c.a, c.b), c.out) << c.a << c.b;
}
