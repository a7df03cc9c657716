// A batch run over the example folder: every page converted and announced on its own
// console line, every output file written, every PBN file readable.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/pbn_check.h"

namespace {

TEST(Examples, BatchWritesEveryOutputFile) {
  const std::vector<std::string> pages = {"butler_20210216.txt", "competitie_20210311.txt",
                                          "zondagmiddag_20210207.txt"};
  // The folders output/ and data/ do not exist yet. The selection switches are on for
  // situations 58 and 120, which count on one hand-checked board each.
  std::string settings = settings_with_minimum(24);
  for (const std::string line : {"\n58;x; ;", "\n120;x; ;"})
    settings.replace(settings.find(line), line.size(), line.substr(0, line.size() - 2) + "x;");
  std::map<std::string, std::string> folder = {{"Init_Kaartlens.csv", settings}};
  for (const std::string& p : pages) folder[p] = example(p);
  E2eResult r = run_kaartlens(folder, "b\n\n");

  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "Bestand butler_20210216.txt  Butler_dinsdagavond - 16-02-2021, 16 spellen  "
                       "anneke-pdekker (butler)\n"
                       "Bestand competitie_20210311.txt  Competitie - 11-03-2021, 20 spellen  "
                       "jan.b-mieke (paren)\n"
                       "Bestand zondagmiddag_20210207.txt  Zondag_middag_toernooi A - 07-02-2021, "
                       "18 spellen  jan.b-mieke (paren)\n" +
                       batch_summary(3, 54) + kClose);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);

  std::set<std::string> names;
  for (const auto& [name, content] : r.files) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{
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

  for (const auto& [name, content] : r.files) {
    if (name.size() < 4 || name.substr(name.size() - 4) != ".pbn") continue;
    EXPECT_EQ(pbn_problems(content), std::vector<std::string>{}) << name;
  }
  // One game per board in the session PBN files.
  EXPECT_EQ(count(r.files["output/Butler_dinsdagavond20210216_anneke.pbn"], "[Board \""), 16u);
  EXPECT_EQ(count(r.files["output/Competitie20210311_jan_b.pbn"], "[Board \""), 20u);
  EXPECT_EQ(count(r.files["output/Zondag_middag_toernooi_A20210207_jan_b.pbn"], "[Board \""), 18u);

  // The selected boards, in the order of the batch: the game begins with the Event tag.
  const std::string& selection = r.files["output/selectie.pbn"];
  EXPECT_EQ(count(selection, "[Event \""), 2u);
  const size_t butler =
      selection.find("[Event \"Butler_dinsdagavond - 16-02-2021\"]\n[Board \"9\"]\n");
  const size_t competition = selection.find("[Event \"Competitie - 11-03-2021\"]\n[Board \"8\"]\n");
  EXPECT_EQ(butler, 0u);
  EXPECT_NE(competition, std::string::npos);

  // jan.b and mieke played 38 boards, two of them not at their table; anneke's 16 boards are
  // below the default minimum of 24.
  const std::string& overview = r.files["output/overzicht.txt"];
  EXPECT_EQ(overview.substr(0, overview.find('\n', overview.find('\n') + 1) + 1),
            "Totalen jan.b - mieke (paren)                      score          jan.b         "
            "mieke\n"
            "Totaal                                           36  (47.24%)\n");
  EXPECT_EQ(count(overview, "\n\f\n"), 1u);
}

}  // namespace
