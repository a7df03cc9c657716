#include "counting/tallies.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "counting/details_log.h"
#include "page/board.h"
#include "page/session.h"
#include "support/details_regels.h"

namespace {

struct Telbord {
  bool print_pbn = false;
  DetailsUitvoer details;
  Session sessie;
  Board spel;
  Catalogue cat;
  Tallies tal;
  std::ostringstream txt, csv;
  CountContext ctx{sessie, spel, cat, tal, details, print_pbn};

  Telbord() {
    sessie.naam_1 = "Jansen";
    sessie.naam_2 = "Pietersen";
    sessie.scoring = Scoring::paren;
    sessie.totaal_telling = true;
    spel.number = 7;
    spel.record.event = "Zomerdrive";
    spel.record.dag = "03";
    spel.record.maand = "07";
    spel.record.jaar = "2023";
    spel.iscoreMP_IMP = 56.25f;
    tal.pagina.lijst.emplace_back();  // the board's partnership, as partnership_laden makes it
  }
  void batch() {
    details.txt = &txt;
    details.csv = &csv;
  }
};

bool gelijk(const Tally& a, const Tally& b) {
  return a.count == b.count && a.score_sum == b.score_sum && a.count_1 == b.count_1 &&
         a.score_sum_1 == b.score_sum_1 && a.count_2 == b.count_2 && a.score_sum_2 == b.score_sum_2;
}

}  // namespace

TEST(Tallies, EachTypeRaisesItsFieldsInSessionAndPartnership) {
  const struct {
    int type;
    Tally verwacht;
  } gevallen[] = {
      {0, {2, 112.5f, 0, 0, 0, 0}},
      {1, {2, 112.5f, 2, 112.5f, 0, 0}},
      {2, {2, 112.5f, 0, 0, 2, 112.5f}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.type);
    Telbord t;
    f_add_stat(t.ctx, 90, g.type);
    f_add_stat(t.ctx, 90, g.type);
    EXPECT_TRUE(gelijk(t.tal.session[90], g.verwacht));
    EXPECT_TRUE(gelijk(t.tal.stat_tot()[90], g.verwacht));
    EXPECT_TRUE(gelijk(t.tal.session[89], Tally{}));
  }
}

TEST(Tallies, PartnershipTalliesOnlyWhilePartnershipCountingIsOn) {
  Telbord t;
  t.sessie.totaal_telling = false;
  f_add_stat(t.ctx, 3, 1);
  EXPECT_EQ(t.tal.session[3].count_1, 1.0f);
  EXPECT_TRUE(gelijk(t.tal.stat_tot()[3], Tally{}));
}

TEST(Tallies, ScoresAddUpInSinglePrecision) {
  Telbord t;
  t.spel.iscoreMP_IMP = 0.1f;
  float verwacht = 0;
  for (int i = 0; i < 10; ++i) {
    f_add_stat(t.ctx, 0, 1);
    verwacht += 0.1f;
  }
  EXPECT_EQ(t.tal.session[0].score_sum, verwacht);
  EXPECT_NE(t.tal.session[0].score_sum, 1.0f) << "a sum kept in double would round to 1";
}

TEST(Tallies, SessionInitialiseClearsOnlyTheSessionTable) {
  Telbord t;
  f_add_stat(t.ctx, 0, 0);
  f_add_stat(t.ctx, 122, 2);
  s0405_sessie_initialiseer(t.tal);
  EXPECT_TRUE(gelijk(t.tal.session[0], Tally{}));
  EXPECT_TRUE(gelijk(t.tal.session[122], Tally{}));
  EXPECT_EQ(t.tal.stat_tot()[122].count_2, 1.0f);
}

TEST(Tallies, DetailsLinesInCountingOrderWithoutSituationZero) {
  Telbord t;
  t.batch();
  f_add_stat(t.ctx, 0, 0);
  f_add_stat(t.ctx, 1, 1);
  f_add_stat(t.ctx, 57, 2);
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
  Telbord t;
  t.sessie.scoring = Scoring::butler;
  t.spel.number = 1234;
  t.spel.record.dag = "3";
  t.spel.record.maand = "7";
  t.spel.record.jaar = "23";
  t.spel.record.event = "Competitie";
  const std::string_view omschrijving = t.cat.stat_type[105];
  EXPECT_EQ(details_regel_txt(t.sessie, t.spel, omschrijving, 105),
            " 3- 7-  23 spel=1234  i= 105 =Niet geboden slem (12+ slagen gehaald)    - "
            "Competitie - Jansen & Pietersen - butler\n");
  EXPECT_EQ(details_regel_csv(t.sessie, t.spel, omschrijving, 105),
            "105;Niet geboden slem (12+ slagen gehaald)   ; 3- 7-  23;Competitie;1234;Jansen;"
            "Pietersen;butler;\n");
}

TEST(Tallies, SelectionSwitchMarksTheBoardAndOverviewSwitchChangesNothing) {
  Telbord t;
  t.batch();
  t.cat.sel_print[4] = false;
  f_add_stat(t.ctx, 4, 0);
  EXPECT_EQ(t.print_pbn, 0);
  EXPECT_EQ(t.tal.session[4].count, 1.0f);
  EXPECT_NE(t.txt.str(), "");
  t.cat.sel_pbn[0] = true;
  f_add_stat(t.ctx, 0, 0);
  EXPECT_EQ(t.print_pbn, 1);
}

TEST(Tallies, SingleFileRunCountsWithoutDetailsFiles) {
  Telbord t;  // fl and fc are null
  f_add_stat(t.ctx, 6, 1);
  EXPECT_EQ(t.tal.session[6].count_1, 1.0f);
}
