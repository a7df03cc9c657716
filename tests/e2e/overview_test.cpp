// The overview report end to end: the session overview file of a page, and the partnership
// blocks of overzicht.txt at the end of a batch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"

namespace {

// Expected texts mark every line end with '|' so that trailing spaces stay visible; the
// block's closing "\n\f\n" is added in code.
std::string zonder_streep(const std::string& tekst) {
  std::string uit;
  for (char c : tekst)
    if (c != '|') uit += c;
  return uit;
}

struct SessieGeval {
  const char* voorbeeld;
  std::vector<int> spellen;
  const char* overzicht;  // path of the session overview file
  std::string verwacht;
};

// Small pages cut from the example folder out of boards whose situations were worked out by
// hand (details_test.cpp); the player columns show the type of every count. They also hold a
// passed-out board (type 0 when our side dealt), a board not played (not in "Totaal"; no
// percentage at pairs, its IMPs at butler) and, at butler, an eight-card suit.
TEST(SessionOverview, SmallPagesByteForByte) {
  const std::vector<SessieGeval> gevallen = {
      {"zondagmiddag_20210207.txt",
       {1, 3, 7},
       "output/Zondag_middag_toernooi_A20210207_jan_b.txt",
       R"(Overzicht resultaten toernooi Zondag_middag_toernooi A|
Datum : 07-02-2021|
Totalen jan.b - mieke (paren)                      score          jan.b         mieke|
Totaal                                            3  (51.04%)|
   2 Tegenspel                                    2  (46.88%)    2  (46.88%)    0          |
   3 Rondpas                                      1  (59.38%)    0              0          |
|
Wij openen:                                        |
   6 Een in een kleur                             1  (50.00%)    1  (50.00%)    0          |
  10 1S                                           1  (50.00%)    1  (50.00%)    0          |
|
Zij bieden na opening van 1 in kleur               |
|
Zij bieden na 1sa                                  |
|
Zij openen:                                        |
  64 1SA                                          1  (43.75%)    0              1  (43.75%)|
  67 1SA (15-17)                                  1  (43.75%)    0              1  (43.75%)|
|
Wij bieden na opening van 1 in een kleur:          |
|
Wij bieden na 1SA                                  |
  84 2K                                           1  (43.75%)    0              1  (43.75%)|
|
Wij spelen:                                        |
|
Zij spelen:                                        |
 106 Deelscore                                    2  (46.88%)    2  (46.88%)    0          |
 107 Deelscore (troef)                            2  (46.88%)    2  (46.88%)    0          |
 109 Gedoubleerde deelscore                       1  (50.00%)    1  (50.00%)    0          |
 110 Gedoubleerde deelscore (down)                1  (50.00%)    1  (50.00%)    0          |
|
Overig:                                            |
)"},
      {"competitie_20210311.txt",
       {4, 8, 19},
       "output/Competitie20210311_jan_b.txt",
       R"(Overzicht competitieresultaten jan.b|
Datum : 11-03-2021|
Totalen jan.b - mieke (paren)                      score          jan.b         mieke|
Totaal                                            2  (60.72%)|
   1 Afspel                                       1  (67.86%)    0              1  (67.86%)|
   2 Tegenspel                                    1  (53.57%)    0              1  (53.57%)|
   4 Stilzit                                      1          |
|
Wij openen:                                        |
   6 Een in een kleur                             1  (53.57%)    1  (53.57%)    0          |
   7 1K                                           1  (53.57%)    1  (53.57%)    0          |
  11 1SA                                          1  (67.86%)    1  (67.86%)    0          |
  14 1SA (15-17)                                  1  (67.86%)    1  (67.86%)    0          |
|
Zij bieden na opening van 1 in kleur               |
  49 Volgbod op 1-hoogte                          1  (53.57%)    1  (53.57%)    0          |
|
Zij bieden na 1sa                                  |
  58 1SA-(2K)                                     1  (67.86%)    1  (67.86%)    0          |
|
Zij openen:                                        |
|
Wij bieden na opening van 1 in een kleur:          |
|
Wij bieden na 1SA                                  |
|
Wij spelen:                                        |
  90 Deelscore                                    1  (67.86%)    0              1  (67.86%)|
  91 Deelscore (troef)                            1  (67.86%)    0              1  (67.86%)|
|
Zij spelen:                                        |
 112 Manche                                       1  (53.57%)    0              1  (53.57%)|
 113 Manche (troef)                               1  (53.57%)    0              1  (53.57%)|
 115 Gedoubleerde manche                          1  (53.57%)    0              1  (53.57%)|
|
Overig:                                            |
)"},
      {"butler_20210216.txt",
       {1, 3, 9},
       "output/Butler_dinsdagavond20210216_anneke.txt",
       R"(Overzicht resultaten toernooi Butler_dinsdagavond|
Datum : 16-02-2021|
Totalen anneke - pdekker (butler)                      score               anneke               pdekker|
Totaal                                            2     +6 (+3.00) |
   1 Afspel                                       1     +5 (+5.00)     0                    1     +5 (+5.00) |
   2 Tegenspel                                    1     +1 (+1.00)     1     +1 (+1.00)     0                |
   4 Stilzit                                      1     +0 (+0.00) |
|
Wij openen:                                        |
   6 Een in een kleur                             1     +5 (+5.00)     0                    1     +5 (+5.00) |
   7 1K                                           1     +5 (+5.00)     0                    1     +5 (+5.00) |
  26 2S                                           1     +1 (+1.00)     1     +1 (+1.00)     0                |
  32 zwakke 2H/S - 6-krt (8-11)                   1     +1 (+1.00)     1     +1 (+1.00)     0                |
|
Zij bieden na opening van 1 in kleur               |
|
Zij bieden na 1sa                                  |
|
Zij openen:                                        |
|
Wij bieden na opening van 1 in een kleur:          |
|
Wij bieden na 1SA                                  |
|
Wij spelen:                                        |
  90 Deelscore                                    1     +5 (+5.00)     0                    1     +5 (+5.00) |
  91 Deelscore (troef)                            1     +5 (+5.00)     0                    1     +5 (+5.00) |
|
Zij spelen:                                        |
 106 Deelscore                                    1     +1 (+1.00)     1     +1 (+1.00)     0                |
 107 Deelscore (troef)                            1     +1 (+1.00)     1     +1 (+1.00)     0                |
 109 Gedoubleerde deelscore                       1     +1 (+1.00)     1     +1 (+1.00)     0                |
 111 Gedoubleerde deelscore (gehaald)             1     +1 (+1.00)     1     +1 (+1.00)     0                |
|
Overig:                                            |
 120 Wij hebben een 8-kaart  of langer            1     +5 (+5.00)     0                    1     +5 (+5.00) |
)"},
  };
  for (const SessieGeval& g : gevallen) {
    const std::string klein = pagina_met_spellen(voorbeeld(g.voorbeeld), g.spellen);
    E2eResult r = run_kaartlens({{"output/", ""}, {"data/", ""}, {"pagina.txt", klein}}, "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.files[g.overzicht], zonder_streep(g.verwacht) + "\n\f\n") << g.voorbeeld;
  }
}

const std::string kParenA = "ria_paren_toernooi.txt";    // 13 boards, all played
const std::string kParenB = "ria_paren_competitie.txt";  // 13 boards, all played
const std::string kButler = "ria_butler_toernooi.txt";   // 13 boards, all played
const std::string kKopParen =
    "Totalen ria - bert (paren)                         score          ria           bert\n";

std::map<std::string, std::string> werkmap(std::map<std::string, std::string> paginas) {
  paginas["output/"] = "";
  paginas["data/"] = "";
  return paginas;
}

TEST(PartnershipTotals, TwoPagesOfOnePairAddUpToOneBlock) {
  E2eResult r =
      run_kaartlens(werkmap({{"a.txt", fixture(kParenA)}, {"b.txt", fixture(kParenB)}}), "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string& overzicht = r.files["output/overzicht.txt"];
  EXPECT_EQ(overzicht.substr(0, overzicht.find('\n', kKopParen.size()) + 1),
            kKopParen + "Totaal                                           26  (48.88%)\n");
  EXPECT_EQ(aantal(overzicht, "\n\f\n"), 1u);
  EXPECT_EQ(r.files["data/dir.lst"], "ria_bert_p.dat\n");

  // Every row, the player columns included, equals the session block of one page that holds
  // the boards of both pages.
  const std::string samen = fixture(kParenA) + spellen_van(fixture(kParenB));
  E2eResult een = run_kaartlens(werkmap({{"a.txt", samen}}), "b\n\n");
  EXPECT_EQ(overzicht, zonder_titels(een.files["output/Maandag_paren20210301_ria.txt"]));
}

TEST(PartnershipTotals, APairIsReportedFromTheMinimumNumberOfBoards) {
  struct Geval {
    int spellen_van_b;
    size_t verwachte_blokken;
  };
  // Default minimum 24: 13 + 10 boards stay out, 13 + 11 qualify.
  for (const Geval& g : {Geval{10, 0}, Geval{11, 1}}) {
    std::vector<int> nummers;
    for (int nr = 1; nr <= g.spellen_van_b; ++nr) nummers.push_back(nr);
    E2eResult r = run_kaartlens(werkmap({{"a.txt", fixture(kParenA)},
                                         {"b.txt", pagina_met_spellen(fixture(kParenB), nummers)}}),
                                "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.files.count("output/overzicht.txt"), 1u);
    const std::string& overzicht = r.files["output/overzicht.txt"];
    EXPECT_EQ(aantal(overzicht, "\n\f\n"), g.verwachte_blokken) << g.spellen_van_b;
    if (g.verwachte_blokken == 0) {
      EXPECT_EQ(overzicht, "");
    } else {
      EXPECT_EQ(overzicht.substr(0, kKopParen.size() + 52),
                kKopParen + "Totaal                                           24 ");
    }
  }
}

TEST(PartnershipTotals, PairsAndButlerOfOnePairGiveTwoBlocks) {
  E2eResult r = run_kaartlens(werkmap({{"Init_Kaartlens.csv", instellingen_met_minimum(13)},
                                       {"a.txt", fixture(kParenA)},
                                       {"c.txt", fixture(kButler)}}),
                              "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  // One page per partnership, so each block equals that page's session block; the blocks
  // follow the sorted list of partnership files.
  EXPECT_EQ(r.files["data/dir.lst"], "ria_bert_b.dat\nria_bert_p.dat\n");
  EXPECT_EQ(r.files["output/overzicht.txt"],
            zonder_titels(r.files["output/Butler_vrijdag20210312_ria.txt"]) +
                zonder_titels(r.files["output/Maandag_paren20210301_ria.txt"]));
  const std::string& overzicht = r.files["output/overzicht.txt"];
  EXPECT_EQ(aantal(overzicht, "\n\f\n"), 2u);
  EXPECT_EQ(overzicht.substr(0, overzicht.find('\n') + 1),
            "Totalen ria - bert (butler)                            score               ria    "
            "              bert\n");
  EXPECT_NE(overzicht.find("\n\f\n" + kKopParen), std::string::npos);
}

}  // namespace
