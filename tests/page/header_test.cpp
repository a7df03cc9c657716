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
struct KopRun {
  std::string file_in = "p.txt";
  int batch = 0;
  std::string file_out;
};

struct Kop {
  KopRun run;
  LineTable regels;
  Session sessie;
  Board spel;
  std::ostringstream con;

  explicit Kop(const std::string& pagina, int batch = 0) {
    run.batch = batch;
    lees_regels_uit_tekst(regels, pagina);
  }
  // The stop code, or -1 when the header was accepted or passed over.
  int parseer() {
    return stop_code([&] {
      parseer_header(PaginaBron{con, run.file_in, run.batch != 0}, regels, sessie, spel,
                     run.file_out);
    });
  }
};

const std::string kToernooi =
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
  Kop k(kToernooi);
  ASSERT_EQ(k.parseer(), -1);
  EXPECT_EQ(k.sessie.naam_1, "jan.b");
  EXPECT_EQ(k.sessie.soort, PageKind::toernooi);
  EXPECT_FALSE(k.sessie.skip_bestand);
  EXPECT_EQ(k.sessie.scoring, Scoring::paren);
  EXPECT_TRUE(k.sessie.totaal_telling);
  EXPECT_EQ(k.spel.record.dag, "07");
  EXPECT_EQ(k.spel.record.maand, "02");
  EXPECT_EQ(k.spel.record.jaar, "2021");
  // Only the first two blanks of the event become "_"; trailing white space goes.
  EXPECT_EQ(k.spel.record.event, "Zondag_middag_toernooi A");
  EXPECT_EQ(k.run.file_out, join_path("output", "Zondag_middag_toernooi_A20210207_jan_b.pbn"));
  EXPECT_EQ(k.regels.lnum, 8);
  EXPECT_EQ(k.con.str(), "");
}

TEST(Header, CompetitionPageTakesNameAfterSecondBlankAndScoringFromResultLine) {
  struct Case {
    std::string resultaat;
    Scoring scoring;
  } cases[] = {{"Resultaat 52,1%", Scoring::paren},
               {"Resultaat +3 IMP", Scoring::butler},
               {"Resultaat 2 IMP 55%", Scoring::paren}};
  for (const Case& c : cases) {
    Kop k("Evaluatie Competitieresultaten Jan de Vries\nDatum van 14/01/2021\n" + c.resultaat);
    ASSERT_EQ(k.parseer(), -1) << c.resultaat;
    EXPECT_EQ(k.sessie.naam_1, "Jan de Vries");
    EXPECT_EQ(k.sessie.soort, PageKind::competitie);
    EXPECT_EQ(k.sessie.scoring, c.scoring);
    EXPECT_EQ(k.spel.record.event, "Competitie");
    EXPECT_EQ(k.run.file_out, join_path("output", "Competitie20210114_Jan_de_Vries.pbn"));
    EXPECT_EQ(k.regels.lnum, 2);
  }
}

TEST(Header, ScoringFormLooksAtEightCharactersFromTheSecondWord) {
  struct Case {
    const char* regel;
    int code;
    Scoring scoring;  // a stop leaves the form a new session starts with
  } cases[] = {
      {"Scorevorm Paren", -1, Scoring::paren},
      {"Scorevorm   Parenmeesterschap", -1, Scoring::paren},
      {"Scorevorm Butler", -1, Scoring::butler},
      {"Scorevorm 1 Butler", -1, Scoring::butler},
      {"Scorevorm Viertallen", 37, Session{}.scoring},
      {"Scorevorm Teams Paren", 37, Session{}.scoring},  // "Paren" starts after the eighth
      {"Scorevorm", 37, Session{}.scoring},              // character
  };
  for (const Case& c : cases) {
    Kop k("Toernooiresultaat jan\nDatum : 07-02-2021\nToernooi X\n" + std::string(c.regel) +
          "\nResultaat 1\n");
    EXPECT_EQ(k.parseer(), c.code) << c.regel;
    EXPECT_EQ(k.sessie.scoring, c.scoring) << c.regel;
  }
}

TEST(Header, DateIsReadFromTheThirdWord) {
  struct Case {
    const char* regel;
    const char *dag, *maand, *jaar;
  } cases[] = {
      {"Datum : 07-02-2021", "07", "02", "2021"},
      {"Datum : 07/02/2021 (zondag)", "07", "02", "2021"},
      {"Datum  van \t 31-12-1999", "31", "12", "1999"},
      {"Datum\tvan 31-12-1999", "", "", ""},  // a tab does not end a word
      {"Datum : 7-2", "7-", "", ""},  // a short date gives short fields, nothing past the line
      {"Datum", "", "", ""},
  };
  for (const Case& c : cases) {
    Kop k("Evaluatie Competitieresultaten x y\n" + std::string(c.regel) + "\nResultaat 50%\n");
    ASSERT_EQ(k.parseer(), -1) << c.regel;
    EXPECT_EQ(k.spel.record.dag, c.dag) << c.regel;
    EXPECT_EQ(k.spel.record.maand, c.maand) << c.regel;
    EXPECT_EQ(k.spel.record.jaar, c.jaar) << c.regel;
  }
}

