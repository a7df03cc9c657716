#include "page/notation.h"

#include <gtest/gtest.h>

#include "base/fatal.h"

namespace {

int stopcode(int (*f)(char), char c) {
  try {
    f(c);
  } catch (const FatalError& e) {
    return e.code();
  }
  return -1;
}

}  // namespace

TEST(Notation, SeatsIncludingDutchLetters) {
  EXPECT_EQ(seat2number('N'), 0);
  EXPECT_EQ(seat2number('E'), 1);
  EXPECT_EQ(seat2number('O'), 1);
  EXPECT_EQ(seat2number('S'), 2);
  EXPECT_EQ(seat2number('Z'), 2);
  EXPECT_EQ(seat2number('W'), 3);
  EXPECT_EQ(stopcode(seat2number, 'n'), 2);
  EXPECT_EQ(stopcode(seat2number, 'X'), 2);
}

TEST(Notation, SuitsAndRanks) {
  EXPECT_EQ(suit2nummer('S'), 0);
  EXPECT_EQ(suit2nummer('C'), 3);
  EXPECT_EQ(stopcode(suit2nummer, 'R'), 1);
  EXPECT_EQ(face2nummer('A'), 0);
  EXPECT_EQ(face2nummer('T'), 4);
  EXPECT_EQ(face2nummer('9'), 5);
  EXPECT_EQ(face2nummer('2'), 12);
  EXPECT_EQ(face2nummer('0'), 14);  // no rank: a "10" holding is not supported
}

TEST(Notation, SuitOrder) {
  struct Case {
    char a, b;
    int uit;
  } cases[] = {{'S', 'H', 1},  {'H', 'D', 1}, {'D', 'C', 1},  {'D', 'S', -1}, {'D', 'H', -1},
               {'C', 'D', -1}, {'C', 'C', 0}, {'N', 'C', -1}, {'S', 'C', 1}};
  for (const Case& c : cases) EXPECT_EQ(kleur_boven(c.a, c.b), c.uit) << c.a << c.b;
}
