#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, SequenceLengthAcceptsWellFormedUtf8Only) {
  struct Geval {
    std::string bytes;
    std::size_t lengte;
  } gevallen[] = {
      {"a", 1},
      {"\xC3\xA9", 2},          // é
      {"\xE2\x82\xAC", 3},      // €
      {"\xF0\x9F\x82\xA1", 4},  // a playing card, above U+FFFF
      {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF, the last character
      {"\xC3", 0},              // cut short
      {"\xE2\x82", 0},          // cut short
      {"\xC3"
       "a",
       0},                      // no continuation byte
      {"\x80", 0},              // a continuation byte alone
      {"\xC0\xAF", 0},          // overlong '/'
      {"\xC1\xBF", 0},          // overlong
      {"\xE0\x80\xAF", 0},      // overlong
      {"\xF0\x80\x80\xAF", 0},  // overlong
      {"\xED\xA0\x80", 0},      // surrogate U+D800
      {"\xED\x9F\xBF", 3},      // U+D7FF, just below the surrogates
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xF5\x80\x80\x80", 0},  // no such lead byte
      {"\xFF", 0},
      {"\xE9", 0},  // é in Windows-1252
  };
  for (const Geval& g : gevallen) EXPECT_EQ(utf8_reeks_lengte(g.bytes, 0), g.lengte) << g.bytes;
  EXPECT_EQ(utf8_reeks_lengte("ab", 2), 0u);  // past the end
  EXPECT_EQ(utf8_reeks_lengte("a\xC3\xA9", 1), 2u);
}

TEST(Utf8, BytesThatAreNoUtf8AreReadAsWindows1252) {
  struct Geval {
    std::string bytes, utf8;
  } gevallen[] = {
      {"Jos\xC3\xA9", "Jos\xC3\xA9"},                                        // UTF-8 stays
      {"Jos\xE9", "Jos\xC3\xA9"},                                            // é in Windows-1252
      {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},                                // € and Ÿ
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unused bytes
      {"Ren\xE9\xC3\xA9", "Ren\xC3\xA9\xC3\xA9"},                            // both in one name
      {"\xC3", "\xC3\x83"},                              // a lead byte at the end: Ã
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate's bytes one by one
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // control characters are kept
      {"", ""},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(naar_utf8(g.bytes), g.utf8) << g.bytes;
  // Every byte value gives well-formed UTF-8 of one character.
  for (int b = 0; b < 256; ++b) {
    const std::string uit = naar_utf8(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(utf8_reeks_lengte(uit, 0), uit.size()) << b;
  }
}

TEST(Utf8, EncodesEveryLength) {
  struct Geval {
    char32_t teken;
    std::string utf8;
  } gevallen[] = {{U'A', "A"},
                  {U'\u00E9', "\xC3\xA9"},
                  {U'\u07FF', "\xDF\xBF"},
                  {U'\u0800', "\xE0\xA0\x80"},
                  {U'\uFFFD', "\xEF\xBF\xBD"},
                  {U'\U00010000', "\xF0\x90\x80\x80"},
                  {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"}};
  for (const Geval& g : gevallen) {
    std::string uit;
    voeg_utf8_toe(uit, g.teken);
    EXPECT_EQ(uit, g.utf8);
  }
}
