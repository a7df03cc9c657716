/*
 * Checks how single page lines are sorted into significant ones and furniture, and how a line is
 * cut into words at blanks. The significance test is not a pure query: a line starting with
 * lower-case "spel" also writes to the stream passed in, so the tests compare that output as well.
 */
#include "page/line_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Fills the table directly instead of splitting a text, so each string is exactly one line,
// whatever it contains.
LineTable table(std::vector<std::string> lines) {
  LineTable t;
  t.line = std::move(lines);
  return t;
}

}  // namespace

TEST(IsSignificantLine, PageFurnitureIsNotSignificant) {
  // The last four are near misses that must stay significant: "Vorige" against "Vorig spel", "Spel
  // 3" against the same with a tab or a link, and "ab" against the single character "x".
  LineTable t =
      table({"", "x", "Club: De Kaart", "Spellen 1-24", "Plaats 3", "https://a", "Gecompenseerd",
             "Vorig spel", "Nieuw venster", "<https://b>", "Overzicht", "Spel \t3",
             "Spel 3 up <#begin>", "Datum : 07-02-2021", "Vorige", "Spel 3", "ab"});
  std::ostringstream con;
  std::string outcome;
  for (int i = 0; i < t.line_count(); ++i) outcome += is_significant_line(t, i, con) ? '1' : '0';
  EXPECT_EQ(outcome, "00000000000001111");
  EXPECT_EQ(con.str(), "");
  // An index outside the table counts as not significant, so a caller may step past the last line.
  EXPECT_EQ(is_significant_line(t, 99, con), 0);
  EXPECT_EQ(is_significant_line(t, -1, con), 0);
}

TEST(IsSignificantLine, LineWithALinkStartIsNotSignificant) {
  const struct {
    std::string line;
    int significant;
  } cases[] = {
      {" <#top", 0},         // at the start of the line
      {"Ronde 1 <#r1>", 0},  // after other words
      {"a <b <#c", 0},       // after a '<' that starts no link
      {"a <b < c <#", 0},    // at the very end
      {"a<#b", 1},           // no blank before it
      {"a < #b", 1},         // blank between '<' and '#'
      {"a <", 1},            // the line ends at the '<'
      {"Ronde 1, tafel 1", 1},
  };
  for (const auto& g : cases) {
    LineTable t = table({g.line});
    std::ostringstream con;
    EXPECT_EQ(is_significant_line(t, 0, con), g.significant) << g.line;
  }
}

TEST(IsSignificantLine, LowerCaseSpelLineEchoesItsContractPart) {
  // The match is on the first letters, not on a whole word, so "spelverloop" is echoed too.
  LineTable t = table({"spel 4 contract 4H door Z", "spelverloop zonder"});
  std::ostringstream con;
  EXPECT_EQ(is_significant_line(t, 0, con), 0);
  EXPECT_EQ(is_significant_line(t, 1, con), 0);
  EXPECT_EQ(con.str(), "stsrtsr contract 4H door Z\nstsrtsr \n");
}

TEST(read_word, CopiesUpToTheNextBlankOnly) {
  std::string w;
  // The result is the position of the blank itself, so the next word is read from one further,
  // here 3.
  EXPECT_EQ(read_word(w, "1S pas\t2H", 0), 2u);
  EXPECT_EQ(w, "1S");
  EXPECT_EQ(read_word(w, "1S pas\t2H", 3), std::string_view::npos);
  EXPECT_EQ(w, "pas\t2H");  // a tab does not end a word
  // A start beyond the end empties the word, so no text from an earlier call remains.
  EXPECT_EQ(read_word(w, "ab", 5), std::string_view::npos);
  EXPECT_EQ(w, "");
}
