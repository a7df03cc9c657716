#include "run/board_step.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "counting/facts.h"
#include "counting/partnership_file.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"
#include "run/run_state.h"
#include "support/bestanden.h"
#include "support/board_builder.h"
#include "support/werkmap.h"

TEST(BoardCounting, LoadsCountsAndSavesThePartnershipAroundEveryBoard) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  RunState run;
  run.print_pbn = true;  // left over from the previous board
  run.spelnummer = 1;
  Session sessie;
  sessie.naam_1 = "Jansen";
  sessie.naam_2 = "Vorige";  // the partner of the previous page
  sessie.scoring = Scoring::paren;
  sessie.totaal_telling = true;
  Board spel;
  spel.afloop = Afloop::rondpas;
  testbord::zet_rollen(spel, Zetel::W);
  spel.naam[Zetel::E] = "Pietersen";
  Facts f;
  Catalogue cat;
  Tallies tal;

  s0420_spel_tellingen(run, sessie, spel, f, cat, tal);

  EXPECT_EQ(run.print_pbn, 0);
  // The first board of a page lands in the file of the page's own partner.
  EXPECT_EQ(tal.file_stat, pad("data", "Jansen_Pietersen_p.dat"));
  const std::string op_schijf = lees_bestand(tal.file_stat);
  EXPECT_EQ(op_schijf.size(), kPartnershipFileSize);
  EXPECT_EQ(op_schijf, tallies_naar_bytes(tal.stat_tot));
}
