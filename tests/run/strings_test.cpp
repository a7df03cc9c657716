/*
 * Pins the edge cases of the small text helpers: comparing, lower case, trimming and reading
 * numbers.
 */
#include "run/strings.h"

#include <gtest/gtest.h>

TEST(Strings, VglComparesWholeTextCaseSensitive) {
  EXPECT_EQ(vgl("", ""), 1);
  EXPECT_EQ(vgl("b", "b"), 1);
  EXPECT_EQ(vgl("b", "b "), 0);
  EXPECT_EQ(vgl("B", "b"), 0);
}

TEST(Strings, LcaseChangesLettersOnly) {
  std::string s = "Zondag-07 ABC.xyz!";
  lcase(s);
  EXPECT_EQ(s, "zondag-07 abc.xyz!");
}

// Trailing white space goes, but the first character stays even when it is blank: three spaces
// become one.
TEST(Strings, TrimKeepsFirstCharacter) {
  struct Case {
    std::string in, out;
  } cases[] = {{"\n", "\n"}, {"   ", " "}, {"b \t\n", "b"}, {" b", " b"}, {"", ""}};
  for (auto& c : cases) {
    std::string s = c.in;
    trim_rechts_behalve_eerste(s);
    EXPECT_EQ(s, c.out) << "input [" << c.in << "]";
  }
}

TEST(Strings, ConversionsFollowTheCLibrary) {
  EXPECT_EQ(tekst_naar_int("  -2 slagen"), -2);
  EXPECT_EQ(tekst_naar_int("+1"), 1);
  EXPECT_EQ(tekst_naar_int("abc"), 0);
  // Too large for int, so the result stops at the maximum.
  EXPECT_EQ(tekst_naar_int("99999999999999"), 2147483647);
  EXPECT_DOUBLE_EQ(tekst_naar_double("56.25%"), 56.25);
  // Reading ends at the comma, which is no decimal sign here.
  EXPECT_DOUBLE_EQ(tekst_naar_double("2,5 IMP"), 2.0);
}
