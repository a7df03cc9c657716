#include "counting/tallies.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "counting/details_log.h"
#include "page/board.h"
#include "page/session.h"
#include "support/details_lines.h"

namespace {

struct CountBoard {
  bool print_pbn = false;
  DetailsOutput details;
  Session session;
  Board board;
  Catalogue cat;
  Tallies tallies;
  std::ostringstream txt, csv;
  CountContext ctx{session, board, cat, tallies, details, print_pbn};

  CountBoard() {
    session.owner_name = "Jansen";
    session.partner_name = "Pietersen";
    session.scoring = Scoring::pairs;
    session.partnership_counting = true;
    board.number = 7;
    board.record.event = "Zomerdrive";
    board.record.day = "03";
    board.record.month = "07";
    board.record.year = "2023";
    board.score_value = 56.25f;
    tallies.page.list.emplace_back();  // the board's partnership, as load_partnership makes it
  }
  void batch() {
    details.txt = &txt;
    details.csv = &csv;
  }
};

bool equal(const Tally& a, const Tally& b) {
  return a.count == b.count && a.score_sum == b.score_sum && a.count_1 == b.count_1 &&
         a.score_sum_1 == b.score_sum_1 && a.count_2 == b.count_2 && a.score_sum_2 == b.score_sum_2;
}

}  // namespace

TEST(Tallies, EachTypeRaisesItsFieldsInSessionAndPartnership) {
  const struct {
    int type;
    Tally expect;
  } cases[] = {
      {0, {2, 112.5f, 0, 0, 0, 0}},
      {1, {2, 112.5f, 2, 112.5f, 0, 0}},
      {2, {2, 112.5f, 0, 0, 2, 112.5f}},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.type);
    CountBoard t;
    add_situation(t.ctx, 90, g.type);
    add_situation(t.ctx, 90, g.type);
    EXPECT_TRUE(equal(t.tallies.session[90], g.expect));
    EXPECT_TRUE(equal(t.tallies.partnership_tallies()[90], g.expect));
    EXPECT_TRUE(equal(t.tallies.session[89], Tally{}));
  }
}

TEST(Tallies, PartnershipTalliesOnlyWhilePartnershipCountingIsOn) {
  CountBoard t;
  t.session.partnership_counting = false;
  add_situation(t.ctx, 3, 1);
  EXPECT_EQ(t.tallies.session[3].count_1, 1.0f);
  EXPECT_TRUE(equal(t.tallies.partnership_tallies()[3], Tally{}));
}

TEST(Tallies, ScoresAddUpInSinglePrecision) {
  CountBoard t;
  t.board.score_value = 0.1f;
  float expect = 0;
  for (int i = 0; i < 10; ++i) {
    add_situation(t.ctx, 0, 1);
    expect += 0.1f;
  }
  EXPECT_EQ(t.tallies.session[0].score_sum, expect);
  EXPECT_NE(t.tallies.session[0].score_sum, 1.0f) << "a sum kept in double would round to 1";
}

TEST(Tallies, SessionInitialiseClearsOnlyTheSessionTable) {
  CountBoard t;
  add_situation(t.ctx, 0, 0);
  add_situation(t.ctx, 122, 2);
  clear_session_tallies(t.tallies);
  EXPECT_TRUE(equal(t.tallies.session[0], Tally{}));
  EXPECT_TRUE(equal(t.tallies.session[122], Tally{}));
  EXPECT_EQ(t.tallies.partnership_tallies()[122].count_2, 1.0f);
}

TEST(Tallies, DetailsLinesInCountingOrderWithoutSituationZero) {
  CountBoard t;
  t.batch();
  add_situation(t.ctx, 0, 0);
  add_situation(t.ctx, 1, 1);
  add_situation(t.ctx, 57, 2);
  EXPECT_EQ(t.txt.str(),
            "03-07-2023 spel=   7  i=   1 =Afspel                                    - Zomerdrive "
            "- Jansen & Pietersen - paren\n"
            "03-07-2023 spel=   7  i=  57 =Na volgbod biedt Ah 2 kleur boven opening - "
            "Zomerdrive - Jansen & Pietersen - paren\n");
  EXPECT_EQ(t.csv.str(),
            "1;Afspel                                   ;03-07-2023;Zomerdrive;7;Jansen;Pietersen;"
            "paren;\n"
            "57;Na volgbod biedt Ah 2 kleur boven opening;03-07-2023;Zomerdrive;7;Jansen;"
            "Pietersen;paren;\n");
}

TEST(Tallies, DetailsLinesOfAButlerPageWithShortFields) {
  CountBoard t;
  t.session.scoring = Scoring::butler;
  t.board.number = 1234;
  t.board.record.day = "3";
  t.board.record.month = "7";
  t.board.record.year = "23";
  t.board.record.event = "Competitie";
  const std::string_view description = t.cat.padded_description[105];
  EXPECT_EQ(details_line_txt(t.session, t.board, description, 105),
            " 3- 7-  23 spel=1234  i= 105 =Niet geboden slem (12+ slagen gehaald)    - "
            "Competitie - Jansen & Pietersen - butler\n");
  EXPECT_EQ(details_line_csv(t.session, t.board, description, 105),
            "105;Niet geboden slem (12+ slagen gehaald)   ; 3- 7-  23;Competitie;1234;Jansen;"
            "Pietersen;butler;\n");
}

TEST(Tallies, SelectionSwitchMarksTheBoardAndOverviewSwitchChangesNothing) {
  CountBoard t;
  t.batch();
  t.cat.shown[4] = false;
  add_situation(t.ctx, 4, 0);
  EXPECT_EQ(t.print_pbn, 0);
  EXPECT_EQ(t.tallies.session[4].count, 1.0f);
  EXPECT_NE(t.txt.str(), "");
  t.cat.to_selection[0] = true;
  add_situation(t.ctx, 0, 0);
  EXPECT_EQ(t.print_pbn, 1);
}

TEST(Tallies, SingleFileRunCountsWithoutDetailsFiles) {
  CountBoard t;  // fl and fc are null
  add_situation(t.ctx, 6, 1);
  EXPECT_EQ(t.tallies.session[6].count_1, 1.0f);
}
