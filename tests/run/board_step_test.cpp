#include "run/board_step.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "counting/facts.h"
#include "counting/ledger.h"
#include "counting/partnership_file.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"
#include "run/run_state.h"
#include "support/board_builder.h"
#include "support/werkmap.h"

TEST(BoardCounting, CountsIntoThePagesPartnershipAndWritesNoFile) {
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
  // The first board of a page lands in the tallies of the page's own partner, and in the
  // page's digest; its file is written only when the page is done.
  ASSERT_EQ(tal.pagina.lijst.size(), 1u);
  EXPECT_EQ(tal.pagina.lijst[0].pad, join_path("data", "Jansen_Pietersen_p.dat"));
  EXPECT_EQ(tal.stat_tot()[3].count, 1.0f) << "the board is passed out";
  EXPECT_NE(tal.pagina.digest, kDigestBegin);
  EXPECT_TRUE(std::filesystem::is_empty("data"));
}
