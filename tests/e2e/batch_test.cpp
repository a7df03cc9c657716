// A batch run over the working folder: the page list, passed-over pages, the console line of
// every converted page, the session files and the summary.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"

namespace {

const std::string kDetailsKop = "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";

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
  EXPECT_EQ(r.out, menu_scherm() + "\n" +
                       "Bestand b_leeg.txt  Lentedrive - 21-03-2021, 0 spellen  Piet Pieters- "
                       "(butler)\n"
                       "Bestand competitie_butler.txt  Competitie - 14-01-2021, 1 spellen  Jan "
                       "de Vries-anna (butler)\n" +
                       batch_samenvatting(2, 1) + kAfsluiten);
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
  EXPECT_EQ(r.files["output/details.csv"].substr(0, kDetailsKop.size()), kDetailsKop);
}

TEST(Batch, OneConvertedPageUsesTheSingularSummary) {
  E2eResult r = run_kaartlens(
      {{"output/", ""},
       {"data/", ""},
       {"zomer.txt",
        "Evaluatie Competitieresultaten Jan de Vries\nDatum : 01-07-2021\nResultaat 52,1%\n"}},
      "\n");
  EXPECT_EQ(r.out, menu_scherm() + "\n" +
                       "Bestand zomer.txt  Competitie - 01-07-2021, 0 spellen  Jan de Vries- "
                       "(paren)\n" +
                       batch_samenvatting(1, 0) + kAfsluiten);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
