// A single-file run: one page converted, its two session files named in the end messages.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/platform.h"

namespace {

TEST(SingleFile, ConvertsThePageAndNamesBothSessionFiles) {
  const std::string page = fixture("toernooi_paren.txt");
  const std::string name = "Zondag_middag_toernooi_A20210207_jan_b";
  // The typed name is lower-cased before it is opened; the run also ends at end of input.
  for (const char* input : {"Toernooi_Paren.TXT\n\n", "toernooi_paren.txt"}) {
    E2eResult r =
        run_kaartlens({{"output/", ""}, {"data/", ""}, {"toernooi_paren.txt", page}}, input);
    EXPECT_EQ(r.out, menu_screen() + "\n" + "\n\nBestand geconverteerd - 2 spellen.\n" +
                         "\nIn de folder output: \n" + "- Bestand " +
                         printed_path("output", name + ".pbn") + " met spellen in PBN formaat.\n" +
                         "- Bestand " + printed_path("output", name + ".txt") +
                         " met een overzicht frequentie en scores van bijzonderheden.\n\n\n" +
                         kClose)
        << "input [" << input << "]";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.files.count("output/" + name + ".pbn"), 1u);
    EXPECT_EQ(r.files.count("output/" + name + ".txt"), 1u);
    // The batch-wide files belong to batch runs only.
    EXPECT_EQ(r.files.count("output/details.csv"), 0u);
    EXPECT_EQ(r.files.count("output/selectie.pbn"), 0u);
  }
}

TEST(SingleFile, PassedOverPageIsReportedAsNotConverted) {
  E2eResult r = run_kaartlens(
      {{"output/", ""}, {"data/", ""}, {"cijfers.txt", "Cijfermatig overzicht van de club\n"}},
      "cijfers.txt\n\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "\n\nBestand cijfers.txt niet geconverteerd: geen pagina met een "
                       "persoonlijk resultaat.\n" +
                       kClose);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  for (const auto& [name, content] : r.files) EXPECT_NE(name.substr(0, 7), "output/") << name;
}

}  // namespace
