// A batch run over the example folder: every page converted and announced on its own
// console line, every output file written, every PBN file readable.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/pbn_check.h"

namespace {

TEST(Examples, BatchWritesEveryOutputFile) {
  const std::vector<std::string> paginas = {"butler_20210216.txt", "competitie_20210311.txt",
                                            "zondagmiddag_20210207.txt"};
  // The folders output/ and data/ do not exist yet. The selection switches are on for
  // situations 58 and 120, which count on one hand-checked board each.
  std::string instellingen = instellingen_met_minimum(24);
  for (const std::string regel : {"\n58;x; ;", "\n120;x; ;"})
    instellingen.replace(instellingen.find(regel), regel.size(),
                         regel.substr(0, regel.size() - 2) + "x;");
  std::map<std::string, std::string> map = {{"Init_Kaartlens.csv", instellingen}};
  for (const std::string& p : paginas) map[p] = voorbeeld(p);
  E2eResult r = run_kaartlens(map, "b\n\n");

  EXPECT_EQ(r.out, menu_scherm() + "\n" +
                       "Bestand butler_20210216.txt  Butler_dinsdagavond - 16-02-2021, 16 spellen  "
                       "anneke-pdekker (butler)\n"
                       "Bestand competitie_20210311.txt  Competitie - 11-03-2021, 20 spellen  "
                       "jan.b-mieke (paren)\n"
                       "Bestand zondagmiddag_20210207.txt  Zondag_middag_toernooi A - 07-02-2021, "
                       "18 spellen  jan.b-mieke (paren)\n" +
                       batch_samenvatting(3, 54) + kAfsluiten);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);

  std::set<std::string> namen;
  for (const auto& [naam, inhoud] : r.files) namen.insert(naam);
  EXPECT_EQ(namen, (std::set<std::string>{
                       "Init_Kaartlens.csv",
                       "butler_20210216.txt",
                       "competitie_20210311.txt",
                       "zondagmiddag_20210207.txt",
                       "data/anneke_pdekker_b.dat",
                       "data/dir.lst",
                       "data/geteld.txt",
                       "data/jan.b_mieke_p.dat",
                       "output/Butler_dinsdagavond20210216_anneke.pbn",
                       "output/Butler_dinsdagavond20210216_anneke.txt",
                       "output/Competitie20210311_jan_b.pbn",
                       "output/Competitie20210311_jan_b.txt",
                       "output/Zondag_middag_toernooi_A20210207_jan_b.pbn",
                       "output/Zondag_middag_toernooi_A20210207_jan_b.txt",
                       "output/details.csv",
                       "output/details.txt",
                       "output/overzicht.html",
                       "output/overzicht.txt",
                       "output/selectie.pbn",
                   }));

  for (const auto& [naam, inhoud] : r.files) {
    if (naam.size() < 4 || naam.substr(naam.size() - 4) != ".pbn") continue;
    EXPECT_EQ(pbn_problemen(inhoud), std::vector<std::string>{}) << naam;
  }
  // One game per board in the session PBN files.
  EXPECT_EQ(aantal(r.files["output/Butler_dinsdagavond20210216_anneke.pbn"], "[Board \""), 16u);
  EXPECT_EQ(aantal(r.files["output/Competitie20210311_jan_b.pbn"], "[Board \""), 20u);
  EXPECT_EQ(aantal(r.files["output/Zondag_middag_toernooi_A20210207_jan_b.pbn"], "[Board \""), 18u);

  // The selected boards, in the order of the batch: the game begins with the Event tag.
  const std::string& selectie = r.files["output/selectie.pbn"];
  EXPECT_EQ(aantal(selectie, "[Event \""), 2u);
  const size_t butler =
      selectie.find("[Event \"Butler_dinsdagavond - 16-02-2021\"]\n[Board \"9\"]\n");
  const size_t competitie = selectie.find("[Event \"Competitie - 11-03-2021\"]\n[Board \"8\"]\n");
  EXPECT_EQ(butler, 0u);
  EXPECT_NE(competitie, std::string::npos);

  // jan.b and mieke played 38 boards, two of them not at their table; anneke's 16 boards are
  // below the default minimum of 24.
  const std::string& overzicht = r.files["output/overzicht.txt"];
  EXPECT_EQ(overzicht.substr(0, overzicht.find('\n', overzicht.find('\n') + 1) + 1),
            "Totalen jan.b - mieke (paren)                      score          jan.b         "
            "mieke\n"
            "Totaal                                           36  (47.24%)\n");
  EXPECT_EQ(aantal(overzicht, "\n\f\n"), 1u);
}

}  // namespace
