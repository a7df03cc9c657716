#include "reports/overview.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "page/board.h"
#include "page/session.h"

namespace {

Session paren_sessie(std::string naam_1 = "Jan", std::string naam_2 = "Piet") {
  Session s;
  s.naam_1 = std::move(naam_1);
  s.naam_2 = std::move(naam_2);
  s.scoring = Scoring::paren;
  return s;
}

Session butler_sessie(std::string naam_1 = "Jan", std::string naam_2 = "Piet") {
  Session s = paren_sessie(std::move(naam_1), std::move(naam_2));
  s.scoring = Scoring::butler;
  return s;
}

Catalogue catalogus(int minimum_situatie) {
  Catalogue cat;
  cat.sel_print.fill(true);
  cat.minimum_situatie = minimum_situatie;
  return cat;
}

std::string opgevuld(std::string s, std::size_t breedte) {
  if (s.size() < breedte) s.append(breedte - s.size(), ' ');
  return s;
}

// An empty line and the heading padded to 51, as every block shows at each group start.
std::string kop(const char* tekst) {
  return "\n" + opgevuld(tekst, 51) + "\n";
}

std::string cel(const Session& sessie, int index, float som, float aantal) {
  std::ostringstream uit;
  print_aant_perc(uit, index, som, aantal, sessie);
  return uit.str();
}

}  // namespace

TEST(OverviewCell, CountAndScoreByScoringForm) {
  struct Geval {
    bool paren;
    int index;
    float som, aantal;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {true, 33, 262.5f, 5, "    5  (52.50%)"},
      {true, 1, 300.0f, 3, "    3 (100.00%)"},  // exactly 100 fills the 9 characters
      {true, 7, 0.0f, 0, "    0          "},
      {true, 4, 150.0f, 3, "    3          "},   // Stilzit has no percentage at pairs
      {true, 8, 100.35f, 6, "    6  (16.73%)"},  // float division (double would give 16.72)
      {true, 9, 25000000.0f, 100000, "100000 (250.00%)"},  // widths are minimums
      {false, 33, 12.5f, 5, "    5    +12 (+2.50) "},
      {false, 33, -3.0f, 3, "    3     -3 (-1.00) "},
      {false, 33, 15.5f, 2, "    2    +16 (+7.75) "},
      {false, 90, -0.4f, 1, "    1     -0 (-0.40) "},
      {false, 4, 6.0f, 2, "    2     +6 (+3.00) "},  // Stilzit shows its IMPs at butler
      {false, 7, 0.0f, 0, "    0                "},
      {false, 90, 1234567.0f, 1, "    1 +1234567 (+1234567.00)"},
  };
  for (const Geval& g : gevallen) {
    Session sessie = g.paren ? paren_sessie() : butler_sessie();
    EXPECT_EQ(cel(sessie, g.index, g.som, g.aantal), g.verwacht)
        << (g.paren ? "paren " : "butler ") << g.index << " " << g.som << "/" << g.aantal;
  }
}

TEST(OverviewBlock, HeaderLinesPadNamesAndNeverShrink) {
  struct Geval {
    Session sessie;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {paren_sessie(),
       "Totalen Jan - Piet (paren)                         score          Jan           Piet\n"},
      {butler_sessie(),
       "Totalen Jan - Piet (butler)                            score               "
       "Jan                  Piet\n"},
      // 29 characters of names fill the pairs line to 51 exactly; 30 push "score" along.
      {paren_sessie("Bartholomeus-Vandenberghe", "Anna"),
       "Totalen Bartholomeus-Vandenberghe - Anna (paren)   score          "
       "Bartholomeus-VandenbergheAnna\n"},
      {paren_sessie("Bartholomeus-Vandenberghe", "Annie"),
       "Totalen Bartholomeus-Vandenberghe - Annie (paren)   score          "
       "Bartholomeus-VandenbergheAnnie\n"},
      {butler_sessie("Bartholomeus-Vandenberghe", "Anna de Wit"),
       "Totalen Bartholomeus-Vandenberghe - Anna de Wit (butler) score               "
       "Bartholomeus-VandenbergheAnna de Wit\n"},
      {paren_sessie("Jan", ""),
       "Totalen Jan -  (paren)                             score          Jan           \n"},
  };
  Catalogue cat = catalogus(1);
  TallyTable leeg{};
  for (const Geval& g : gevallen) {
    std::ostringstream uit;
    s0650_print_overzicht(uit, leeg, cat, g.sessie);
    const std::string tekst = uit.str();
    EXPECT_EQ(tekst.substr(0, tekst.find('\n') + 1), g.verwacht);
  }
}

