/*
 * Compares the printed overview with literal text, down to the blanks. It starts with a single
 * count-and-score cell, goes on to whole blocks built from a tally table, a catalogue and a
 * session, and ends with the title lines of the session file. The session's scoring form decides
 * the layout of cells and header, while the catalogue decides which rows appear. The small helpers
 * build these inputs and the repeated pieces of expected text, so a change of layout usually
 * touches both.
 */
#include "reports/overview.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "page/board.h"
#include "page/session.h"

namespace {

Session pairs_session(std::string owner_name = "Jan", std::string partner_name = "Piet") {
  Session s;
  s.owner_name = std::move(owner_name);
  s.partner_name = std::move(partner_name);
  s.scoring = Scoring::pairs;
  return s;
}

// Differs from the pairs session in its scoring alone, so differences in output between the two
// come from the scoring form.
Session butler_session(std::string owner_name = "Jan", std::string partner_name = "Piet") {
  Session s = pairs_session(std::move(owner_name), std::move(partner_name));
  s.scoring = Scoring::butler;
  return s;
}

// Switches on all situations; a test that wants fewer rows clears the flags afterwards. The
// minimum is the count a situation needs before its row is shown.
Catalogue catalogue(int minimum_situation) {
  Catalogue cat;
  cat.shown.fill(true);
  cat.minimum_situation = minimum_situation;
  return cat;
}

// A text that already reaches the width comes back unchanged, never cut, as with the minimum
// widths of the output itself.
std::string padded(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// An empty line and the heading padded to 51, as every block shows at each group start.
std::string heading(const char* text) {
  return "\n" + padded(text, 51) + "\n";
}

// Takes the sum before the count, the reverse of the order in a Tally, where the count comes
// first.
std::string cell(const Session& session, int index, float sum, float count) {
  std::ostringstream out;
  print_count_and_score(out, index, sum, count, session);
  return out.str();
}

}  // namespace

TEST(OverviewCell, CountAndScoreByScoringForm) {
  struct Case {
    bool pairs;
    int index;
    float sum, count;
    const char* expect;
  };
  // At pairs the score is the sum divided by the count, as a percentage: 262.5 / 5 = 52.50%. At
  // butler the rounded sum comes first and then the average: 12.5 / 5 = +2.50. The halves 12.5 and
  // 15.5 show as +12 and +16, since rounding goes to the even number, and -0.4 keeps its sign as
  // -0. A count of zero leaves the score blank but keeps the cell's width, so later columns stay
  // in line.
  const Case cases[] = {
      {true, 33, 262.5f, 5, "    5  (52.50%)"},
      {true, 1, 300.0f, 3, "    3 (100.00%)"},  // exactly 100 fills the 9 characters
      {true, 7, 0.0f, 0, "    0          "},
      {true, 4, 150.0f, 3, "    3          "},   // Stilzit has no percentage at pairs
      {true, 8, 100.35f, 6, "    6  (16.73%)"},  // float division (double would give 16.72)
      {true, 9, 25000000.0f, 100000, "100000 (250.00%)"},  // widths are minimums
      {false, 33, 12.5f, 5, "    5    +12 (+2.50) "},
      {false, 33, -3.0f, 3, "    3     -3 (-1.00) "},
      {false, 33, 15.5f, 2, "    2    +16 (+7.75) "},
      {false, 90, -0.4f, 1, "    1     -0 (-0.40) "},
      {false, 4, 6.0f, 2, "    2     +6 (+3.00) "},  // Stilzit shows its IMPs at butler
      {false, 7, 0.0f, 0, "    0                "},
      {false, 90, 1234567.0f, 1, "    1 +1234567 (+1234567.00)"},
  };
  for (const Case& g : cases) {
    Session session = g.pairs ? pairs_session() : butler_session();
    EXPECT_EQ(cell(session, g.index, g.sum, g.count), g.expect)
        << (g.pairs ? "paren " : "butler ") << g.index << " " << g.sum << "/" << g.count;
  }
}

// Names are padded to a minimum width and never cut. A 25-character first name therefore runs
// straight into the second one, and an empty partner name still leaves its separator and column
// blanks.
TEST(OverviewBlock, HeaderLinesPadNamesAndNeverShrink) {
  struct Case {
    Session session;
    const char* expect;
  };
  const Case cases[] = {
      {pairs_session(),
       "Totalen Jan - Piet (paren)                         score          Jan           Piet\n"},
      {butler_session(),
       "Totalen Jan - Piet (butler)                            score               "
       "Jan                  Piet\n"},
      // 29 characters of names fill the pairs line to 51 exactly; 30 push "score" along.
      {pairs_session("Bartholomeus-Vandenberghe", "Anna"),
       "Totalen Bartholomeus-Vandenberghe - Anna (paren)   score          "
       "Bartholomeus-VandenbergheAnna\n"},
      {pairs_session("Bartholomeus-Vandenberghe", "Annie"),
       "Totalen Bartholomeus-Vandenberghe - Annie (paren)   score          "
       "Bartholomeus-VandenbergheAnnie\n"},
      {butler_session("Bartholomeus-Vandenberghe", "Anna de Wit"),
       "Totalen Bartholomeus-Vandenberghe - Anna de Wit (butler) score               "
       "Bartholomeus-VandenbergheAnna de Wit\n"},
      {pairs_session("Jan", ""),
       "Totalen Jan -  (paren)                             score          Jan           \n"},
  };
  Catalogue cat = catalogue(1);
  // With nothing counted and a minimum of 1 the block has no rows, and the test needs only its
  // first line.
  TallyTable empty{};
  for (const Case& g : cases) {
    std::ostringstream out;
    write_overview_block(out, empty, cat, g.session);
    const std::string text = out.str();
    // Keeps the text up to and including the first line break; the headings that follow are left
    // to the block tests.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), g.expect);
  }
}

// Covers the choice of rows and cells together: a total, a row without player cells, a row with
// both players, one switched off and one that belongs to neither player.
TEST(OverviewBlock, PairsBlockWithTheMuiderbergRow) {
  Catalogue cat = catalogue(1);
  TallyTable table{};
  // A tally lists count and sum for the pair, then for the owner, then for the partner. Here 1300
  // / 26 gives the 50.00% of the total row.
  table[0] = {26, 1300, 0, 0, 0, 0};
  table[4] = {1, 0, 0, 0, 0, 0};
  // The players add up to the pair: 3 + 2 = 5 boards and 180 + 82.5 = 262.5. Their own averages
  // are 60.00% and 41.25%.
  table[33] = {5, 262.5f, 3, 180, 2, 82.5f};
  table[40] = {1, 45, 1, 45, 0, 0};  // overview switch off: not shown
  table[91] = {1, 70, 0, 0, 0, 0};   // neither player: both player cells still shown
  // Situation 40 has a count of 1 and so meets the minimum; only this switch keeps it out of the
  // block.
  cat.shown[40] = false;
  std::ostringstream out;
  write_overview_block(out, table, cat, pairs_session());

  // A group heading is printed even when no row follows it. The total label takes 46 characters,
  // as much as a number, a blank and a 41-character description together, so the cells start in
  // the same column. A form feed on its own line closes the block.
  const std::string expect =
      "Totalen Jan - Piet (paren)                         score          Jan           Piet\n" +
      padded("Totaal", 46) + "   26  (50.00%)\n" + "   4 " + padded("Stilzit", 41) +
      "    1          \n" + heading("Wij openen:") + "  33 " + padded("Muiderberg (0-11)", 41) +
      "    5  (52.50%)    3  (60.00%)    2  (41.25%)\n" +
      heading("Zij bieden na opening van 1 in kleur") + heading("Zij bieden na 1sa") +
      heading("Zij openen:") + heading("Wij bieden na opening van 1 in een kleur:") +
      heading("Wij bieden na 1SA") + heading("Wij spelen:") + "  91 " +
      padded("Deelscore (troef)", 41) + "    1  (70.00%)    0              0          \n" +
      heading("Zij spelen:") + heading("Overig:") + "\n\f\n";
  EXPECT_EQ(out.str(), expect);
}

TEST(OverviewBlock, ButlerBlockWithTheMuiderbergRow) {
  Catalogue cat = catalogue(1);
  TallyTable table{};
  // The sum rounds to -0 while the average, -0.4 / 5, still shows as -0.08.
  table[0] = {5, -0.4f, 0, 0, 0, 0};
  table[4] = {2, 6, 0, 0, 0, 0};
  // The owner's -3 and the partner's 15.5 add up to 12.5, which gives a minus sign, a plus sign
  // and both directions of rounding in one row.
  table[33] = {5, 12.5f, 3, -3, 2, 15.5f};
  std::ostringstream out;
  write_overview_block(out, table, cat, butler_session());

  // Situation 4 shows its score here, 6 / 2 = +3.00, where the pairs block leaves it blank. It has
  // no player cells in either form.
  const std::string expect =
      "Totalen Jan - Piet (butler)                            score               Jan          "
      "        Piet\n" +
      padded("Totaal", 46) + "    5     -0 (-0.08) \n" + "   4 " + padded("Stilzit", 41) +
      "    2     +6 (+3.00) \n" + heading("Wij openen:") + "  33 " +
      padded("Muiderberg (0-11)", 41) +
      "    5    +12 (+2.50)     3     -3 (-1.00)     2    +16 (+7.75) \n" +
      heading("Zij bieden na opening van 1 in kleur") + heading("Zij bieden na 1sa") +
      heading("Zij openen:") + heading("Wij bieden na opening van 1 in een kleur:") +
      heading("Wij bieden na 1SA") + heading("Wij spelen:") + heading("Zij spelen:") +
      heading("Overig:") + "\n\f\n";
  EXPECT_EQ(out.str(), expect);
}

TEST(OverviewBlock, TotalNotPlayedAndArtificialRowsHaveNoPlayerCells) {
  // Every row holds counts for both players, so a row that wrongly shows player cells, or
  // one that wrongly lacks them, changes the block. Situations 0 to 5 stand before the first
  // group heading: each block is its header line, the one row and the headings.
  const Tally pairs = {4, 200, 3, 180, 1, 20};
  // The three averages differ, +1.50 for the pair, -1.00 and +9.00 for the players, so cells that
  // trade places would be noticed.
  const Tally butler = {4, 6, 3, -3, 1, 9};
  const std::string pairs_total = "    4  (50.00%)";
  const std::string pairs_players = "    3  (60.00%)    1  (20.00%)";
  const std::string butler_total = "    4     +6 (+1.50) ";
  const std::string butler_players = "    3     -3 (-1.00)     1     +9 (+9.00) ";
  struct Case {
    bool pairs;
    int n;
    std::string row;
  };
  // Situations 1, 2 and 3 carry player cells; 0, 4 and 5 show the pair's cell alone. This holds
  // for both scoring forms, and only the contents of situation 4 differ between them.
  const Case cases[] = {
      {true, 0, padded("Totaal", 46) + pairs_total + "\n"},
      {true, 1, "   1 " + padded("Afspel", 41) + pairs_total + pairs_players + "\n"},
      {true, 2, "   2 " + padded("Tegenspel", 41) + pairs_total + pairs_players + "\n"},
      {true, 3, "   3 " + padded("Rondpas", 41) + pairs_total + pairs_players + "\n"},
      {true, 4, "   4 " + padded("Stilzit", 41) + "    4          \n"},  // no percentage
      {true, 5, "   5 " + padded("Arbitrage", 41) + pairs_total + "\n"},
      {false, 0, padded("Totaal", 46) + butler_total + "\n"},
      {false, 1, "   1 " + padded("Afspel", 41) + butler_total + butler_players + "\n"},
      {false, 2, "   2 " + padded("Tegenspel", 41) + butler_total + butler_players + "\n"},
      {false, 3, "   3 " + padded("Rondpas", 41) + butler_total + butler_players + "\n"},
      {false, 4, "   4 " + padded("Stilzit", 41) + butler_total + "\n"},
      {false, 5, "   5 " + padded("Arbitrage", 41) + butler_total + "\n"},
  };
  const std::string headings =
      heading("Wij openen:") + heading("Zij bieden na opening van 1 in kleur") +
      heading("Zij bieden na 1sa") + heading("Zij openen:") +
      heading("Wij bieden na opening van 1 in een kleur:") + heading("Wij bieden na 1SA") +
      heading("Wij spelen:") + heading("Zij spelen:") + heading("Overig:") + "\n\f\n";
  for (const Case& g : cases) {
    Catalogue cat = catalogue(1);
    // Undoes the switches catalogue() turned on, so that the one set next is the only row that can
    // appear.
    cat.shown.fill(false);
    cat.shown[static_cast<std::size_t>(g.n)] = true;
    TallyTable table{};
    table[static_cast<std::size_t>(g.n)] = g.pairs ? pairs : butler;
    const Session session = g.pairs ? pairs_session() : butler_session();
    std::ostringstream out;
    write_overview_block(out, table, cat, session);
    const std::string text = out.str();
    // The header is taken from the output itself, so this test does not fail over a header that
    // has its own test.
    const std::string header_line = text.substr(0, text.find('\n') + 1);
    EXPECT_EQ(text, header_line + g.row + headings) << (g.pairs ? "paren " : "butler ") << g.n;
  }
}

// The minimum is inclusive: a count of 2 passes at 2 and fails at 3. The total row is held to it
// as well, so at 3 only the header and headings remain.
TEST(OverviewBlock, MinimumSituationFiltersRowsByCount) {
  TallyTable table{};
  table[0] = {2, 100, 0, 0, 0, 0};
  table[7] = {2, 110, 2, 110, 0, 0};
  Catalogue cat = catalogue(0);
  cat.shown.fill(false);
  // Situation 8 gets no tally and keeps its zeros, which makes it the row that only a minimum of 0
  // lets through.
  for (int n : {0, 7, 8}) cat.shown[static_cast<std::size_t>(n)] = true;

  // Situations 7 and 8 both fall in the first group, so the remaining headings are the same in all
  // cases.
  const std::string headings_after_our_openings =
      heading("Zij bieden na opening van 1 in kleur") + heading("Zij bieden na 1sa") +
      heading("Zij openen:") + heading("Wij bieden na opening van 1 in een kleur:") +
      heading("Wij bieden na 1SA") + heading("Wij spelen:") + heading("Zij spelen:") +
      heading("Overig:") + "\n\f\n";
  const std::string header_line =
      "Totalen Jan - Piet (paren)                         score          Jan           Piet\n";
  const std::string row_0 = padded("Totaal", 46) + "    2  (50.00%)\n";
  const std::string row_7 =
      "   7 " + padded("1K", 41) + "    2  (55.00%)    2  (55.00%)    0          \n";
  // A zero count prints blanks for the score instead of dividing by it, in the pair's cell and in
  // those of both players.
  const std::string row_8 =
      "   8 " + padded("1R", 41) + "    0              0              0          \n";

  struct Case {
    int minimum;
    std::string expect;
  };
  const Case cases[] = {
      // 0 shows every switched-on situation, also those that never counted.
      {0,
       header_line + row_0 + heading("Wij openen:") + row_7 + row_8 + headings_after_our_openings},
      {2, header_line + row_0 + heading("Wij openen:") + row_7 + headings_after_our_openings},
      {3, header_line + heading("Wij openen:") + headings_after_our_openings},
  };
  for (const Case& g : cases) {
    // The table and switches stay as they were; only the threshold changes between the cases.
    cat.minimum_situation = g.minimum;
    std::ostringstream out;
    write_overview_block(out, table, cat, pairs_session());
    EXPECT_EQ(out.str(), g.expect) << "minimum_situatie " << g.minimum;
  }
}

// The page kind picks the title: a competition is titled by the owner's name, a tournament by its
// event. The day "5" is padded to two positions with a blank, not a zero.
TEST(SessionOverviewFile, TitleAndDateLines) {
  Session competition = pairs_session();
  competition.event = "Voorjaarsdrive";
  competition.year = "2024";
  competition.month = "03";
  competition.day = "5";
  competition.kind = PageKind::competition;
  // The copy keeps the owner and event, so both titles have both names to choose from and only the
  // kind can explain the difference.
  Session tournament = competition;
  tournament.kind = PageKind::tournament;

  std::ostringstream c, t;
  write_session_header(c, competition);
  write_session_header(t, tournament);
  EXPECT_EQ(c.str(), "Overzicht competitieresultaten Jan\nDatum :  5-03-2024\n");
  EXPECT_EQ(t.str(), "Overzicht resultaten toernooi Voorjaarsdrive\nDatum :  5-03-2024\n");
}
