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
  run.print_pbn = 1;  // left over from the previous board
  run.spelnummer = 1;
  Session sessie;
  sessie.naam_1 = "Jansen";
  sessie.naam_2 = "Vorige";  // the partner of the previous page
  sessie.paren = 1;
  sessie.totaal_telling = 1;
  Board spel;
  spel.rondpas = 1;
  testbord::zet_rollen(spel, 3);
  spel.naam[1] = "Pietersen";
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
