// Trace mode end to end: the hidden "t" command runs a batch that prints every board's
// analysis and counted situations on the console and waits for Enter after each board.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/paths.h"
#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"

namespace {

const std::string kHeadings =
    "\n"
    "                                                    aantal\n"
    "   nr omschrijving                              sessie     totaal\n";
const std::string kPause = "\nEnter om door te gaan....";

// Two one-board pages of the same partnership: a passed-out board with four calls, then a
// played board with five calls. On the second page the partnership count of "Totaal" also
// holds the first page's board, the session count does not.
TEST(Trace, ShowsEveryBoardAndItsSituationsAndWaitsAfterEach) {
  const std::string butler = example("butler_20210216.txt");
  const std::map<std::string, std::string> folder = {{"output/", ""},
                                                     {"data/", ""},
                                                     {"a.txt", page_with_boards(butler, {2})},
                                                     {"b.txt", page_with_boards(butler, {4})}};
  const std::string pbn = join_path("output", "Butler_dinsdagavond20210216_anneke.pbn");

  E2eResult r = run_kaartlens(folder, "t\n\n\n\n");
  EXPECT_EQ(
      r.out,
      menu_screen() + "\n" +
          // Dealer East (lho) starts four passes; the opener shown is the seat the analysis
          // leaves for a board without opening, and there is no declarer.
          "\nfile_out=" + pbn + ", board=2, anneke - pdekker - butler\n" +
          "rondpas=1, stilzit=0, arbitrage=0\n"
          "speler_1=N (8 hcp), speler_2=S (11 hcp), rho=W (10 p), lho=E (11 p)\n"
          "dealer=E (lho), kwetsbaarheid=w \n"
          "openaar=N (speler_1 - anneke), opening= (8 p)\n"
          "Aantal biedingen=4\n"
          "bod[1]=pas  bod[2]=pas  bod[3]=pas  bod[4]=pas  \n"
          "leider=- (speler_2 - pdekker) \n"
          "Zij spelen  (0 slagen), speelsoort=-, uitkomst=\n"
          "Resultaat '' (0 slagen) =, score=-1.00\n" +
          kHeadings +
          "   0 Totaal                                        1          1\n"
          "   3 Rondpas                                       1          1\n" +
          kPause + "Bestand a.txt  Butler_dinsdagavond - 16-02-2021, 1 spellen  anneke-pdekker " +
          "(butler)\n" +
          // anneke opens 2S in second seat with six spades and 6 points, both sides
          // vulnerable, and goes one down; the lead listed second is the two of diamonds.
          "\nfile_out=" + pbn + ", board=4, anneke - pdekker - butler\n" +
          "rondpas=0, stilzit=0, arbitrage=0\n"
          "speler_1=N (6 hcp), speler_2=S (7 hcp), rho=W (10 p), lho=E (17 p)\n"
          "dealer=W (rho), kwetsbaarheid=a \n"
          "openaar=N (speler_1 - anneke), opening=2S (6 p)\n"
          "Aantal biedingen=5\n"
          "bod[1]=pas  bod[2]=2S  bod[3]=pas  bod[4]=pas  \n"
          "bod[5]=pas  \n"
          "leider=N (speler_1 - anneke) \n"
          "Wij spelen 2S (8 slagen), speelsoort=S, uitkomst=D2\n"
          "Resultaat '-1' (7 slagen) =-100, score=-5.00\n" +
          kHeadings +
          "   0 Totaal                                        1          2\n"
          "   1 Afspel                                        1          1\n"
          "  26 2S                                            1          1\n"
          "  31 zwakke 2H/S - 6-krt (0-7) overig              1          1\n"
          "  90 Deelscore                                     1          1\n"
          "  91 Deelscore (troef)                             1          1\n" +
          kPause + "Bestand b.txt  Butler_dinsdagavond - 16-02-2021, 1 spellen  anneke-pdekker " +
          "(butler)\n" + batch_summary(2, 2, false, 24) + kClose);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);

  // The trace writes nothing to files: a plain batch leaves the same files.
  E2eResult without = run_kaartlens(folder, "b\n\n");
  EXPECT_EQ(r.files, without.files);
}

// A passed-out board on which partner (South) holds seven spades and the owner (North) seven
// hearts: situation 119 counts twice, and each of its lines shows the count after that call.
TEST(Trace, ASituationCountedTwiceShowsEachCallsCount) {
  const std::string butler = example("butler_20210216.txt");
  const std::string diagram =
      "O/NZ                Z - pdekker\n"
      "                    S AHVBT98 \n"
      "                    H 3 \n"
      "                    D 87 \n"
      "O - frits           C H43               W - dirk\n"
      "S 765                                   S 43\n"
      "H 765                                   H 42\n"
      "D AHV9                                  D BT642\n"
      "C VT9               N - anneke          C 8765\n"
      "                    S 2 \n"
      "                    H AHVBT98 \n"
      "                    D 53 \n"
      "                    C AB2 \n";
  std::string page = page_with_boards(butler, {2});
  const std::size_t begin = page.find("O/NZ                Z - pdekker\n");
  const std::size_t end = page.find("\nBieding\n", begin);
  ASSERT_NE(begin, std::string::npos);
  page.replace(begin, end - begin, diagram);

  E2eResult r = run_kaartlens({{"a.txt", page}}, "t\n\n\n");
  EXPECT_NE(r.out.find("   0 Totaal                                        1          1\n"
                       "   3 Rondpas                                       1          1\n"
                       " 119 Wij hebben een 7-kaart                        1          1\n"
                       " 119 Wij hebben een 7-kaart                        2          2\n" +
                       kPause),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.status, 0);
}

}  // namespace
