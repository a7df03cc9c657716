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
#include "support/work_folder.h"

TEST(BoardCounting, CountsIntoThePagesPartnershipAndWritesNoFile) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  RunState run;
  run.print_pbn = true;  // left over from the previous board
  run.board_index = 1;
  Session session;
  session.owner_name = "Jansen";
  session.partner_name = "Vorige";  // the partner of the previous page
  session.scoring = Scoring::pairs;
  session.partnership_counting = true;
  Board board;
  board.outcome = Outcome::passed_out;
  test_board::set_roles(board, Seat::W);
  board.name[Seat::E] = "Pietersen";
  Facts f;
  Catalogue cat;
  Tallies tallies;

  count_board(run, session, board, f, cat, tallies);

  EXPECT_EQ(run.print_pbn, 0);
  // The first board of a page lands in the tallies of the page's own partner, and in the
  // page's digest; its file is written only when the page is done.
  ASSERT_EQ(tallies.page.list.size(), 1u);
  EXPECT_EQ(tallies.page.list[0].path, join_path("data", "Jansen_Pietersen_p.dat"));
  EXPECT_EQ(tallies.partnership_tallies()[3].count, 1.0f) << "the board is passed out";
  EXPECT_NE(tallies.page.digest, kDigestBegin);
  EXPECT_TRUE(std::filesystem::is_empty("data"));
}
