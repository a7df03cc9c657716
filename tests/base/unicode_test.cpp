/*
 * Checks how bytes of mixed encoding are counted, decoded to UTF-16, encoded back to UTF-8 and
 * streamed. Decoding goes by well-formed UTF-8 sequences, and the tables put these next to loose
 * bytes and on the limits of what is well-formed. as_utf16 and Utf16Buffer take the converter for
 * loose bytes as an argument, so the tests pass a fake whose brackets show which bytes reached it
 * and in what groups. to_utf8 takes no converter and reads such bytes as Windows-1252.
 */
#include "base/unicode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/console.h"

namespace {

// A stand-in for the ANSI code page that shows where its runs are: Latin-1 in brackets.
void ansi_in_brackets(std::string_view bytes, std::u16string& out) {
  // One pair of brackets is one call: "\xe9\xeb" handed over together gives [éë], while two calls
  // would give [é][ë].
  out += u'[';
  // Where char is signed, \xe9 is -23 and would widen to 0xFFE9; going through unsigned char keeps
  // it 0x00E9.
  for (char c : bytes) out += static_cast<char16_t>(static_cast<unsigned char>(c));
  out += u']';
}

// Works per UTF-16 unit, so a character above U+FFFF shows as its two surrogates: U+1F0A1 becomes
// <D83C><DCA1>.
std::string visible(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "<%04X>", static_cast<unsigned>(c));
      out += code;
    }
  }
  return out;
}

}  // namespace

// "Ren\xc3" is three letters and a loose lead byte, so 4; the three bytes of an encoded surrogate
// form no sequence and count 3.
TEST(Unicode, CharacterCountCountsEachUtf8SequenceAndEveryOtherByteOnce) {
  const struct {
    const char* name;
    std::string text;
    std::size_t count;
  } cases[] = {
      {"empty", "", 0},
      {"ascii", "Jansen", 6},
      {"utf-8", "Ren\xc3\xa9 Mi\xc3\xabke", 10},
      {"windows-1252", "Ren\xe9 Mi\xebke", 10},
      {"both in one text", "Ren\xc3\xa9-Ren\xe9", 9},
      {"four bytes", "\xf0\x9f\x82\xa1!", 2},
      {"cut short at the end", "Ren\xc3", 4},
      {"three-byte cut short", "\xe2\x82", 2},
      {"encoded surrogate", "\xed\xa0\x80", 3},
  };
  for (const auto& g : cases) EXPECT_EQ(character_count(g.text), g.count) << g.name;
}

