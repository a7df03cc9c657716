/*
 * Checks how add_to_tallies spreads one counted board over three tables: the session, the
 * partnership's running tallies and the part of those that came from this page. Each test builds a
 * board with result(), adds it to fresh Tallies and compares whole entries, so a field raised by
 * mistake shows up too.
 */
#include "counting/tallies.h"

#include <gtest/gtest.h>

#include "counting/board_count.h"

namespace {

// A counted board of `score` in the given situations, with or without a partnership.
BoardResult result(CountedList counted, float score, bool partnership = true) {
  BoardResult r;
  r.counted = std::move(counted);
  r.score = score;
  // The partnership is an index into page.list, so 0 needs the entry that one_partnership() adds.
  if (partnership) r.partnership = 0;
  return r;
}

// Tallies with the page's one partnership, as load_partnership makes it.
Tallies one_partnership() {
  Tallies t;
  t.page.list.emplace_back();
  return t;
}

// Exact comparison of floats works here because the scores used, such as 56.25 and 50, add up
// without rounding.
bool equal(const Tally& a, const Tally& b) {
  return a.count == b.count && a.score_sum == b.score_sum && a.count_1 == b.count_1 &&
         a.score_sum_1 == b.score_sum_1 && a.count_2 == b.count_2 && a.score_sum_2 == b.score_sum_2;
}

}  // namespace

TEST(Tallies, EachTypeRaisesItsFieldsInSessionPartnershipAndPage) {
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
    Tallies t = one_partnership();
    // The running tally starts at 10 boards and 500 points, so two boards of 56.25 bring it to 12
    // and 612.5, while on_page holds just 2 and 112.5.
    t.page.list[0].tallies[90] = {10, 500, 0, 0, 0, 0};  // read from its file
    add_to_tallies(result({{90, g.type}}, 56.25f), t);
    add_to_tallies(result({{90, g.type}}, 56.25f), t);
    EXPECT_TRUE(equal(t.session[90], g.expect));
    EXPECT_TRUE(equal(t.page.list[0].on_page[90], g.expect));
    Tally in_file = g.expect;
    in_file.count += 10;
    in_file.score_sum += 500;
    EXPECT_TRUE(equal(t.page.list[0].tallies[90], in_file));
    EXPECT_TRUE(equal(t.session[89], Tally{}));
  }
}

TEST(Tallies, ABoardWithoutPartnershipCountsInTheSessionOnly) {
  Tallies t = one_partnership();
  add_to_tallies(result({{3, 1}}, 50, false), t);
  EXPECT_EQ(t.session[3].count_1, 1.0f);
  EXPECT_TRUE(equal(t.page.list[0].tallies[3], Tally{}));
  EXPECT_TRUE(equal(t.page.list[0].on_page[3], Tally{}));
}

TEST(Tallies, ScoresAddUpInSinglePrecision) {
  Tallies t = one_partnership();
  float expect = 0;
  for (int i = 0; i < 10; ++i) {
    add_to_tallies(result({{0, 1}}, 0.1f), t);
    // Repeats the same float additions in the same order, so the rounding matches exactly.
    expect += 0.1f;
  }
  EXPECT_EQ(t.session[0].score_sum, expect);
  EXPECT_NE(t.session[0].score_sum, 1.0f) << "a sum kept in double would round to 1";
}

TEST(Tallies, SessionInitialiseClearsOnlyTheSessionTable) {
  Tallies t = one_partnership();
  // Uses situations 0 and 122 to check that clearing reaches both ends of the table.
  add_to_tallies(result({{0, 0}, {122, 2}}, 50), t);
  clear_session_tallies(t);
  EXPECT_TRUE(equal(t.session[0], Tally{}));
  EXPECT_TRUE(equal(t.session[122], Tally{}));
  EXPECT_EQ(t.partnership_tallies()[122].count_2, 1.0f);
}
