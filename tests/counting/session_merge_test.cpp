#include "counting/session_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/session.h"

namespace {

// A record of the partnership a_b_p.dat for the page `page` of the session `event` on the 7th,
// with the boards `numbers`: the deal of each given by its number plus `deal_shift`, the score
// `score` on every board but those in `changed`, which score 60.
struct Page {
  std::vector<int> numbers;
  int deal_shift = 0;
  float score = 50.0f;
  std::vector<int> changed = {};
  std::string event = "Zondag middag toernooi \xc3\x84";
  std::int64_t saved = 0;
};

PageRecord record_of(const Page& p, const std::string& name = "p.txt") {
  PageRecord r;
  r.partnership = "a_b_p.dat";
  r.page = name;
  Session session;
  session.event = p.event;
  session.day = "07";
  for (int n : p.numbers) {
    Board board;
    board.number = n;
    board.hand[0][0] = std::to_string(n + p.deal_shift);
    bool changed = false;
    for (int c : p.changed) changed = changed || c == n;
    const float score = changed ? 60.0f : p.score;
    board.owner_score_text = std::to_string(score);
    add_to_record(r, session, board, {{0, 0}, {90, 1}}, score);
  }
  for (LedgerBoard& b : r.boards) b.saved = p.saved;
  return r;
}

std::vector<int> numbers_of(const PageRecord& r) {
  std::vector<int> out;
  for (const LedgerBoard& b : r.boards) out.push_back(b.number);
  return out;
}

std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

// The contents after merging `pages` one after the other, as the commits do.
LedgerContents merged(const std::vector<Page>& pages) {
  LedgerContents c;
  for (std::size_t i = 0; i < pages.size(); ++i)
    apply_merge(c, merge_page(c, record_of(pages[i], "p" + std::to_string(i) + ".txt")));
  return c;
}

std::vector<const PageRecord*> standing(const LedgerContents& c) {
  std::vector<const PageRecord*> out;
  for (const PageRecord& r : c.records)
    if (r.stands) out.push_back(&r);
  return out;
}

}  // namespace

TEST(SessionMerge, APageMergesIntoItsSessionBoardByBoard) {
  const Page whole{range(1, 18)};
  const struct {
    const char* what;
    std::vector<Page> earlier;
    Page page;
    bool same, changed;
    std::vector<int> boards;  // of the session's record afterwards
  } cases[] = {
      {"a copy", {whole}, whole, true, false, range(1, 18)},
      {"a part of it, as counted",
       {whole},
       {range(2, 3)},
       true,
       false,
       [] {
         std::vector<int> b{2, 3, 1};
         for (int n = 4; n <= 18; ++n) b.push_back(n);
         return b;
       }()},
      {"a part of it with a score corrected",
       {whole},
       {range(1, 9), 0, 50.0f, {4}},
       true,
       true,
       range(1, 18)},
      {"two parts that overlap",
       {{range(1, 12)}},
       {range(7, 18)},
       true,
       true,
       [] {
         std::vector<int> b = range(7, 18);
         for (int n = 1; n <= 6; ++n) b.push_back(n);
         return b;
       }()},
      {"boards added", {{range(1, 9)}}, whole, true, true, range(1, 18)},
      {"the same numbers, other deals", {whole}, {range(1, 18), 100}, false, true, range(1, 18)},
      {"no board in common", {{range(1, 9)}}, {range(10, 18)}, false, true, range(10, 18)},
      {"one board shared", {{range(1, 4)}}, {range(4, 8)}, true, true, {4, 5, 6, 7, 8, 1, 2, 3}},
      {"the event in Windows-1252 bytes",
       {whole},
       {range(1, 18), 0, 50.0f, {}, "Zondag middag toernooi \xc4"},
       true,
       false,
       range(1, 18)},
      {"another event",
       {whole},
       {range(1, 18), 0, 50.0f, {}, "Zondag avond"},
       false,
       true,
       range(1, 18)},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    const LedgerContents c = merged(g.earlier);
    const PageRecord page = record_of(g.page, "nieuw.txt");
    const SessionMerge m = merge_page(c, page);
    EXPECT_EQ(!m.earlier.empty(), g.same);
    EXPECT_EQ(m.changed, g.changed);
    EXPECT_FALSE(m.newer_kept);
    EXPECT_EQ(numbers_of(m.record), g.boards);
    // Every board of the page is in the record as the page has it.
    for (const LedgerBoard& b : page.boards) {
      const auto found = std::find_if(m.record.boards.begin(), m.record.boards.end(),
                                      [&](const LedgerBoard& r) { return r.number == b.number; });
      ASSERT_NE(found, m.record.boards.end());
      EXPECT_EQ(found->play, b.play);
      EXPECT_EQ(found->score, b.score);
    }
  }
}

TEST(SessionMerge, OneDealThatDiffersOnASharedBoardMakesAnotherSession) {
  LedgerContents c = merged({{range(1, 4)}});
  PageRecord page = record_of({range(3, 6)});
  page.boards[1].deal ^= 1;  // board 4
  EXPECT_TRUE(merge_page(c, page).earlier.empty());
}

TEST(SessionMerge, TheBoardSavedLastStands) {
  // The newer page (saved at 20) first, then the older one (saved at 10) with board 4 changed
  // and board 19 that the newer lacks.
  LedgerContents c = merged({{range(1, 18), 0, 50.0f, {}, "E", 20}});
  Page older{range(1, 19), 0, 50.0f, {4}, "E", 10};
  SessionMerge m = merge_page(c, record_of(older));
  EXPECT_TRUE(m.newer_kept);
  EXPECT_TRUE(m.changed) << "board 19 is new";
  EXPECT_EQ(m.record.boards[3].score, 50.0f) << "the newer version of board 4";
  EXPECT_EQ(m.record.boards.size(), 19u);
  // Saved at the same time: the later page in the batch stands.
  older.saved = 20;
  m = merge_page(c, record_of(older));
  EXPECT_FALSE(m.newer_kept);
  EXPECT_EQ(m.record.boards[3].score, 60.0f);
}

TEST(SessionMerge, RecordsOfOneSessionThatAnEarlierVersionKeptApartJoin) {
  // Boards 1-12 and 7-18 both standing (as an earlier version counted them), then a page with
  // boards 1-3: the session's record holds all 18 boards once.
  LedgerContents c;
  c.records = {record_of({range(1, 12)}), record_of({range(7, 18)})};
  const SessionMerge m = merge_page(c, record_of({range(1, 3)}));
  EXPECT_EQ(m.earlier, (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(m.changed);
  std::vector<int> numbers = numbers_of(m.record);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, range(1, 18));
  apply_merge(c, m);
  ASSERT_EQ(standing(c).size(), 1u);
}