TEST(OverviewBlock, PairsBlockWithTheMuiderbergRow) {
  Catalogue cat = catalogus(1);
  TallyTable table{};
  table[0] = {26, 1300, 0, 0, 0, 0};
  table[4] = {1, 0, 0, 0, 0, 0};
  table[33] = {5, 262.5f, 3, 180, 2, 82.5f};
  table[40] = {1, 45, 1, 45, 0, 0};  // overview switch off: not shown
  table[91] = {1, 70, 0, 0, 0, 0};   // neither player: both player cells still shown
  cat.sel_print[40] = false;
  std::ostringstream uit;
  s0650_print_overzicht(uit, table, cat, paren_sessie());

  const std::string verwacht =
      "Totalen Jan - Piet (paren)                         score          Jan           Piet\n" +
      opgevuld("Totaal", 46) + "   26  (50.00%)\n" + "   4 " + opgevuld("Stilzit", 41) +
      "    1          \n" + kop("Wij openen:") + "  33 " + opgevuld("Muiderberg (0-11)", 41) +
      "    5  (52.50%)    3  (60.00%)    2  (41.25%)\n" +
      kop("Zij bieden na opening van 1 in kleur") + kop("Zij bieden na 1sa") + kop("Zij openen:") +
      kop("Wij bieden na opening van 1 in een kleur:") + kop("Wij bieden na 1SA") +
      kop("Wij spelen:") + "  91 " + opgevuld("Deelscore (troef)", 41) +
      "    1  (70.00%)    0              0          \n" + kop("Zij spelen:") + kop("Overig:") +
      "\n\f\n";
  EXPECT_EQ(uit.str(), verwacht);
}

TEST(OverviewBlock, ButlerBlockWithTheMuiderbergRow) {
  Catalogue cat = catalogus(1);
  TallyTable table{};
  table[0] = {5, -0.4f, 0, 0, 0, 0};
  table[4] = {2, 6, 0, 0, 0, 0};
  table[33] = {5, 12.5f, 3, -3, 2, 15.5f};
  std::ostringstream uit;
  s0650_print_overzicht(uit, table, cat, butler_sessie());

  const std::string verwacht =
      "Totalen Jan - Piet (butler)                            score               Jan          "
      "        Piet\n" +
      opgevuld("Totaal", 46) + "    5     -0 (-0.08) \n" + "   4 " + opgevuld("Stilzit", 41) +
      "    2     +6 (+3.00) \n" + kop("Wij openen:") + "  33 " + opgevuld("Muiderberg (0-11)", 41) +
      "    5    +12 (+2.50)     3     -3 (-1.00)     2    +16 (+7.75) \n" +
      kop("Zij bieden na opening van 1 in kleur") + kop("Zij bieden na 1sa") + kop("Zij openen:") +
      kop("Wij bieden na opening van 1 in een kleur:") + kop("Wij bieden na 1SA") +
      kop("Wij spelen:") + kop("Zij spelen:") + kop("Overig:") + "\n\f\n";
  EXPECT_EQ(uit.str(), verwacht);
}

