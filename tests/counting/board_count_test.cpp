#include "counting/board_count.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "counting/catalogue.h"
#include "counting/ledger.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"
#include "support/board_builder.h"
#include "support/work_folder.h"

namespace {

Session jansen() {
  Session s;
  s.owner_name = "Jansen";
  s.partner_name = "Pietersen";
  s.scoring = Scoring::pairs;
  s.partnership_counting = true;
  return s;
}

// A passed-out board with the owner at West: it counts in "Totaal" (0) and "Rondpas" (3), the
// owner making the fourth pass.
Board passed_out() {
  Board b;
  b.outcome = Outcome::passed_out;
  test_board::set_roles(b, Seat::W);
  b.score_value = 50;
  return b;
}

}  // namespace

TEST(BoardCounting, CountsIntoThePagesPartnershipAndWritesNoFile) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  Board board = passed_out();
  Facts f;
  Catalogue cat;
  Tallies tallies;

  const BoardResult r = count_board(board, jansen(), f, cat, tallies);

  // The board lands in the tallies of the page's partnership and in the page's digest; its
  // file is written only when the page is done.
  ASSERT_EQ(r.partnership, std::optional<std::size_t>(0));
  ASSERT_EQ(tallies.page.list.size(), 1u);
  EXPECT_EQ(tallies.page.list[0].path, join_path("data", "Jansen_Pietersen_p.dat"));
  EXPECT_EQ(r.counted, (CountedList{{0, 0}, {3, 1}}));
  EXPECT_EQ(tallies.page.list[0].tallies[3].count, 1.0f);
  EXPECT_EQ(tallies.session[3].count, 1.0f);
  EXPECT_EQ(r.score, 50.0f);
  EXPECT_NE(tallies.page.digest, kDigestBegin);
  EXPECT_TRUE(std::filesystem::is_empty("data"));
}

TEST(BoardCounting, WithoutPartnershipCountingOnlyTheSessionCounts) {
  Board board = passed_out();
  Session session = jansen();
  session.partnership_counting = false;
  Facts f;
  Catalogue cat;
  Tallies tallies;
  const BoardResult r = count_board(board, session, f, cat, tallies);
  EXPECT_FALSE(r.partnership);
  EXPECT_TRUE(tallies.page.list.empty());
  EXPECT_EQ(tallies.page.digest, kDigestBegin);
  EXPECT_EQ(tallies.session[3].count, 1.0f);
}

TEST(BoardCounting, SelectionSwitchMarksTheBoardAndOverviewSwitchChangesNothing) {
  Session session = jansen();
  session.partnership_counting = false;
  Catalogue cat;
  cat.shown[3] = false;
  Facts f;
  Tallies tallies;
  Board board = passed_out();
  EXPECT_FALSE(count_board(board, session, f, cat, tallies).to_selection);
  EXPECT_EQ(tallies.session[3].count, 1.0f);
  cat.to_selection[3] = true;
  board = passed_out();
  EXPECT_TRUE(count_board(board, session, f, cat, tallies).to_selection);
  cat.to_selection[3] = false;
  cat.to_selection[90] = true;  // a situation the board does not count in
  board = passed_out();
  EXPECT_FALSE(count_board(board, session, f, cat, tallies).to_selection);
}
