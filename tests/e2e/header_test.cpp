// A page of the wrong kind or with a malformed header stops the program with its code.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/platform.h"

namespace {

const std::string kToernooiKop =
    "Toernooiresultaat jan.b\nDatum : 07-02-2021\nToernooi Zondag middag toernooi A\n";

E2eResult verwerk_pagina(const std::string& pagina, const std::string& invoer) {
  return run_kaartlens({{"output/", ""}, {"data/", ""}, {"p.txt", pagina}}, invoer);
}

TEST(HeaderStop, EachMalformedHeaderLineStopsWithItsCode) {
  struct Case {
    int code;
    std::string pagina;
    std::string waar;  // the location line
  } cases[] = {
      {34, "Toernooiresultaat jan.b\nDag : 07-02-2021\n",
       " - Bestand p.txt, regel 2: hier hoort de regel met de datum (Datum : dd-mm-jjjj)\n"},
      {35, "Toernooiresultaat jan.b\nDatum : 07-02-2021\nWedstrijd Zondag\n",
       " - Bestand p.txt, regel 3: hier hoort de regel met de naam van het toernooi (Toernooi "
       "...)\n"},
      {36, kToernooiKop + "Spelvorm Paren\n",
       " - Bestand p.txt, regel 4: hier hoort de regel met de scorevorm (Scorevorm ...)\n"},
      {37, kToernooiKop + "Scorevorm Viertallen\nResultaat 50%\n",
       " - Bestand p.txt, regel 4: de scorevorm hoort Paren of Butler te zijn\n"},
      {38, kToernooiKop + "Scorevorm Paren\nUitslag 50%\n",
       " - Bestand p.txt, regel 5: hier hoort de regel met het resultaat (Resultaat ...)\n"},
      // The page ends before the line.
      {38, kToernooiKop + "Scorevorm Paren\n",
       " - Bestand p.txt, regel 4: de pagina houdt op voor de regel met het resultaat\n"},
      {39, "Evaluatie Competitieresultaten Jan de Vries\nDatum van 14-01-2021\nResultaat 12\n",
       " - Bestand p.txt, regel 3: het resultaat hoort in procenten (%) of in IMP te staan\n"},
  };
  for (const Case& c : cases) {
    // With and without the Enter that the closing wait may read.
    for (const char* invoer : {"p.txt\n", "p.txt\n\n"}) {
      E2eResult r = verwerk_pagina(c.pagina, invoer);
      EXPECT_EQ(r.out, menu_scherm() + "\n" + fout_einde(c.code)) << c.pagina;
      EXPECT_EQ(r.err, c.waar);
      EXPECT_EQ(r.status, kFoutStatus);
    }
  }
}

TEST(HeaderStop, SessionFileThatCannotBeCreatedStopsWith40) {
  // "output" is a file, so nothing can be created inside it.
  E2eResult r = run_kaartlens({{"output", "geen map"},
                               {"data/", ""},
                               {"p.txt", kToernooiKop + "Scorevorm Paren\nResultaat 50%\n"}},
                              "p.txt\n");
  EXPECT_EQ(r.out, menu_scherm() + "\n" + fout_einde(40));
  EXPECT_EQ(r.err, " - Uitvoer bestand kan niet worden geopened.\n - Bestand " +
                       gedrukt_pad("output", "Zondag_middag_toernooi_A20210207_jan_b.pbn") +
                       ": de map output ontbreekt\n");
  EXPECT_EQ(r.status, kFoutStatus);
}

TEST(HeaderStop, WrongKindOfPageInASingleFileRun) {
  const std::string formaat = "\nBestand p.txt heeft niet het juiste formaat\n";
  const std::string uitslag =
      " - Bestand p.txt, regel 1: dit is de uitslag van het hele toernooi, niet je persoonlijk "
      "resultaat\n";
  const std::string soort =
      " - Bestand p.txt, regel 1: de eerste regel hoort met Toernooiresultaat of Evaluatie "
      "Competitieresultaten te beginnen\n";
  struct Case {
    std::string pagina, melding, waar;
  } cases[] = {
      {"Toernooi\nDatum : 07-02-2021\n",
       "\nBestand p.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
       "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n",
       uitslag},
      {"Toernooi jan\nDatum : 07-02-2021\n", formaat, soort},  // not the whole-event page
      {"Persoonlijk resultaat\n", formaat, soort},
      {"", formaat, soort},  // an empty page has an empty first line
  };
  for (const Case& c : cases) {
    E2eResult r = verwerk_pagina(c.pagina, "p.txt\n");
    EXPECT_EQ(r.out, menu_scherm() + "\n" + c.melding + fout_einde(0)) << c.pagina;
    EXPECT_EQ(r.err, c.waar);
    EXPECT_EQ(r.status, kFoutStatus);
  }
}

TEST(HeaderStop, WholeEventPageStopsABatchToo) {
  E2eResult r = run_kaartlens({{"output/", ""},
                               {"data/", ""},
                               {"a.txt", "Cijfermatig overzicht\n"},
                               {"b.txt", "Toernooi\n"}},
                              "b\n");
  EXPECT_EQ(r.out, menu_scherm() + "\n" +
                       "\nBestand b.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
                       "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n" +
                       fout_einde(0));
  EXPECT_EQ(r.err,
            " - Bestand b.txt, regel 1: dit is de uitslag van het hele toernooi, niet je "
            "persoonlijk resultaat\n");
  EXPECT_EQ(r.status, kFoutStatus);
}

}  // namespace