TEST(OverviewBlock, TotalStilzitAndArbitrageRowsHaveNoPlayerCells) {
  // Every row holds counts for both players, so a row that wrongly shows player cells, or
  // one that wrongly lacks them, changes the block. Situations 0 to 5 stand before the first
  // group heading: each block is its header line, the one row and the headings.
  const Tally paren = {4, 200, 3, 180, 1, 20};
  const Tally butler = {4, 6, 3, -3, 1, 9};
  const std::string paren_totaal = "    4  (50.00%)";
  const std::string paren_spelers = "    3  (60.00%)    1  (20.00%)";
  const std::string butler_totaal = "    4     +6 (+1.50) ";
  const std::string butler_spelers = "    3     -3 (-1.00)     1     +9 (+9.00) ";
  struct Geval {
    bool paren;
    int n;
    std::string rij;
  };
  const Geval gevallen[] = {
      {true, 0, opgevuld("Totaal", 46) + paren_totaal + "\n"},
      {true, 1, "   1 " + opgevuld("Afspel", 41) + paren_totaal + paren_spelers + "\n"},
      {true, 2, "   2 " + opgevuld("Tegenspel", 41) + paren_totaal + paren_spelers + "\n"},
      {true, 3, "   3 " + opgevuld("Rondpas", 41) + paren_totaal + paren_spelers + "\n"},
      {true, 4, "   4 " + opgevuld("Stilzit", 41) + "    4          \n"},  // no percentage
      {true, 5, "   5 " + opgevuld("Arbitrage", 41) + paren_totaal + "\n"},
      {false, 0, opgevuld("Totaal", 46) + butler_totaal + "\n"},
      {false, 1, "   1 " + opgevuld("Afspel", 41) + butler_totaal + butler_spelers + "\n"},
      {false, 2, "   2 " + opgevuld("Tegenspel", 41) + butler_totaal + butler_spelers + "\n"},
      {false, 3, "   3 " + opgevuld("Rondpas", 41) + butler_totaal + butler_spelers + "\n"},
      {false, 4, "   4 " + opgevuld("Stilzit", 41) + butler_totaal + "\n"},
      {false, 5, "   5 " + opgevuld("Arbitrage", 41) + butler_totaal + "\n"},
  };
  const std::string koppen = kop("Wij openen:") + kop("Zij bieden na opening van 1 in kleur") +
                             kop("Zij bieden na 1sa") + kop("Zij openen:") +
                             kop("Wij bieden na opening van 1 in een kleur:") +
                             kop("Wij bieden na 1SA") + kop("Wij spelen:") + kop("Zij spelen:") +
                             kop("Overig:") + "\n\f\n";
  for (const Geval& g : gevallen) {
    Catalogue cat = catalogus(1);
    cat.sel_print.fill(false);
    cat.sel_print[static_cast<std::size_t>(g.n)] = true;
    TallyTable table{};
    table[static_cast<std::size_t>(g.n)] = g.paren ? paren : butler;
    const Session sessie = g.paren ? paren_sessie() : butler_sessie();
    std::ostringstream uit;
    s0650_print_overzicht(uit, table, cat, sessie);
    const std::string tekst = uit.str();
    const std::string kopregel = tekst.substr(0, tekst.find('\n') + 1);
    EXPECT_EQ(tekst, kopregel + g.rij + koppen) << (g.paren ? "paren " : "butler ") << g.n;
  }
}

TEST(OverviewBlock, MinimumSituatieFiltersRowsByCount) {
  TallyTable table{};
  table[0] = {2, 100, 0, 0, 0, 0};
  table[7] = {2, 110, 2, 110, 0, 0};
  Catalogue cat = catalogus(0);
  cat.sel_print.fill(false);
  for (int n : {0, 7, 8}) cat.sel_print[static_cast<std::size_t>(n)] = true;

  const std::string koppen_na_wij_openen =
      kop("Zij bieden na opening van 1 in kleur") + kop("Zij bieden na 1sa") + kop("Zij openen:") +
      kop("Wij bieden na opening van 1 in een kleur:") + kop("Wij bieden na 1SA") +
      kop("Wij spelen:") + kop("Zij spelen:") + kop("Overig:") + "\n\f\n";
  const std::string kopregel =
      "Totalen Jan - Piet (paren)                         score          Jan           Piet\n";
  const std::string rij_0 = opgevuld("Totaal", 46) + "    2  (50.00%)\n";
  const std::string rij_7 =
      "   7 " + opgevuld("1K", 41) + "    2  (55.00%)    2  (55.00%)    0          \n";
  const std::string rij_8 =
      "   8 " + opgevuld("1R", 41) + "    0              0              0          \n";

  struct Geval {
    int minimum;
    std::string verwacht;
  };
  const Geval gevallen[] = {
      // 0 shows every switched-on situation, also those that never counted.
      {0, kopregel + rij_0 + kop("Wij openen:") + rij_7 + rij_8 + koppen_na_wij_openen},
      {2, kopregel + rij_0 + kop("Wij openen:") + rij_7 + koppen_na_wij_openen},
      {3, kopregel + kop("Wij openen:") + koppen_na_wij_openen},
  };
  for (const Geval& g : gevallen) {
    cat.minimum_situatie = g.minimum;
    std::ostringstream uit;
    s0650_print_overzicht(uit, table, cat, paren_sessie());
    EXPECT_EQ(uit.str(), g.verwacht) << "minimum_situatie " << g.minimum;
  }
}

TEST(SessionOverviewFile, TitleAndDateLines) {
  Board spel;
  spel.record.event = "Voorjaarsdrive";
  spel.record.jaar = "2024";
  spel.record.maand = "03";
  spel.record.dag = "5";

  Session competitie = paren_sessie();
  competitie.soort = PageKind::competitie;
  Session toernooi = paren_sessie();
  toernooi.soort = PageKind::toernooi;

  std::ostringstream c, t;
  schrijf_sessie_kop(c, competitie, spel);
  schrijf_sessie_kop(t, toernooi, spel);
  EXPECT_EQ(c.str(), "Overzicht competitieresultaten Jan\nDatum :  5-03-2024\n");
  EXPECT_EQ(t.str(), "Overzicht resultaten toernooi Voorjaarsdrive\nDatum :  5-03-2024\n");
}
