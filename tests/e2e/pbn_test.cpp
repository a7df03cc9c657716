// PBN output through the real program: the session PBN file of a page in both run modes,
// the selection file of a batch, and the files read back as well-formed PBN.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/example_game.h"
#include "support/pbn_check.h"

namespace {

// One board of a pairs page: 4H by South made, the owner Zuid at South.
const std::string kPairsBoard = kHeader + kExampleRest;

// The same deal on a butler page whose owner, West, sits East-West.
const std::string kButlerBoard = kHeader + example_rest_butler();

const char* const kPairsPbn = "output/Zomerdrive20201105_Zuid.pbn";
const char* const kButlerPbn = "output/Zomerdrive20201105_West.pbn";

// A game of the session file as the selection file writes it: the Event tag with the date,
// and no Date tag.
std::string as_selection(const std::string& session_board) {
  return replace(session_board, "[Event \"Zomerdrive\"]\n[Date \"2020.11.05\"]\n",
                 "[Event \"Zomerdrive - 05-11-2020\"]\n");
}

void expect_readable(const E2eResult& r) {
  int pbn_files = 0;
  for (const auto& [name, content] : r.files) {
    if (name.size() < 4 || name.substr(name.size() - 4) != ".pbn") continue;
    ++pbn_files;
    EXPECT_EQ(pbn_problems(content), std::vector<std::string>{}) << name;
  }
  EXPECT_GT(pbn_files, 0);
}

TEST(PbnOutput, SingleFileRunWritesTheExampleGames) {
  const struct {
    const char* page;
    const char* pbn;
    const std::string& board;
  } cases[] = {
      {"zomerdrive_paren.txt", kPairsPbn, kPairsBoard},
      {"zomerdrive_butler.txt", kButlerPbn, kButlerBoard},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.page);
    E2eResult r = run_kaartlens({{g.page, fixture(g.page)}}, std::string(g.page) + "\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(text_file(r, g.pbn), g.board);
  }
}

TEST(PbnOutput, BatchWritesTheSameGamesAndEveryFileReadsBack) {
  std::map<std::string, std::string> pages;
  for (const char* name : {"zomerdrive_paren.txt", "zomerdrive_butler.txt", "toernooi_paren.txt",
                           "competitie_butler.txt", "competitie_gedoubleerd.txt"})
    pages[name] = fixture(name);
  E2eResult r = run_kaartlens(pages, "b\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(text_file(r, kPairsPbn), kPairsBoard);
  EXPECT_EQ(text_file(r, kButlerPbn), kButlerBoard);
  // No selection switch is on by default.
  EXPECT_EQ(r.files.count("output/selectie.pbn"), 1u);
  EXPECT_EQ(text_file(r, "output/selectie.pbn"), "");
  expect_readable(r);
}

TEST(PbnOutput, SelectionFileHoldsEverySelectedBoardOnce) {
  // Situations 1, 6, 10, 96 and 97 all count on the pairs board, 113 on the butler board;
  // none of them on the boards of toernooi_paren.txt.
  E2eResult r =
      run_kaartlens({{"Init_Kaartlens.csv", settings_with_selection({1, 6, 10, 96, 97, 113})},
                     {"zomerdrive_paren.txt", fixture("zomerdrive_paren.txt")},
                     {"zomerdrive_butler.txt", fixture("zomerdrive_butler.txt")},
                     {"toernooi_paren.txt", fixture("toernooi_paren.txt")}},
                    "b\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(text_file(r, "output/selectie.pbn"),
            as_selection(kButlerBoard) + as_selection(kPairsBoard));
  // The session files keep their own form.
  EXPECT_EQ(text_file(r, kPairsPbn), kPairsBoard);
  expect_readable(r);
}

TEST(PbnOutput, DoubledContractsAndTheOwnersSideWhenTheOwnerIsNotInTheDiagram) {
  // The page writes "4Hx" and "3SAxx"; the owner's name ("Jan de Vries", or another case of
  // the diagram's "jvries") stands at no seat, the owner sitting South, then West.
  const std::string expect =
      "[Event \"Competitie\"]\n"
      "[Date \"2021.01.14\"]\n"
      "[Board \"1\"]\n"
      "[North \"anna\"]\n"
      "[East \"klaas\"]\n"
      "[South \"jvries\"]\n"
      "[West \"kees\"]\n"
      "[Dealer \"N\"]\n"
      "[Vulnerable \"-\"]\n"
      "[Deal \"N:AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32\"]\n"
      "[Scoring \"MP\"]\n"
      "[Declarer \"S\"]\n"
      "[Contract \"4HX\"]\n"
      "[Result \"9\"]\n"
      "{Score NZ = 20.00%}\n"
      "[Score \"-100\"]\n"
      "[Auction \"N\"]\n"
      "1S pass 2H\n"
      "pass 3H pass 4H\n"
      "X pass pass pass \n"
      "[Play \"W\"]\n"
      "CQ C4 C7 CA  \n"
      "H3 H4  -  -  \n"
      "\n"
      "\n"
      "[Board \"2\"]\n"
      "[North \"kees\"]\n"
      "[East \"anna\"]\n"
      "[South \"klaas\"]\n"
      "[West \"jvries\"]\n"
      "[Dealer \"E\"]\n"
      "[Vulnerable \"NS\"]\n"
      "[Deal \"N:AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32\"]\n"
      "[Scoring \"MP\"]\n"
      "[Declarer \"N\"]\n"
      "[Contract \"3NTXX\"]\n"
      "[Result \"10\"]\n"
      "{Score OW = 5.00%}\n"
      "[Score \"1000\"]\n"
      "[Auction \"E\"]\n"
      "pass 1H pass\n"
      "2NT pass 3NT X\n"
      "XX pass pass pass \n"
      "[Play \"E\"]\n"
      "DA D2 D5 D7  \n"
      "DK D3 D6 D8  \n"
      "\n"
      "\n";
  const std::string page = fixture("competitie_gedoubleerd.txt");
  const struct {
    std::string page, pbn;
  } cases[] = {
      {page, "output/Competitie20210114_Jan_de_Vries.pbn"},
      {replace(page, "Jan de Vries", "Jvries"), "output/Competitie20210114_Jvries.pbn"},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.pbn);
    E2eResult r = run_kaartlens({{"p.txt", g.page}}, "p.txt\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(text_file(r, g.pbn), expect);
    EXPECT_EQ(pbn_problems(expect), std::vector<std::string>{});
  }
}

TEST(PbnOutput, DoubledContractsStillCountAsDoubled) {
  // The Contract tag shows "X"; the analysis reads the page's "x" and "xx": 94 for our
  // doubled game, 118 for their redoubled contract.
  E2eResult r = run_kaartlens({{"p.txt", fixture("competitie_gedoubleerd.txt")}}, "b\n\n");
  const std::string tail = "- Competitie - Jan de Vries & anna - paren\n";
  EXPECT_EQ(text_file(r, "output/details.txt"),
            "14-01-2021 spel=   1  i=   1 =Afspel                                    " + tail +
                "14-01-2021 spel=   1  i=   6 =Een in een kleur                          " + tail +
                "14-01-2021 spel=   1  i=  10 =1S                                        " + tail +
                "14-01-2021 spel=   1  i=  94 =Gedoubleerde manche                       " + tail +
                "14-01-2021 spel=   1  i=  96 =Manche                                    " + tail +
                "14-01-2021 spel=   1  i=  97 =Manche (troef)                            " + tail +
                "14-01-2021 spel=   2  i=   2 =Tegenspel                                 " + tail +
                "14-01-2021 spel=   2  i=  59 =Een in een kleur                          " + tail +
                "14-01-2021 spel=   2  i=  62 =1H                                        " + tail +
                "14-01-2021 spel=   2  i= 112 =Manche                                    " + tail +
                "14-01-2021 spel=   2  i= 114 =Manche (SA)                               " + tail +
                "14-01-2021 spel=   2  i= 118 =Geredoubleerd contract                    " + tail);
}

}  // namespace
