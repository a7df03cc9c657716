/*
 * Folds counted situations into single-precision tallies through one shared step, so a table built
 * from a page record and one built board by board follow the same additions.
 */
#include "counting/tallies.h"

#include <string_view>

#include "counting/board_count.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// One board into one record; every addition in single precision.
void add_to(Tally& t, float score, int type) {
  t.count += 1.0f;
  t.score_sum += score;
  // Any other type raises only the totals, so count can exceed count_1 + count_2.
  if (type == 1) {
    t.count_1 += 1.0f;
    t.score_sum_1 += score;
  } else if (type == 2) {
    t.count_2 += 1.0f;
    t.score_sum_2 += score;
  }
}

}  // namespace

void add_record_to(TallyTable& table, const PageRecord& record) {
  for (const LedgerBoard& b : record.boards)
    for (std::uint32_t i = 0; i < b.size; ++i) {
      // first and size mark the board's slice of the record's one situations list.
      const Counted& c = record.situations[b.first + i];
      add_to(table[static_cast<std::size_t>(c.index)], b.score, c.type);
    }
}

void clear_session_tallies(Tallies& tallies) {
  for (int n = 0; n <= Catalogue::last_situation; ++n)
    tallies.session.at(static_cast<size_t>(n)) = Tally{};
}

void add_to_tallies(const BoardResult& result, Tallies& tallies) {
  PartnershipTallies* partnership =
      result.partnership ? &tallies.page.list.at(*result.partnership) : nullptr;
  for (const Counted& c : result.counted) {
    const auto n = static_cast<std::size_t>(c.index);
    add_to(tallies.session.at(n), result.score, c.type);
    if (partnership) {
      // at(n) above has already thrown for an index outside the table, so plain indexing stays in
      // bounds.
      add_to(partnership->tallies[n], result.score, c.type);
      add_to(partnership->on_page[n], result.score, c.type);
    }
  }
}
