#include "base/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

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
  EXPECT_EQ(tekst_naar_int("99999999999999"), 2147483647);
  EXPECT_DOUBLE_EQ(tekst_naar_double("56.25%"), 56.25);
  EXPECT_DOUBLE_EQ(tekst_naar_double("2,5 IMP"), 2.0);
}

// The conversions must give bit for bit what the C library gives, the int one held within
// the range of int.
TEST(Strings, ConversionsMatchTheCLibraryBitForBit) {
  const char* teksten[] = {"0",
                           "-0",
                           "+7",
                           " \t-12abc",
                           "2147483647",
                           "2147483648",
                           "-2147483648",
                           "-2147483649",
                           "-99999999999999999999",
                           "4294967297",
                           "18446744073709551617",
                           "--5",
                           "+-5",
                           "- 5",
                           "56.25%",
                           "-3 IMP",
                           "0.1",
                           "1.",
                           ".5",
                           "-.0",
                           "123456789012345.6",
                           "1234567890.12345",
                           "0.30000000000000004",
                           "9007199254740993",
                           "1e3",
                           "2.5E-1x",
                           "0x1A",
                           "-0X10",
                           "inf",
                           "nan",
                           ".",
                           "-",
                           "",
                           "  ",
                           "00000000000000012.5"};
  for (const char* t : teksten) {
    SCOPED_TRACE(t);
    long l = std::strtol(t, nullptr, 10);
    l = std::clamp<long>(l, -2147483647L - 1, 2147483647L);
    EXPECT_EQ(tekst_naar_int(t), static_cast<int>(l));
    const double verwacht = std::strtod(t, nullptr), gekregen = tekst_naar_double(t);
    if (std::isnan(verwacht)) {
      EXPECT_TRUE(std::isnan(gekregen));
    } else {
      EXPECT_EQ(std::memcmp(&verwacht, &gekregen, sizeof verwacht), 0) << gekregen;
    }
  }
  // The text ends where the view ends, not at the end of the underlying characters.
  EXPECT_EQ(tekst_naar_int(std::string_view("123", 2)), 12);
  EXPECT_EQ(tekst_naar_double(std::string_view("1.25", 3)), 1.2);
}
