#include "counting/session_merge.h"

#include <algorithm>

namespace {

// The same deal: the digests of the text of the event, or, against a record of an earlier
// version, of its bytes.
bool same_deal(const LedgerBoard& a, const LedgerBoard& b) {
  if (a.deal == b.deal) return true;
  if (a.deal_of_bytes != 0 && (a.deal_of_bytes == b.deal || a.deal_of_bytes == b.deal_of_bytes))
    return true;
  return b.deal_of_bytes != 0 && b.deal_of_bytes == a.deal;
}

const LedgerBoard* find_board(const PageRecord& record, int number) {
  for (const LedgerBoard& b : record.boards)
    if (b.number == number) return &b;
  return nullptr;
}

// The standing records of the partnership that are the same session as `record`, beside those
// in `found` already; false when there are none.
bool add_sessions_of(const LedgerContents& contents, const PageRecord& record,
                     std::vector<std::size_t>& found) {
  bool added = false;
  for (std::size_t i = 0; i < contents.records.size(); ++i) {
    const PageRecord& r = contents.records[i];
    if (!r.stands || r.partnership != record.partnership) continue;
    if (std::find(found.begin(), found.end(), i) != found.end()) continue;
    if (!same_session(record, r)) continue;
    found.push_back(i);
    added = true;
  }
  std::sort(found.begin(), found.end());
  return added;
}

// The page merged into the records `earlier`: the page's boards (or the later saved version of
// each), then the boards of the records that the page lacks, the newest record's first.
SessionMerge merged(const LedgerContents& contents, const PageRecord& page,
                    const std::vector<std::size_t>& earlier) {
  SessionMerge m;
  m.earlier = earlier;
  m.record.partnership = page.partnership;
  m.record.page = page.page;
  m.record.digest = page.digest;
  m.changed = earlier.size() > 1;
  // The session's version of a board: that of the newest record holding it.
  const auto recorded = [&](int number) -> std::pair<const PageRecord*, const LedgerBoard*> {
    for (auto i = earlier.rbegin(); i != earlier.rend(); ++i) {
      const PageRecord& r = contents.records[*i];
      if (const LedgerBoard* b = find_board(r, number)) return {&r, b};
    }
    return {nullptr, nullptr};
  };
  for (const LedgerBoard& b : page.boards) {
    const auto [from, old] = recorded(b.number);
    if (!old) {
      m.changed = true;
      copy_board(m.record, page, b);
    } else if (old->play == b.play) {
      copy_board(m.record, page, b);
    } else if (old->saved > b.saved) {
      m.newer_kept = true;
      copy_board(m.record, *from, *old);
    } else {
      m.changed = true;
      copy_board(m.record, page, b);
    }
  }
  for (auto i = earlier.rbegin(); i != earlier.rend(); ++i) {
    const PageRecord& r = contents.records[*i];
    for (const LedgerBoard& b : r.boards)
      if (!find_board(m.record, b.number)) copy_board(m.record, r, b);
  }
  return m;
}

}  // namespace

bool LedgerContents::knows(const std::string& partnership) const {
  if (bases.count(partnership) != 0) return true;
  for (const PageRecord& r : records)
    if (r.partnership == partnership) return true;
  return false;
}

bool same_session(const PageRecord& a, const PageRecord& b) {
  bool shared = false;
  for (const LedgerBoard& x : a.boards) {
    const LedgerBoard* y = find_board(b, x.number);
    if (!y) continue;
    if (!same_deal(x, *y)) return false;
    shared = true;
  }
  return shared;
}

SessionMerge merge_page(const LedgerContents& contents, const PageRecord& page) {
  std::vector<std::size_t> earlier;
  if (!add_sessions_of(contents, page, earlier)) {
    SessionMerge m;
    m.record = page;
    m.changed = true;
    return m;
  }
  // Boards kept from the session may join it with another of its records.
  SessionMerge m = merged(contents, page, earlier);
  while (add_sessions_of(contents, m.record, earlier)) m = merged(contents, page, earlier);
  return m;
}

void apply_merge(LedgerContents& contents, SessionMerge merge) {
  for (std::size_t i : merge.earlier) contents.records[i].stands = false;
  contents.pages.insert(merge.record.page);
  contents.records.push_back(std::move(merge.record));
}