// The value decides as well as the shape: \xc0\xaf would decode to U+002F, which fits in one byte,
// so both bytes go to the converter.
TEST(Unicode, WellFormedUtf8IsReadAsUtf8AndEveryOtherByteAsAnsi) {
  const struct {
    const char* name;
    std::string text;
    std::u16string expect;
  } cases[] = {
      {"ascii", "Jansen_Pietersen_p.dat", u"Jansen_Pietersen_p.dat"},
      {"utf-8", "Ren\xc3\xa9 Mi\xc3\xabke", u"Ren\u00e9 Mi\u00ebke"},
      {"windows-1252", "Ren\xe9 Mi\xebke", u"Ren[\u00e9] Mi[\u00eb]ke"},
      {"both in one text", "Ren\xc3\xa9-Ren\xe9", u"Ren\u00e9-Ren[\u00e9]"},
      {"adjacent other bytes form one run", "\xe9\xeb\xc3\xa9", u"[\u00e9\u00eb]\u00e9"},
      {"lead byte before ascii", "\xc3x", u"[\u00c3]x"},
      {"cut short at the end", "Ren\xc3", u"Ren[\u00c3]"},
      {"three-byte cut short", "\xe2\x82", u"[\u00e2\u0082]"},
      {"stray continuation byte", "a\x80", u"a[\u0080]"},
      {"overlong two bytes", "\xc0\xaf", u"[\u00c0\u00af]"},
      {"overlong two bytes C1", "\xc1\xbf", u"[\u00c1\u00bf]"},
      {"overlong three bytes", "\xe0\x80\xaf", u"[\u00e0\u0080\u00af]"},
      {"overlong four bytes", "\xf0\x8f\xbf\xbf", u"[\u00f0\u008f\u00bf\u00bf]"},
      {"encoded surrogate", "\xed\xa0\x80", u"[\u00ed\u00a0\u0080]"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"[\u00f4\u0090\u0080\u0080]"},
      {"bytes F5 to FF", "\xf5\x80\x80\x80\xff", u"[\u00f5\u0080\u0080\u0080\u00ff]"},
      {"smallest two bytes", "\xc2\x80", u"\u0080"},
      {"smallest three bytes", "\xe0\xa0\x80", u"\u0800"},
      {"last before surrogates", "\xed\x9f\xbf", u"\ud7ff"},
      {"first after surrogates", "\xee\x80\x80", u"\ue000"},
      {"four bytes as a pair", "\xf0\x9f\x82\xa1", u"\U0001F0A1"},
      {"largest code point", "\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
      {"empty", "", u""},
  };
  for (const auto& g : cases)
    EXPECT_EQ(visible(as_utf16(g.text, ansi_in_brackets)), visible(g.expect)) << g.name;
}

// Only a tail that further bytes can complete counts. After \xed the second byte must be 80 to 9F,
// so "\xed\xa0" is already lost and gives 0, while "a\xf0\x9f\x82" lacks one byte and gives 3.
TEST(Unicode, CutShortTailIsWhatAWellFormedSequenceStartsWith) {
  const struct {
    std::string text;
    std::size_t tail;
  } cases[] = {
      {"", 0},          {"abc", 0},           {"Ren\xc3\xa9", 0},   {"Ren\xc3", 1},
      {"\xe2\x82", 2},  {"a\xf0\x9f\x82", 3}, {"a\xe2\x82\xac", 0},  // complete
      {"a\xed\xa0", 0},  // a surrogate never becomes well-formed
      {"a\xe0\x80", 0},  // nor an overlong form
      {"a\xf4\x90", 0},  // nor a code point past U+10FFFF
      {"a\x80", 0},     {"\xf5", 0},          {"\xe2\xc3", 1},  // the second lead byte starts anew
  };
  for (const auto& g : cases)
    EXPECT_EQ(cut_utf8_tail_length(g.text), g.tail) << visible(as_utf16(g.text, ansi_in_brackets));
}

TEST(Unicode, Utf16ToUtf8RoundTripsAndRefusesLoneSurrogates) {
  for (std::u16string text :
       {std::u16string(u"Ren\u00e9_Mi\u00ebke_p.dat"), std::u16string(u"\u0080\u07ff\u0800\uffff"),
        std::u16string(u"\U0001F0A1 \U0010FFFF"), std::u16string()}) {
    std::string utf8;
    ASSERT_TRUE(as_utf8(text, utf8)) << visible(text);
    // Ill-formed output would come back in brackets, so equality also shows that as_utf8 wrote
    // well-formed UTF-8.
    EXPECT_EQ(as_utf16(utf8, ansi_in_brackets), text) << visible(text);
  }
  std::string utf8;
  // The round trip would still pass if both directions shared an error; this pins the bytes
  // themselves.
  EXPECT_TRUE(as_utf8(u"Ren\u00e9", utf8));
  EXPECT_EQ(utf8, "Ren\xc3\xa9");
  for (std::u16string loose :
       {std::u16string(u"a") + char16_t(0xd800), std::u16string(1, char16_t(0xdc00)) + u"a",
        std::u16string(1, char16_t(0xd800)) + char16_t(0xd800)})
    EXPECT_FALSE(as_utf8(loose, utf8)) << visible(loose);
}

// text_of_file rewrites its argument and returns where reading first failed. An unpaired surrogate
// becomes U+FFFD (\xef\xbf\xbd) and reading goes on, while a single byte left at the end is
// dropped: "a\0b" after a little-endian mark gives "a" and 1.
TEST(Unicode, FileTextDropsAUtf8MarkAndConvertsUtf16) {
  const std::string kEmpty;
  struct Case {
    const char* name;
    // A plain literal would end at its first zero byte, hence the explicit lengths. Literals are
    // split where a hex digit follows an escape, since "\xfea" would be read as one escape.
    std::string bytes, text;
    // Counted without the mark: with lone surrogates at 0 and 2 it is 0, the first.
    std::size_t error;  // npos: every character read
  } cases[] = {
      {"no mark: the bytes as they are", "Ren\xe9\r\n\xff\xfe", "Ren\xe9\r\n\xff\xfe",
       std::string::npos},
      {"UTF-8 mark", "\xef\xbb\xbfSpel 1\n", "Spel 1\n", std::string::npos},
      {"UTF-8 mark alone", "\xef\xbb\xbf", kEmpty, std::string::npos},
      {"only the first UTF-8 mark", "\xef\xbb\xbf\xef\xbb\xbf", "\xef\xbb\xbf", std::string::npos},
      {"half a UTF-8 mark", "\xef\xbbx", "\xef\xbbx", std::string::npos},
      {"UTF-16 LE", std::string("\xff\xfeR\0\xe9\0\r\0\n\0", 10), "R\xc3\xa9\r\n",
       std::string::npos},
      {"UTF-16 BE", std::string("\xfe\xff\0R\0\xe9\x20\xac", 8), "R\xc3\xa9\xe2\x82\xac",
       std::string::npos},
      {"UTF-16 LE pair", "\xff\xfe\x3c\xd8\xa1\xdc", "\xf0\x9f\x82\xa1", std::string::npos},
      {"UTF-16 mark alone", "\xff\xfe", kEmpty, std::string::npos},
      {"odd byte count",
       std::string("\xff\xfe"
                   "a\0b",
                   5),
       "a", 1},
      {"lone high surrogate",
       std::string("\xff\xfe"
                   "a\0\x00\xd8"
                   "b\0",
                   8),
       "a\xef\xbf\xbd"
       "b",
       1},
      {"lone low surrogate first", std::string("\xfe\xff\xdc\0\0a\xd8\0", 8),
       "\xef\xbf\xbd"
       "a\xef\xbf\xbd",
       0},
  };
  for (const Case& g : cases) {
    std::string text = g.bytes;
    EXPECT_EQ(text_of_file(text), g.error) << g.name;
    EXPECT_EQ(text, g.text) << g.name;
  }
}

// The choice is made per byte, not per text: in "Ren\xe9\xc3\xa9" the \xe9 is converted to
// \xc3\xa9 and the pair after it is copied. Bytes that Windows-1252 leaves undefined keep their
// number, so \x81 becomes U+0081.
TEST(Unicode, BytesThatAreNoUtf8AreReadAsWindows1252) {
  struct Case {
    std::string bytes, utf8;
  } cases[] = {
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
  for (const Case& g : cases) EXPECT_EQ(to_utf8(g.bytes), g.utf8) << g.bytes;
  // Every byte value gives well-formed UTF-8 of one character.
  for (int b = 0; b < 256; ++b) {
    const std::string out = to_utf8(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(utf8_sequence(out), out.size()) << b;
  }
}

// U+07FF and U+0800 lie on either side of the step from two to three bytes, and U+10000 is the
// first to need four.
TEST(Unicode, EncodesEveryLength) {
  struct Case {
    char32_t character;
    std::string utf8;
  } cases[] = {{U'A', "A"},
               {U'\u00E9', "\xC3\xA9"},
               {U'\u07FF', "\xDF\xBF"},
               {U'\u0800', "\xE0\xA0\x80"},
               {U'\uFFFD', "\xEF\xBF\xBD"},
               {U'\U00010000', "\xF0\x90\x80\x80"},
               {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"}};
  for (const Case& g : cases) {
    std::string out;
    append_utf8(out, g.character);
    EXPECT_EQ(out, g.utf8);
  }
}

TEST(Utf16Buffer, HandsOnEveryWriteAndJoinsASequenceCutBetweenWrites) {
  // Declared outside the block below, because the buffer's destructor still adds a piece.
  std::vector<std::u16string> pieces;
  {
    Utf16Buffer buffer(ansi_in_brackets, [&](std::u16string_view t) { pieces.emplace_back(t); });
    std::ostream out(&buffer);
    // The \xc3 is held back: this write hands on "Bestand Ren", and the next piece starts with the
    // completed é.
    out << "Bestand Ren\xc3";
    out << "\xa9 en Ren\xe9\n";
    out.put('\xc3').put('\xa9');  // one byte per write
    // The x shows that the held byte starts no sequence, so that byte goes to the converter and
    // shares a piece with x.
    out << "\xc3"
        << "x";  // a lead byte that the next write does not continue
    out << "\xe2\x82" << std::flush;
    EXPECT_EQ(pieces.back(), u"[\u00c3]x") << "a flush leaves a cut sequence waiting";
  }
  const std::vector<std::u16string> expect = {
      u"Bestand Ren",    u"\u00e9 en Ren[\u00e9]\n", u"\u00e9", u"[\u00c3]x",
      u"[\u00e2\u0082]",  // the destructor hands on the rest
  };
  ASSERT_EQ(pieces.size(), expect.size());
  for (std::size_t i = 0; i < expect.size(); ++i)
    EXPECT_EQ(visible(pieces[i]), visible(expect[i])) << i;
}
