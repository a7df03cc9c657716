// A page of the wrong kind or with a malformed header stops the program with its code.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/platform.h"

namespace {

const std::string kTournamentHeader =
    "Toernooiresultaat jan.b\nDatum : 07-02-2021\nToernooi Zondag middag toernooi A\n";

// The page is stored as p.txt, so the input has to choose that name. Both folders are there
// beforehand, which leaves the page as the only reason to stop.
E2eResult process_page(const std::string& page, const std::string& input) {
  return run_kaartlens({{"output/", ""}, {"data/", ""}, {"p.txt", page}}, input);
}

TEST(HeaderStop, EachMalformedHeaderLineStopsWithItsCode) {
  struct Case {
    int code;
    std::string page;
    std::string where;  // the location line
  } cases[] = {
      {34, "Toernooiresultaat jan.b\nDag : 07-02-2021\n",
       " - Bestand p.txt, regel 2: hier hoort de regel met de datum (Datum : dd-mm-jjjj)\n"},
      {35, "Toernooiresultaat jan.b\nDatum : 07-02-2021\nWedstrijd Zondag\n",
       " - Bestand p.txt, regel 3: hier hoort de regel met de naam van het toernooi (Toernooi "
       "...)\n"},
      {36, kTournamentHeader + "Spelvorm Paren\n",
       " - Bestand p.txt, regel 4: hier hoort de regel met de scorevorm (Scorevorm ...)\n"},
      {37, kTournamentHeader + "Scorevorm Viertallen\nResultaat 50%\n",
       " - Bestand p.txt, regel 4: de scorevorm hoort Paren of Butler te zijn\n"},
      {38, kTournamentHeader + "Scorevorm Paren\nUitslag 50%\n",
       " - Bestand p.txt, regel 5: hier hoort de regel met het resultaat (Resultaat ...)\n"},
      // The page ends before the line.
      {38, kTournamentHeader + "Scorevorm Paren\n",
       " - Bestand p.txt, regel 4: de pagina houdt op voor de regel met het resultaat\n"},
      {39, "Evaluatie Competitieresultaten Jan de Vries\nDatum van 14-01-2021\nResultaat 12\n",
       " - Bestand p.txt, regel 3: het resultaat hoort in procenten (%) of in IMP te staan\n"},
  };
  for (const Case& c : cases) {
    // With and without the Enter that the closing wait may read.
    for (const char* input : {"p.txt\n", "p.txt\n\n"}) {
      E2eResult r = process_page(c.page, input);
      // The whole output is compared, so a stop in the header may print nothing between the menu
      // and the error tail.
      EXPECT_EQ(r.out, menu_screen() + "\n" + error_tail(c.code)) << c.page;
      EXPECT_EQ(r.err, c.where);
      EXPECT_EQ(r.status, kErrorStatus);
    }
  }
}

// The header is valid down to the result line, so the run gets as far as opening its session file,
// which it first creates under a name ending in .tmp.
TEST(HeaderStop, SessionFileThatCannotBeCreatedStopsWith40) {
  // "output" is a file, so nothing can be created inside it.
  E2eResult r = run_kaartlens({{"output", "geen map"},
                               {"data/", ""},
                               {"p.txt", kTournamentHeader + "Scorevorm Paren\nResultaat 50%\n"}},
                              "p.txt\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" + error_tail(40));
  EXPECT_EQ(r.err, " - Uitvoer bestand kan niet worden geopened.\n - Bestand " +
                       printed_path("output", "Zondag_middag_toernooi_A20210207_jan_b.pbn.tmp") +
                       ": de map output ontbreekt\n");
  EXPECT_EQ(r.status, kErrorStatus);
}

// Only a first line that is exactly "Toernooi" gets the hint about the whole-event page; "Toernooi
// jan" gets the plain message. Each of these stops has code 0 in its tail, yet the exit status is
// still kErrorStatus.
TEST(HeaderStop, WrongKindOfPageInASingleFileRun) {
  const std::string format = "\nBestand p.txt heeft niet het juiste formaat\n";
  const std::string results =
      " - Bestand p.txt, regel 1: dit is de uitslag van het hele toernooi, niet je persoonlijk "
      "resultaat\n";
  const std::string kind =
      " - Bestand p.txt, regel 1: de eerste regel hoort met Toernooiresultaat of Evaluatie "
      "Competitieresultaten te beginnen\n";
  struct Case {
    std::string page, message, where;
  } cases[] = {
      {"Toernooi\nDatum : 07-02-2021\n",
       "\nBestand p.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
       "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n",
       results},
      {"Toernooi jan\nDatum : 07-02-2021\n", format, kind},  // not the whole-event page
      {"Persoonlijk resultaat\n", format, kind},
      {"", format, kind},  // an empty page has an empty first line
  };
  for (const Case& c : cases) {
    E2eResult r = process_page(c.page, "p.txt\n");
    EXPECT_EQ(r.out, menu_screen() + "\n" + c.message + error_tail(0)) << c.page;
    EXPECT_EQ(r.err, c.where);
    EXPECT_EQ(r.status, kErrorStatus);
  }
}

// In a batch, a.txt with its unknown first line is mentioned on neither stream, whereas a
// single-file run stops on such a page. Only b.txt may end the run.
TEST(HeaderStop, WholeEventPageStopsABatchToo) {
  E2eResult r = run_kaartlens({{"output/", ""},
                               {"data/", ""},
                               {"a.txt", "Cijfermatig overzicht\n"},
                               {"b.txt", "Toernooi\n"}},
                              "b\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "\nBestand b.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
                       "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n" +
                       error_tail(0));
  EXPECT_EQ(r.err,
            " - Bestand b.txt, regel 1: dit is de uitslag van het hele toernooi, niet je "
            "persoonlijk resultaat\n");
  EXPECT_EQ(r.status, kErrorStatus);
}

}  // namespace
