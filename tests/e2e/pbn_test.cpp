// PBN output through the real program: the session PBN file of a page in both run modes,
// the selection file of a batch, and the files read back as well-formed PBN.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/example_game.h"
#include "support/pbn_check.h"

namespace {

// One board of a pairs page: 4H by South made, the owner Zuid at South.
const std::string kParenSpel = kKop + kVoorbeeldRest;

// The same deal on a butler page whose owner, West, sits East-West.
const std::string kButlerSpel = kKop + voorbeeld_rest_butler();

const char* const kParenPbn = "output/Zomerdrive20201105_Zuid.pbn";
const char* const kButlerPbn = "output/Zomerdrive20201105_West.pbn";

// A game of the session file as the selection file writes it: the Event tag with the date,
// and no Date tag.
std::string als_selectie(const std::string& sessie_spel) {
  return vervang(sessie_spel, "[Event \"Zomerdrive\"]\n[Date \"2020.11.05\"]\n",
                 "[Event \"Zomerdrive - 05-11-2020\"]\n");
}

void verwacht_goed_leesbaar(const E2eResult& r) {
  int pbn_bestanden = 0;
  for (const auto& [naam, inhoud] : r.files) {
    if (naam.size() < 4 || naam.substr(naam.size() - 4) != ".pbn") continue;
    ++pbn_bestanden;
    EXPECT_EQ(pbn_problemen(inhoud), std::vector<std::string>{}) << naam;
  }
  EXPECT_GT(pbn_bestanden, 0);
}

TEST(PbnOutput, SingleFileRunWritesTheExampleGames) {
  const struct {
    const char* pagina;
    const char* pbn;
    const std::string& spel;
  } gevallen[] = {
      {"zomerdrive_paren.txt", kParenPbn, kParenSpel},
      {"zomerdrive_butler.txt", kButlerPbn, kButlerSpel},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pagina);
    E2eResult r = run_kaartlens({{g.pagina, fixture(g.pagina)}}, std::string(g.pagina) + "\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(tekst_bestand(r, g.pbn), g.spel);
  }
}

TEST(PbnOutput, BatchWritesTheSameGamesAndEveryFileReadsBack) {
  std::map<std::string, std::string> paginas;
  for (const char* naam : {"zomerdrive_paren.txt", "zomerdrive_butler.txt", "toernooi_paren.txt",
                           "competitie_butler.txt", "competitie_gedoubleerd.txt"})
    paginas[naam] = fixture(naam);
  E2eResult r = run_kaartlens(paginas, "b\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(tekst_bestand(r, kParenPbn), kParenSpel);
  EXPECT_EQ(tekst_bestand(r, kButlerPbn), kButlerSpel);
  // No selection switch is on by default.
  EXPECT_EQ(r.files.count("output/selectie.pbn"), 1u);
  EXPECT_EQ(tekst_bestand(r, "output/selectie.pbn"), "");
  verwacht_goed_leesbaar(r);
}

TEST(PbnOutput, SelectionFileHoldsEverySelectedBoardOnce) {
  // Situations 1, 6, 10, 96 and 97 all count on the pairs board, 113 on the butler board;
  // none of them on the boards of toernooi_paren.txt.
  E2eResult r =
      run_kaartlens({{"Init_Kaartlens.csv", instellingen_met_selectie({1, 6, 10, 96, 97, 113})},
                     {"zomerdrive_paren.txt", fixture("zomerdrive_paren.txt")},
                     {"zomerdrive_butler.txt", fixture("zomerdrive_butler.txt")},
                     {"toernooi_paren.txt", fixture("toernooi_paren.txt")}},
                    "b\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(tekst_bestand(r, "output/selectie.pbn"),
            als_selectie(kButlerSpel) + als_selectie(kParenSpel));
  // The session files keep their own form.
  EXPECT_EQ(tekst_bestand(r, kParenPbn), kParenSpel);
  verwacht_goed_leesbaar(r);
}

TEST(PbnOutput, DoubledContractsAndTheOwnersSideWhenTheOwnerIsNotInTheDiagram) {
  // The page writes "4Hx" and "3SAxx"; the owner's name ("Jan de Vries", or another case of
  // the diagram's "jvries") stands at no seat, the owner sitting South, then West.
  const std::string verwacht =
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
  const std::string pagina = fixture("competitie_gedoubleerd.txt");
  const struct {
    std::string pagina, pbn;
  } gevallen[] = {
      {pagina, "output/Competitie20210114_Jan_de_Vries.pbn"},
      {vervang(pagina, "Jan de Vries", "Jvries"), "output/Competitie20210114_Jvries.pbn"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pbn);
    E2eResult r = run_kaartlens({{"p.txt", g.pagina}}, "p.txt\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(tekst_bestand(r, g.pbn), verwacht);
    EXPECT_EQ(pbn_problemen(verwacht), std::vector<std::string>{});
  }
}

TEST(PbnOutput, DoubledContractsStillCountAsDoubled) {
  // The Contract tag shows "X"; the analysis reads the page's "x" and "xx": 94 for our
  // doubled game, 118 for their redoubled contract.
  E2eResult r = run_kaartlens({{"p.txt", fixture("competitie_gedoubleerd.txt")}}, "b\n\n");
  const std::string staart = "- Competitie - Jan de Vries & anna - paren\n";
  EXPECT_EQ(
      tekst_bestand(r, "output/details.txt"),
      "14-01-2021 spel=   1  i=   1 =Afspel                                    " + staart +
          "14-01-2021 spel=   1  i=   6 =Een in een kleur                          " + staart +
          "14-01-2021 spel=   1  i=  10 =1S                                        " + staart +
          "14-01-2021 spel=   1  i=  94 =Gedoubleerde manche                       " + staart +
          "14-01-2021 spel=   1  i=  96 =Manche                                    " + staart +
          "14-01-2021 spel=   1  i=  97 =Manche (troef)                            " + staart +
          "14-01-2021 spel=   2  i=   2 =Tegenspel                                 " + staart +
          "14-01-2021 spel=   2  i=  59 =Een in een kleur                          " + staart +
          "14-01-2021 spel=   2  i=  62 =1H                                        " + staart +
          "14-01-2021 spel=   2  i= 112 =Manche                                    " + staart +
          "14-01-2021 spel=   2  i= 114 =Manche (SA)                               " + staart +
          "14-01-2021 spel=   2  i= 118 =Geredoubleerd contract                    " + staart);
}

}  // namespace