TEST(Header, EachExpectedLineIsCheckedOnceAndAMissingOneStopsWithItsCode) {
  const std::string eigenaar = "Toernooiresultaat jan\n";
  const std::string datum = "Datum : 07-02-2021\n";
  const std::string event = "Toernooi X\n";
  const std::string vorm = "Scorevorm Paren\n";
  struct Case {
    std::string pagina;
    int code;
  } cases[] = {
      {eigenaar + "Dag : 07-02-2021\n" + datum, 34},  // the wrong line is not searched past
      {eigenaar, 34},                                 // the page ends before the line
      {"Toernooiresultaat <#top>\n\n", 34},           // no significant line at all
      {eigenaar + datum + "Wedstrijd\n" + event, 35},
      {eigenaar + datum, 35},
      {eigenaar + datum + event + "Spelvorm Paren\n", 36},
      {eigenaar + datum + event, 36},
      {eigenaar + datum + event + vorm + "Uitslag\nResultaat\n", 38},
      {eigenaar + datum + event + vorm + "\n \n", 38},
      {"Evaluatie Competitieresultaten a b\n" + datum + "Uitslag\n", 38},
      {"Evaluatie Competitieresultaten a b\n" + datum + "Resultaat 12 punten\n", 39},
      {"Evaluatie Competitieresultaten a b\n" + datum + "Resultaat 55% IMP\n", -1},
  };
  for (const Case& c : cases) {
    Kop k(c.pagina);
    EXPECT_EQ(k.parseer(), c.code) << c.pagina;
    EXPECT_EQ(k.con.str(), "") << c.pagina;
  }
}

TEST(Header, KindOfPageComesFromTheFirstLine) {
  const std::string formaat = "\nBestand p.txt heeft niet het juiste formaat\n";
  const std::string uitslag =
      "\nBestand p.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
      "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n";
  struct Case {
    std::string pagina;
    int batch;
    int code;  // -1: passed over without a stop
    std::string melding;
  } cases[] = {
      {"Cijfermatig overzicht\n", 0, -1, ""},
      {"Cijfermatig overzicht\n", 1, -1, ""},
      {"Toernooi\nDatum : 07-02-2021\n", 0, 0, uitslag},
      {"Toernooi\n", 1, 0, uitslag},
      {"Toernooi jan\n", 0, 0, formaat},
      {"Toernooi jan\n", 1, -1, ""},
      {"", 0, 0, formaat},
      {"", 1, -1, ""},
      {"toernooiresultaat jan\n", 1, -1, ""},  // case-sensitive
  };
  for (const Case& c : cases) {
    Kop k(c.pagina, c.batch);
    k.run.file_out = "ongewijzigd";
    EXPECT_EQ(k.parseer(), c.code) << c.pagina << " batch " << c.batch;
    EXPECT_EQ(k.con.str(), c.melding) << c.pagina << " batch " << c.batch;
    if (c.code == -1) {
      EXPECT_EQ(k.sessie.skip_bestand, 1) << c.pagina << " batch " << c.batch;
    }
    EXPECT_EQ(k.sessie.totaal_telling, 0);
    EXPECT_EQ(k.run.file_out, "ongewijzigd");
  }
}

TEST(Header, FileNameNeverHoldsPathOrReservedCharacters) {
  const std::string naam = "a.b c/d$e[f]g:h;i<j>k\\l*m?n\"o|p\tq\x7fr\x01s";
  Kop k("Toernooiresultaat " + naam + "\nDatum : 07-02-2021\nToernooi De 1/2 finale: ronde 3\n" +
        "Scorevorm Butler\nResultaat 0\n");
  ASSERT_EQ(k.parseer(), -1);
  EXPECT_EQ(k.sessie.naam_1, naam);  // the name itself keeps every character
  EXPECT_EQ(k.spel.record.event, "De_1/2_finale: ronde 3");
  EXPECT_EQ(
      k.run.file_out,
      join_path("output", "De_1_2_finale__ronde_320210207_a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s.pbn"));
}

TEST(Header, LongEventAndOwnerAreKeptWhole) {
  const std::string event(300, 'E');
  const std::string naam(200, 'n');
  Kop k("Toernooiresultaat " + naam + "\nDatum : 07-02-2021\nToernooi " + event +
        "\nScorevorm Paren\nResultaat 1\n");
  ASSERT_EQ(k.parseer(), -1);
  EXPECT_EQ(k.spel.record.event, event);
  EXPECT_EQ(k.sessie.naam_1, naam);
  EXPECT_EQ(k.run.file_out, join_path("output", event + "20210207_" + naam + ".pbn"));
}

TEST(Header, LowerCaseSpelLineBetweenHeaderLinesIsEchoedAndSkipped) {
  Kop k(
      "Evaluatie Competitieresultaten a b\nspel 4 zonder bod\nspel 5 contract 3SA\n"
      "Datum : 07-02-2021\nResultaat 50%\n");
  ASSERT_EQ(k.parseer(), -1);
  EXPECT_EQ(k.con.str(), "stsrtsr \nstsrtsr contract 3SA\n");
}

}  // namespace
