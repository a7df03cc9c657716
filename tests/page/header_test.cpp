/*
 * Parses small page texts with parse_header and checks the session fields, the session file name,
 * the console text and the stop code. A tournament page must give its owner, date, event, scoring
 * form and result lines in that order, while a competition page goes from the date straight to the
 * result. HeaderCase holds the lines, session, run data and console of one parse, so the rows of a
 * case table share no state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/paths.h"
#include "page/board.h"
#include "page/header.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "support/stop.h"

namespace {

// The run's side of a header: the page name, the run mode and the session file name.
struct HeaderRun {
  // The expected messages in KindOfPageComesFromTheFirstLine contain this name, so both must
  // change together.
  std::string page_file = "p.txt";
  int batch = 0;
  std::string session_file;
};

struct HeaderCase {
  HeaderRun run;
  LineTable lines;
  Session session;
  std::ostringstream con;

  // The page is split here and parsed later, so a test can still change `run` or `session` before
  // it calls parse().
  explicit HeaderCase(const std::string& page, int batch = 0) {
    run.batch = batch;
    split_into_lines(lines, page);
  }
  // The stop code, or -1 when the header was accepted or passed over.
  int parse() {
    return stop_code([&] {
      parse_header(PageSource{con, run.page_file, run.batch != 0}, lines, session,
                   run.session_file);
    });
  }
};

// The "Club:" line, the empty line, "x" and the line ending in a link are furniture placed before
// the date and the event, so the parse must step over them to find the next header line.
const std::string kTournament =
    "Toernooiresultaat jan.b\n"
    "Club: De Hoge Troef\n"
    "\n"
    "x\n"
    "Datum : 07-02-2021\n"
    "Spel 3 (N) up <#begin>\n"
    "Toernooi Zondag middag toernooi A  \t\n"
    "Scorevorm Paren (Neuberg)\n"
    "Resultaat 37,50%\n"
    "Spel 1 (N/Niemand) up <#begin>\n";

TEST(Header, TournamentPageSkipsFurnitureAndSetsEveryField) {
  HeaderCase k(kTournament);
  ASSERT_EQ(k.parse(), -1);
  EXPECT_EQ(k.session.owner_name, "jan.b");
  EXPECT_EQ(k.session.kind, PageKind::tournament);
  EXPECT_FALSE(k.session.pass_over);
  EXPECT_EQ(k.session.scoring, Scoring::pairs);
  EXPECT_TRUE(k.session.partnership_counting);
  EXPECT_EQ(k.session.day, "07");
  EXPECT_EQ(k.session.month, "02");
  EXPECT_EQ(k.session.year, "2021");
  // Only the first two blanks of the event become "_"; trailing white space goes.
  EXPECT_EQ(k.session.event, "Zondag_middag_toernooi A");
  EXPECT_EQ(k.session.event_as_written, "Zondag middag toernooi A");
  // Unlike session.event, the file name gets "_" for every blank, and the dot of "jan.b" is
  // replaced too. The date is turned round to year, month, day: 07-02-2021 gives 20210207.
  EXPECT_EQ(k.run.session_file, join_path("output", "Zondag_middag_toernooi_A20210207_jan_b.pbn"));
  EXPECT_EQ(k.lines.current, 8);
  EXPECT_EQ(k.con.str(), "");
}

TEST(Header, CompetitionPageTakesNameAfterSecondBlankAndScoringFromResultLine) {
  // With no scoring form line, "%" means pairs and "IMP" means butler. The last row has both, and
  // there the percentage decides.
  struct Case {
    std::string result;
    Scoring scoring;
  } cases[] = {{"Resultaat 52,1%", Scoring::pairs},
               {"Resultaat +3 IMP", Scoring::butler},
               {"Resultaat 2 IMP 55%", Scoring::pairs}};
  for (const Case& c : cases) {
    HeaderCase k("Evaluatie Competitieresultaten Jan de Vries\nDatum van 14/01/2021\n" + c.result);
    ASSERT_EQ(k.parse(), -1) << c.result;
    EXPECT_EQ(k.session.owner_name, "Jan de Vries");
    EXPECT_EQ(k.session.kind, PageKind::competition);
    EXPECT_EQ(k.session.scoring, c.scoring);
    EXPECT_EQ(k.session.event, "Competitie");
    EXPECT_EQ(k.session.event_as_written, "Competitie");
    EXPECT_EQ(k.run.session_file, join_path("output", "Competitie20210114_Jan_de_Vries.pbn"));
    EXPECT_EQ(k.lines.current, 2);
  }
}

TEST(Header, ScoringFormLooksAtEightCharactersFromTheSecondWord) {
  // Blanks before the second word are skipped, then eight characters count: "1 Butler" is exactly
  // eight long and still matches, and "Parenmeesterschap" is seen as "Parenmee".
  struct Case {
    const char* line;
    int code;
    Scoring scoring;  // a stop leaves the form a new session starts with
  } cases[] = {
      {"Scorevorm Paren", -1, Scoring::pairs},
      {"Scorevorm   Parenmeesterschap", -1, Scoring::pairs},
      {"Scorevorm Butler", -1, Scoring::butler},
      {"Scorevorm 1 Butler", -1, Scoring::butler},
      {"Scorevorm Viertallen", 37, Session{}.scoring},
      {"Scorevorm Teams Paren", 37, Session{}.scoring},  // "Paren" starts after the eighth
      {"Scorevorm", 37, Session{}.scoring},              // character
  };
  for (const Case& c : cases) {
    // "Resultaat 1" has neither "%" nor "IMP". It is accepted because a tournament page takes its
    // scoring from the form line; a competition page would stop with 39.
    HeaderCase k("Toernooiresultaat jan\nDatum : 07-02-2021\nToernooi X\n" + std::string(c.line) +
                 "\nResultaat 1\n");
    EXPECT_EQ(k.parse(), c.code) << c.line;
    EXPECT_EQ(k.session.scoring, c.scoring) << c.line;
  }
}

TEST(Header, DateIsReadFromTheThirdWord) {
  // The fields are cut by position: day from 0, month from 3, year from 6, so "-" and "/" both
  // serve as separator. "7-2" gives "7-" for the day, and nothing is left at position 3 for the
  // month.
  struct Case {
    const char* line;
    const char *day, *month, *year;
  } cases[] = {
      {"Datum : 07-02-2021", "07", "02", "2021"},
      {"Datum : 07/02/2021 (zondag)", "07", "02", "2021"},
      {"Datum  van \t 31-12-1999", "31", "12", "1999"},
      {"Datum\tvan 31-12-1999", "", "", ""},  // a tab does not end a word
      {"Datum : 7-2", "7-", "", ""},  // a short date gives short fields, nothing past the line
      {"Datum", "", "", ""},
  };
  for (const Case& c : cases) {
    HeaderCase k("Evaluatie Competitieresultaten x y\n" + std::string(c.line) +
                 "\nResultaat 50%\n");
    // An incomplete or absent date does not stop the parse: only the opening word of the line is
    // required.
    ASSERT_EQ(k.parse(), -1) << c.line;
    EXPECT_EQ(k.session.day, c.day) << c.line;
    EXPECT_EQ(k.session.month, c.month) << c.line;
    EXPECT_EQ(k.session.year, c.year) << c.line;
  }
}

TEST(Header, EachExpectedLineIsCheckedOnceAndAMissingOneStopsWithItsCode) {
  const std::string owner = "Toernooiresultaat jan\n";
  const std::string date = "Datum : 07-02-2021\n";
  const std::string event = "Toernooi X\n";
  const std::string form = "Scorevorm Paren\n";
  // Code 34 stands for the date line, 35 for the event, 36 for the scoring form and 38 for the
  // result. Code 39 is a result line that is present but has neither "%" nor "IMP".
  struct Case {
    std::string page;
    int code;
  } cases[] = {
      {owner + "Dag : 07-02-2021\n" + date, 34},  // the wrong line is not searched past
      {owner, 34},                                // the page ends before the line
      {"Toernooiresultaat <#top>\n\n", 34},       // no significant line at all
      {owner + date + "Wedstrijd\n" + event, 35},
      {owner + date, 35},
      {owner + date + event + "Spelvorm Paren\n", 36},
      {owner + date + event, 36},
      {owner + date + event + form + "Uitslag\nResultaat\n", 38},
      {owner + date + event + form + "\n \n", 38},
      {"Evaluatie Competitieresultaten a b\n" + date + "Uitslag\n", 38},
      {"Evaluatie Competitieresultaten a b\n" + date + "Resultaat 12 punten\n", 39},
      {"Evaluatie Competitieresultaten a b\n" + date + "Resultaat 55% IMP\n", -1},
  };
  for (const Case& c : cases) {
    HeaderCase k(c.page);
    EXPECT_EQ(k.parse(), c.code) << c.page;
    EXPECT_EQ(k.con.str(), "") << c.page;
  }
}

TEST(Header, KindOfPageComesFromTheFirstLine) {
  const std::string format = "\nBestand p.txt heeft niet het juiste formaat\n";
  const std::string results =
      "\nBestand p.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
      "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n";
  // A stop can itself have code 0, so only -1 tells that none happened. "Toernooi" alone on the
  // line stops in batch mode too, with the longer message; another unknown first line stops with a
  // message in a single run but is passed over silently in batch.
  struct Case {
    std::string page;
    int batch;
    int code;  // -1: passed over without a stop
    std::string message;
  } cases[] = {
      {"Cijfermatig overzicht\n", 0, -1, ""},
      {"Cijfermatig overzicht\n", 1, -1, ""},
      {"Toernooi\nDatum : 07-02-2021\n", 0, 0, results},
      {"Toernooi\n", 1, 0, results},
      {"Toernooi jan\n", 0, 0, format},
      {"Toernooi jan\n", 1, -1, ""},
      {"", 0, 0, format},
      {"", 1, -1, ""},
      {"toernooiresultaat jan\n", 1, -1, ""},  // case-sensitive
  };
  for (const Case& c : cases) {
    HeaderCase k(c.page, c.batch);
    // A marker value, to show that a page without an accepted header leaves the caller's file name
    // untouched.
    k.run.session_file = "ongewijzigd";
    EXPECT_EQ(k.parse(), c.code) << c.page << " batch " << c.batch;
    EXPECT_EQ(k.con.str(), c.message) << c.page << " batch " << c.batch;
    if (c.code == -1) {
      EXPECT_EQ(k.session.pass_over, 1) << c.page << " batch " << c.batch;
    }
    EXPECT_EQ(k.session.partnership_counting, 0);
    EXPECT_EQ(k.run.session_file, "ongewijzigd");
  }
}

TEST(Header, FileNameNeverHoldsPathOrReservedCharacters) {
  // A hex escape takes in every hex digit that follows it, so the letters after \x7f and \x01 must
  // not be a to f; "r" and "s" end the escapes.
  const std::string name = "a.b c/d$e[f]g:h;i<j>k\\l*m?n\"o|p\tq\x7fr\x01s";
  HeaderCase k("Toernooiresultaat " + name +
               "\nDatum : 07-02-2021\nToernooi De 1/2 finale: ronde 3\n" +
               "Scorevorm Butler\nResultaat 0\n");
  ASSERT_EQ(k.parse(), -1);
  EXPECT_EQ(k.session.owner_name, name);  // the name itself keeps every character
  EXPECT_EQ(k.session.event, "De_1/2_finale: ronde 3");
  EXPECT_EQ(k.session.event_as_written, "De 1/2 finale: ronde 3");
  // Characters are replaced one for one and runs are not merged: ": " becomes "__". The event's
  // final 3 stands directly against the year, giving "320210207".
  EXPECT_EQ(k.run.session_file,
            join_path("output",
                      "De_1_2_finale__ronde_320210207_a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s.pbn"));
}

TEST(Header, LongEventAndOwnerAreKeptWhole) {
  const std::string event(300, 'E');
  const std::string name(200, 'n');
  HeaderCase k("Toernooiresultaat " + name + "\nDatum : 07-02-2021\nToernooi " + event +
               "\nScorevorm Paren\nResultaat 1\n");
  ASSERT_EQ(k.parse(), -1);
  EXPECT_EQ(k.session.event, event);
  EXPECT_EQ(k.session.owner_name, name);
  // No part is cut to a maximum: the name itself is 300 + 8 + 1 + 200 + 4 = 513 characters.
  EXPECT_EQ(k.run.session_file, join_path("output", event + "20210207_" + name + ".pbn"));
}

TEST(Header, LowerCaseSpelLineBetweenHeaderLinesIsEchoedAndSkipped) {
  HeaderCase k(
      "Evaluatie Competitieresultaten a b\nspel 4 zonder bod\nspel 5 contract 3SA\n"
      "Datum : 07-02-2021\nResultaat 50%\n");
  ASSERT_EQ(k.parse(), -1);
  // Only the text from "contract" onwards is echoed, so the first line leaves just the prefix.
  // Testing a line for significance prints, so a second test of the same line would show up here
  // as a repeated echo.
  EXPECT_EQ(k.con.str(), "stsrtsr \nstsrtsr contract 3SA\n");
}

}  // namespace
