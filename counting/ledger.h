// The ledger data/geteld.txt: the source of truth of the partnership tallies. For every session
// of a partnership it holds a record with that session's boards (the situations each board
// counts in, with their players, and its score), and a checksum that tells a record cut short
// from a whole one (counting/ledger_record.h gives the lines, counting/ledger_reader.h reads
// them, counting/session_merge.h decides what a page does to its session). A partnership file
// is derived from the ledger: the records of its partnership that stand, added up board by
// board in the ledger's order on top of its base (zero, or the file as an earlier version of
// the program left it), in the same order and precision as the pages' own counts. Whatever
// stops a run, a page is counted when its record is in the ledger and not counted otherwise; a
// partnership file that disagrees with the ledger is rebuilt from it.
//
// A single-file run commits each page with one append to the ledger. A batch builds its new
// ledger in memory and puts it, its partnership files and data/vorige in place at its end
// (counting/batch_ledger.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "counting/ledger_reader.h"
#include "counting/tallies.h"

class FileSystem;

// What a batch replaces at its end: the ledger and the partnership files as it found them.
struct StoredGeneration {
  bool ledger_there = false;
  std::string ledger;                                    // its text
  LedgerContents contents;                               // that text read
  std::vector<std::pair<std::string, std::string>> dat;  // bare name and bytes of each .dat
};

// The ledger of a run: what it holds, and what the run knows of its file.
struct Ledger {
  LedgerContents contents;
  bool exists = false;        // the file is there
  bool batch = false;         // the run is a batch, which builds the new ledger in `staged`
  std::string staged;         // batch: the new ledger's text so far
  StoredGeneration replaced;  // batch: what its end replaces
};

// What the commit of a page did for one of its partnerships.
struct PartnershipCommit {
  std::string owner_name, partner_name;  // the two players, as the page names them
  PageOutcome outcome = PageOutcome::counted;
  std::string earlier_page;  // all but counted: the page of the session's record before
};

// Reads the ledger at the start of a single-file run into `ledger`, after finishing the end of
// a batch that was cut off after its commit (finish_interrupted_batch). A ledger that is there
// but cannot be read or appended to stops with 40 at it, before anything is changed.
void read_ledger(Ledger& ledger, FileSystem& files);

// Gives every partnership of the page that has none yet its table: in a batch zero (the batch
// begins them afresh); in a single-file run the ledger's, after reading its file (one that is
// there but cannot be read stops with 40 at it). A file that the ledger knows nothing of (one
// an earlier version of the program counted into) is taken as it is. The page's boards so far
// are added on top.
void derive_partnerships(Tallies& tallies, const Ledger& ledger, FileSystem& files);

// The page `page_name` is done (its session files are in place; in a batch `saved` is its
// modification time): commits it. For every partnership of the page its boards are merged into
// their session (merge_page): a new session is counted; a page whose boards are all as recorded
// is not counted again (as_counted); one that changes its session's record replaces its version
// of each board (replaced; older_save when a board saved later than the page stays), the table
// becoming what the ledger's records make. A single-file run appends the records to the ledger
// in one append, syncs it and replaces the partnership files that differ from their tables;
// a batch adds them to its staged ledger and keeps its tables in tallies.committed. After a
// batch of an earlier version of the program that did not finish, a single-file run commits
// nothing (unfinished_batch). Any file operation that fails stops with 40 at its file. Returns
// the outcome of each of the page's partnerships, in the order of tallies.page.list.
std::vector<PartnershipCommit> commit_page(Tallies& tallies, Ledger& ledger, FileSystem& files,
                                           const std::string& page_name, std::int64_t saved);

// Closes the ledger if the run kept it open; 40 when its last bytes cannot be written.
void close_ledger(FileSystem& files);

// The table of `partnership` as the ledger makes it: its base, then every record that stands.
TallyTable table_from_ledger(const LedgerContents& contents, const std::string& partnership);
