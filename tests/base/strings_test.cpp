#include "base/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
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

// The fixed-point numbers of the overviews: the bytes printf gives, for ties, signs, zeros
// of either sign, values that are no numbers, and the float averages the tallies produce.
TEST(Strings, FixedNumbersAreThoseOfPrintf) {
  const auto printf_vast = [](double v, int decimalen, bool teken) {
    char buf[512];
    std::snprintf(buf, sizeof buf, teken ? "%+.*f" : "%.*f", decimalen, v);
    return std::string(buf);
  };
  const double waarden[] = {0.0,    -0.0,    0.5,     1.5,    2.5,   -2.5,     0.125,    0.375,
                            56.25,  47.235,  47.245,  99.995, 100.0, -0.4,     -3.0,     1e300,
                            -1e300, 1.0 / 3, 2.0 / 3, NAN,    -NAN,  INFINITY, -INFINITY};
  for (double v : waarden)
    for (int decimalen : {0, 1, 2})
      for (bool teken : {false, true})
        EXPECT_EQ(vast_getal(v, decimalen, teken), printf_vast(v, decimalen, teken))
            << v << " " << decimalen << " " << teken;
  // Averages of float sums as the cells compute them.
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> som(-5000.0f, 5000.0f);
  for (int i = 0; i < 20000; ++i) {
    const float s = som(gen);
    const float n = static_cast<float>(1 + i % 97);
    const double gemiddelde = static_cast<double>(s / n);
    ASSERT_EQ(vast_getal(gemiddelde, 2), printf_vast(gemiddelde, 2, false)) << gemiddelde;
    ASSERT_EQ(vast_getal(gemiddelde, 2, true), printf_vast(gemiddelde, 2, true)) << gemiddelde;
    ASSERT_EQ(vast_getal(static_cast<double>(s), 0, true), printf_vast(s, 0, true)) << s;
  }
}
