// The ledger's sessions (counting/ledger.h): which records a page belongs with, and the
// session's record once the page is merged into it. Pure: the ledger's contents and a page in,
// the new record out; ledger.h applies it.
//
// A session of a partnership is known by its deals, whose digests hold the session's date and
// event (read as text, so that a page in UTF-8 and one in Windows-1252 give the same): two
// records are the same session when every board number they share holds the same deal, and
// they share at least one. A page merged into its session replaces the session's version of
// each of its boards and leaves the boards it lacks as they were.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/ledger_record.h"

// What a ledger holds.
struct LedgerContents {
  std::vector<PageRecord> records;  // the whole records, in the ledger's order
  // The (partnership, page digest) of each line of an earlier version.
  std::vector<std::pair<std::string, std::string>> earlier_lines;
  std::map<std::string, std::string> bases;  // partnership -> the file's bytes taken over
  std::set<std::string> pages;               // the name of every page it lists
  bool batch_begun = false;                  // it begins with a batch
  bool batch_done = false;                   // and that batch ended
  bool ends_mid_line = false;                // its last line has no line end
  // A batch began it and did not end (one of an earlier version of the program, which
  // changed the partnership files as it went): its partnership files cannot be built on.
  bool unfinished_batch() const { return batch_begun && !batch_done; }
  // Whether `partnership` has a record or a base here.
  bool knows(const std::string& partnership) const;
};

// Whether the boards of `a` and `b` are of one session: they share a board number, and every
// number they share holds the same deal.
bool same_session(const PageRecord& a, const PageRecord& b);

// A page merged into its session.
struct SessionMerge {
  std::vector<std::size_t> earlier;  // the session's standing records in contents.records
  PageRecord record;                 // the session's record with the page merged in
  // The record differs from the session's: a board of the page changed or added, or records
  // of one session joined. False for a page whose every board is as recorded.
  bool changed = false;
  // A board of the page differs from the session's version saved later, which stays.
  bool newer_kept = false;
};

// Merges `page` into the session it belongs to among the standing records of its partnership
// (every record that is the same session as the page, or as the record merged so far). Each
// board of the page takes the place of the session's board of its number unless that one was
// saved later (LedgerBoard::saved); the record holds the boards of the page in page order, then
// the session's boards that the page lacks, newest record first. Without an earlier record the
// record is the page.
SessionMerge merge_page(const LedgerContents& contents, const PageRecord& page);

// Makes `merge` the ledger's last record, which stands in the place of the session's earlier
// records, and lists its page.
void apply_merge(LedgerContents& contents, SessionMerge merge);
