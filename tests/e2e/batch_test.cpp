// A batch run over the working folder: the page list, passed-over pages, the console line of
// every converted page, the session files and the summary.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>

#include "support/e2e_harness.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

const std::string kDetailsHeader =
    "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";

TEST(Batch, ConvertsEveryPageOfAKnownKindAndPassesOverTheRest) {
  std::map<std::string, std::string> files = {
      {"output/", ""},
      {"data/oud_paar_p.dat", std::string(3168, '\0')},  // left by an earlier batch
      {"competitie_butler.txt", fixture("competitie_butler.txt")},
      {"b_leeg.txt",
       "Toernooiresultaat Piet Pieters\r\nDatum : 21-03-2021\r\nToernooi Lentedrive\r\n"
       "Scorevorm Butler\r\nResultaat +4 IMP\r\n"},
      {"c.txt", "Cijfermatig overzicht\n"},
      {"d.txt", "Toernooi jan\n"},
      {"leeg.txt", ""},
      {"Notities.TXT", "Boodschappen\n"},
      {"readme.md", "geen pagina\n"},
  };
  E2eResult r = run_kaartlens(files, "b\n\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "Bestand b_leeg.txt  Lentedrive - 21-03-2021, 0 spellen  Piet Pieters- "
                       "(butler)\n"
                       "Bestand competitie_butler.txt  Competitie - 14-01-2021, 1 spellen  Jan "
                       "de Vries-anna (butler)\n" +
                       batch_summary(2, 1, false, 24) + kClose);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // The page list is replaced at the end by the list of partnership files.
  EXPECT_EQ(r.files["data/dir.lst"], "Jan de Vries_anna_b.dat\n");
  EXPECT_EQ(r.files.count("data/oud_paar_p.dat"), 0u);
  // A page without boards still gets an empty session PBN file and its overview file.
  EXPECT_EQ(r.files["output/Lentedrive20210321_Piet_Pieters.pbn"], "");
  EXPECT_EQ(r.files.count("output/Lentedrive20210321_Piet_Pieters.txt"), 1u);
  EXPECT_EQ(r.files.count("output/Competitie20210114_Jan_de_Vries.pbn"), 1u);
  EXPECT_EQ(r.files.count("output/Competitie20210114_Jan_de_Vries.txt"), 1u);
  EXPECT_EQ(r.files["output/details.csv"].substr(0, kDetailsHeader.size()), kDetailsHeader);
}

TEST(Batch, OneConvertedPageUsesTheSingularSummary) {
  E2eResult r = run_kaartlens(
      {{"output/", ""},
       {"data/", ""},
       {"zomer.txt",
        "Evaluatie Competitieresultaten Jan de Vries\nDatum : 01-07-2021\nResultaat 52,1%\n"}},
      "\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "Bestand zomer.txt  Competitie - 01-07-2021, 0 spellen  Jan de Vries- "
                       "(paren)\n" +
                       batch_summary(1, 0) + kClose);
  EXPECT_EQ(r.status, 0);
}

// A file passed over that looks like a page (a board marker line: "Spel ", a number, later a
// "(") is named on standard error where the batch passes it; other files stay silent.
TEST(Batch, PassedOverFileThatLooksLikeAPageIsNamed) {
  const std::string page = fixture("toernooi_paren.txt");
  const std::string without_header = page.substr(page.find("\n") + 1);
  E2eResult r = run_kaartlens({{"output/", ""},
                               {"data/", ""},
                               {"a_notitie.txt", "Spel 3 bieden we anders\nBoodschappen (melk)\n"},
                               {"b_gekopieerd.txt", "Mijn resultaten\n" + without_header},
                               {"c_cijfers.txt", "Cijfermatig overzicht\nSpel 12 (N/Niemand)\n"},
                               {"d_pagina.txt", page},
                               {"e_half.txt", utf16_file(page, true) + "x"}},
                              "b\n\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "Bestand d_pagina.txt  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  "
                       "jan.b-piet (paren)\n" +
                       batch_summary(1, 2, false, 24) + kClose);
  EXPECT_EQ(r.err,
            "Bestand b_gekopieerd.txt overgeslagen: geen pagina met een persoonlijk resultaat.\n"
            "Bestand c_cijfers.txt overgeslagen: geen pagina met een persoonlijk resultaat.\n"
            "Bestand e_half.txt overgeslagen: geen pagina met een persoonlijk resultaat.\n");
  EXPECT_EQ(r.status, 0);
}

// The batch-wide reports of an earlier run go before the first page: a batch that stops
// leaves none that looks current. The details logs are put in place at the batch's end only:
// a batch that stops leaves the earlier one whole, and no part of its own.
TEST(Batch, StoppedBatchLeavesNoReportOfAnEarlierRun) {
  const std::string broken = replace(fixture("toernooi_paren.txt"), "Score 25,00%", "Score25,00%");
  E2eResult r = run_kaartlens({{"output/overzicht.txt", "oud overzicht\n"},
                               {"output/overzicht.html", "<html>oud</html>\n"},
                               {"output/details.txt", "oude details\n"},
                               {"data/", ""},
                               {"p.txt", broken}},
                              "b\n\n");
  EXPECT_EQ(r.status, kErrorStatus);
  EXPECT_EQ(r.out.substr(r.out.size() - error_tail(29).size()), error_tail(29));
  EXPECT_EQ(r.files.count("output/overzicht.txt"), 0u);
  EXPECT_EQ(r.files.count("output/overzicht.html"), 0u);
  EXPECT_EQ(r.files.count("output/overzicht.html.tmp"), 0u);
  EXPECT_EQ(r.bytes.at("output/details.txt"), "oude details\n");
  EXPECT_EQ(r.files.count("output/details.txt.tmp"), 0u);
  EXPECT_EQ(r.files.count("output/details.csv"), 0u);
}

// The same for dubbeldummy.csv: the analysis file of an earlier batch stays whole.
TEST(Batch, StoppedBatchKeepsTheEarlierDoubleDummyFile) {
  ScopedEnvironment on("KAARTLENS_DD", "1");
  const std::string broken = replace(fixture("toernooi_paren.txt"), "Score 25,00%", "Score25,00%");
  E2eResult r = run_kaartlens(
      {{"output/dubbeldummy.csv", "oude analyse\n"}, {"data/", ""}, {"p.txt", broken}}, "b\n\n");
  EXPECT_EQ(r.status, kErrorStatus);
  EXPECT_EQ(r.bytes.at("output/dubbeldummy.csv"), "oude analyse\n");
  EXPECT_EQ(r.files.count("output/dubbeldummy.csv.tmp"), 0u);
}

#ifndef _WIN32
// A page that the batch lists but cannot read stops with 9, as in a single-file run, and says
// why. /proc/self/mem is a file every process can open and none can read from its start.
TEST(Batch, PageThatCannotBeReadStopsWith9AndItsReason) {
  for (const char* input : {"b\n\n", "a.txt\n\n"}) {
    SCOPED_TRACE(input);
    WorkFolder w;
    w.write("output/");
    w.write("data/");
    w.write("b.txt", fixture("toernooi_paren.txt"));
    w.link("a.txt", "/proc/self/mem");
    const E2eResult r = start_program(w, input);
    EXPECT_EQ(r.out, menu_screen() + "\n" + error_tail(9));
    EXPECT_EQ(r.err, " - Kan invoer bestand niet openen\n - Bestand a.txt: " +
                         std::generic_category().message(EIO) + "\n");
    EXPECT_EQ(r.status, kErrorStatus);
  }
}
#endif

}  // namespace
