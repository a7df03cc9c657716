// Tally records: per situation, how often it counted and what those boards scored, in
// total and per player. All arithmetic is single precision, as stored on disk.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "counting/catalogue.h"
#include "counting/digest.h"
#include "counting/ledger_record.h"

struct BoardResult;

struct Tally {
  float count = 0;
  float score_sum = 0;
  float count_1 = 0;
  float score_sum_1 = 0;
  float count_2 = 0;
  float score_sum_2 = 0;
};

using TallyTable = std::array<Tally, kTallyRecords>;

// What the commit of a page did for one of its partnerships (counting/ledger.h).
enum class PageOutcome {
  counted,          // a new session: counted
  as_counted,       // the same session with every board as counted: not counted again
  replaced,         // the same session changed: its boards took the place of the recorded ones
  older_save,       // batch: the same session, of which a page saved later holds a changed board,
                    // which stands (boards only this page holds are counted)
  unfinished_batch  // not counted: the partnership files are of a batch of an earlier version
                    // of the program that did not finish
};

// One partnership of the page being counted: its file's tallies plus the page's boards so far.
struct PartnershipTallies {
  std::string path;  // its partnership file, data/<owner_name>_<partner_name>_<p|b>.dat
  // The file's path as an earlier version of the program made it, from the names' bytes, when
  // that differs from `path` (a page in Windows-1252 on Linux): read when `path` is missing.
  std::string path_of_bytes;
  std::string owner_name, partner_name;  // the two players, as the page names them
  TallyTable tallies{};                  // the file's tallies with this page's boards so far
  TallyTable on_page{};                  // this page's boards alone
  PageRecord record;                     // this page's boards as the ledger records them
  bool derived = false;        // `tallies` starts from the ledger's table (derive_partnerships)
  bool file_read = false;      // single-file run: the file was there and was read into `file`
  bool read_by_bytes = false;  // from path_of_bytes
  std::string file;            // its bytes
};

// The partnership tallies of the page being counted, one entry per partnership file the
// page touches, each read from its file at the partnership's first board on the page.
// Nothing of the page reaches a partnership file before the page is done, so a page that
// stops halfway adds nothing.
struct PagePartnerships {
  std::vector<PartnershipTallies> list;  // in the order of their first board
  std::size_t current_index = 0;         // the current board's entry
  std::uint64_t digest = kDigestBegin;   // of the page's boards so far
};

// The tables of the partnerships as the ledger makes them, with every page committed so far
// in this run: a batch keeps its own here, a single-file run what it derived from the ledger.
using CommittedTables = std::map<std::string, TallyTable>;

struct Tallies {
  TallyTable session{};  // the session's tallies (the totals run reuses it)
  PagePartnerships page;
  // The bare names of the partnership files this run counted into, each with the name as
  // made from the pages' own bytes, by which the totals name the file (reports/totals.h).
  std::map<std::string, std::string> partnership_names;
  CommittedTables committed;  // by the partnership file's bare name

  // The tallies of the current board's partnership. Only while partnership counting is on
  // and its partnership is chosen (load_partnership); std::out_of_range before that.
  TallyTable& partnership_tallies() { return page.list.at(page.current_index).tallies; }
  const TallyTable& partnership_tallies() const { return page.list.at(page.current_index).tallies; }
};

// Adds the boards of `record` to `table`, each as add_to_tallies adds it.
void add_record_to(TallyTable& table, const PageRecord& record);

// Clears the session tallies.
void clear_session_tallies(Tallies& tallies);

// Adds every situation of a counted board, with the board's score and the player of its
// type (1 the owner, 2 the partner, 0 neither), to the session tallies and, when the board has
// a partnership, to that partnership's tallies and to its tallies of this page.
void add_to_tallies(const BoardResult& result, Tallies& tallies);
