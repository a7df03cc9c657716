// A single-file run: one page converted, its two session files named in the end messages.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/platform.h"

namespace {

TEST(SingleFile, ConvertsThePageAndNamesBothSessionFiles) {
  const std::string pagina = fixture("toernooi_paren.txt");
  const std::string naam = "Zondag_middag_toernooi_A20210207_jan_b";
  // The typed name is lower-cased before it is opened; the run also ends at end of input.
  for (const char* invoer : {"Toernooi_Paren.TXT\n\n", "toernooi_paren.txt"}) {
    E2eResult r =
        run_kaartlens({{"output/", ""}, {"data/", ""}, {"toernooi_paren.txt", pagina}}, invoer);
    EXPECT_EQ(r.out, menu_scherm() + "\n" + "\n\nBestand geconverteerd - 2 spellen.\n" +
                         "\nIn de folder output: \n" + "- Bestand " +
                         gedrukt_pad("output", naam + ".pbn") + " met spellen in PBN formaat.\n" +
                         "- Bestand " + gedrukt_pad("output", naam + ".txt") +
                         " met een overzicht frequentie en scores van bijzonderheden.\n\n\n" +
                         kAfsluiten)
        << "input [" << invoer << "]";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.files.count("output/" + naam + ".pbn"), 1u);
    EXPECT_EQ(r.files.count("output/" + naam + ".txt"), 1u);
    // The batch-wide files belong to batch runs only.
    EXPECT_EQ(r.files.count("output/details.csv"), 0u);
    EXPECT_EQ(r.files.count("output/selectie.pbn"), 0u);
  }
}

TEST(SingleFile, PassedOverPageIsReportedAsNotConverted) {
  E2eResult r = run_kaartlens(
      {{"output/", ""}, {"data/", ""}, {"cijfers.txt", "Cijfermatig overzicht van de club\n"}},
      "cijfers.txt\n\n");
  EXPECT_EQ(r.out, menu_scherm() + "\n" +
                       "\n\nBestand cijfers.txt niet geconverteerd: geen pagina met een "
                       "persoonlijk resultaat.\n" +
                       kAfsluiten);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  for (const auto& [naam, inhoud] : r.files) EXPECT_NE(naam.substr(0, 7), "output/") << naam;
}

}  // namespace
