/*
 * Checks the small text helpers: comparing, lowering, trimming, converting to numbers and printing
 * with fixed decimals. Conversions and printing are held against the C library at run time, so the
 * expected values follow the platform the test runs on. The other helpers are compared with
 * written-out results.
 */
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
  EXPECT_EQ(equal_text("", ""), 1);
  EXPECT_EQ(equal_text("b", "b"), 1);
  EXPECT_EQ(equal_text("b", "b "), 0);
  EXPECT_EQ(equal_text("B", "b"), 0);
}

TEST(Strings, LcaseChangesLettersOnly) {
  std::string s = "Zondag-07 ABC.xyz!";
  to_lower_ascii(s);
  EXPECT_EQ(s, "zondag-07 abc.xyz!");
}

// The first character stays even when it is blank, so three spaces become one, and an empty text
// stays empty. Blanks at the front are not touched.
TEST(Strings, TrimKeepsFirstCharacter) {
  struct Case {
    std::string in, out;
  } cases[] = {{"\n", "\n"}, {"   ", " "}, {"b \t\n", "b"}, {" b", " b"}, {"", ""}};
  for (auto& c : cases) {
    std::string s = c.in;
    trim_right_except_first(s);
    EXPECT_EQ(s, c.out) << "input [" << c.in << "]";
  }
}

// Conversion stops at the first character that does not fit: "2,5 IMP" gives 2.0 because a comma
// is no decimal point. Text without a number gives 0.
TEST(Strings, ConversionsFollowTheCLibrary) {
  EXPECT_EQ(text_to_int("  -2 slagen"), -2);
  EXPECT_EQ(text_to_int("+1"), 1);
  EXPECT_EQ(text_to_int("abc"), 0);
  EXPECT_EQ(text_to_int("99999999999999"), 2147483647);
  EXPECT_DOUBLE_EQ(text_to_double("56.25%"), 56.25);
  EXPECT_DOUBLE_EQ(text_to_double("2,5 IMP"), 2.0);
}

// The conversions must give bit for bit what the C library gives, the int one held within
// the range of int.
TEST(Strings, ConversionsMatchTheCLibraryBitForBit) {
  // Several texts sit on an edge: 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits,
  // 18446744073709551617 is 2^64 + 1 and overflows strtol itself, and 9007199254740993 is 2^53 +
  // 1, which a double cannot hold.
  const char* texts[] = {"0",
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
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    long l = std::strtol(t, nullptr, 10);
    // Where long has 64 bits, "2147483648" comes out of strtol whole and is brought down to
    // 2147483647 here; with a 32-bit long strtol has already stopped at the limit. The lower bound
    // is written as a subtraction because 2147483648L does not fit a 32-bit long.
    l = std::clamp<long>(l, -2147483647L - 1, 2147483647L);
    EXPECT_EQ(text_to_int(t), static_cast<int>(l));
    const double expect = std::strtod(t, nullptr), received = text_to_double(t);
    // NaN is only checked for being NaN, so its sign and payload bits are left free.
    if (std::isnan(expect)) {
      EXPECT_TRUE(std::isnan(received));
    } else {
      // Compares bytes because == takes -0.0 and 0.0 as equal, and "-0" and "-.0" must keep their
      // sign.
      EXPECT_EQ(std::memcmp(&expect, &received, sizeof expect), 0) << received;
    }
  }
  // The text ends where the view ends, not at the end of the underlying characters.
  EXPECT_EQ(text_to_int(std::string_view("123", 2)), 12);
  EXPECT_EQ(text_to_double(std::string_view("1.25", 3)), 1.2);
}

// The fixed-point numbers of the overviews: the bytes printf gives, for ties, signs, zeros
// of either sign, values that are no numbers, and the float averages the tallies produce.
TEST(Strings, FixedNumbersAreThoseOfPrintf) {
  const auto printf_fixed = [](double v, int decimals, bool character) {
    // Wide enough for 1e300, which prints 301 digits before the decimal point.
    char buf[512];
    std::snprintf(buf, sizeof buf, character ? "%+.*f" : "%.*f", decimals, v);
    return std::string(buf);
  };
  // 0.125 and 0.375 are exact in binary and so true ties at two decimals, as 0.5, 1.5 and 2.5 are
  // at none; 47.235 is not exact and lies to one side.
  const double values[] = {0.0,    -0.0,    0.5,     1.5,    2.5,   -2.5,     0.125,    0.375,
                           56.25,  47.235,  47.245,  99.995, 100.0, -0.4,     -3.0,     1e300,
                           -1e300, 1.0 / 3, 2.0 / 3, NAN,    -NAN,  INFINITY, -INFINITY};
  for (double v : values)
    for (int decimals : {0, 1, 2})
      for (bool character : {false, true})
        EXPECT_EQ(fixed_number(v, decimals, character), printf_fixed(v, decimals, character))
            << v << " " << decimals << " " << character;
  // Averages of float sums as the cells compute them.
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> sum(-5000.0f, 5000.0f);
  for (int i = 0; i < 20000; ++i) {
    const float s = sum(gen);
    // Runs from 1 to 97, so it is never zero.
    const float n = static_cast<float>(1 + i % 97);
    // The division is done in float and widened afterwards; dividing as double would give other
    // bits and so other roundings.
    const double average = static_cast<double>(s / n);
    // ASSERT ends the test at the first difference instead of reporting up to 20000 of them.
    ASSERT_EQ(fixed_number(average, 2), printf_fixed(average, 2, false)) << average;
    ASSERT_EQ(fixed_number(average, 2, true), printf_fixed(average, 2, true)) << average;
    ASSERT_EQ(fixed_number(static_cast<double>(s), 0, true), printf_fixed(s, 0, true)) << s;
  }
}
