// The ledger data/geteld.txt: the source of truth of the partnership tallies. For every page
// counted into a partnership file it holds one record with that page's contribution, board by
// board (the situations each board counts in, with their players, and its score), and a
// checksum that tells a record cut short from a whole one. A partnership file is derived from
// the ledger: the records of its partnership that stand, added up board by board in the
// ledger's order on top of its base (zero, or the file as an earlier version of the program
// left it), in the same order and precision as the pages' own counts. Whatever stops a run, a page
// is counted when its record is in the ledger and not counted otherwise; a partnership file that
// disagrees with the ledger is rebuilt from it.
//
// Lines, each ending in LF (CR LF on Windows), fields separated by tabs:
//   pagina <partnership> <page digest> <boards> <page>    a record's first line
//   <number> <deal> <play> <score> <situations>           one per board of the partnership
//   einde <checksum>                                      the record's last line
//   basis <partnership> <file bytes in hex> <checksum>    a partnership file taken over
//   batch begonnen, batch klaar                           a batch's first and last line
//   <partnership> <page> <page digest>                    a page counted by an earlier
//                                                         version (no contribution known)
// <deal> and <play> are digests of a board's deal and outcome, <score> the bits of its
// single-precision score, <situations> its "situation.player" pairs separated by spaces, and
// <checksum> the digest of the lines before it in the record.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "counting/digest.h"
#include "counting/rules.h"

struct Board;
struct Session;

// The digest of a page: 64-bit FNV-1a over a canonical text of each board's number, deal,
// contract, declarer, result and score, in page order. It is made from the parsed boards,
// so a page saved again with the same boards (other line ends, other furniture around them)
// has the same digest, and a page with one card or one result changed has another.
// Adds one board to `digest`.
void add_board_to_digest(std::uint64_t& digest, const Board& board);

// One board of a record.
struct LedgerBoard {
  int number = 0;
  std::uint64_t deal = 0;  // its session's date and event, its number and the four hands
  std::uint64_t play = 0;  // its contract, declarer, result and score
  float score = 0;
  std::uint32_t first = 0, size = 0;  // its situations in PageRecord::situations
};

// What one page added to one partnership file.
struct PageRecord {
  std::string partnership;          // the partnership file's bare name
  std::string page;                 // the page file's name as the run used it
  std::string digest;               // digest_text of the whole page
  std::vector<LedgerBoard> boards;  // the partnership's boards, in page order
  std::vector<Counted> situations;  // every board's situations, in the order they were added
  bool stands = true;               // false when a later record of the same session takes its place
};

// Adds a counted board of the page whose header is `session`, with its situations and score,
// to `record`.
void add_to_record(PageRecord& record, const Session& session, const Board& board,
                   const CountedList& counted, float score);

// How a page's record compares with an earlier one of the same partnership.
enum class SessionMatch {
  other,        // another session
  as_counted,   // the same session, every board of the page as the earlier record has it
  same_session  // the same deals, with a result, contract or score changed or boards added
};

// The same session: the boards that both have under the same number hold the same deal on the
// same date in the same event (clubs deal some sets twice), there is at least one, and the
// numbers of one page are all among those of the other.
SessionMatch compare_sessions(const PageRecord& page, const PageRecord& earlier);

// The text of a record, from its first line to its "einde" line, with LF line ends. Line
// breaks in the page name are written as '?'.
std::string record_text(const PageRecord& record);

// The line that takes over the partnership file `partnership` with the bytes `file`.
std::string base_text(const std::string& partnership, std::string_view file);

inline constexpr std::string_view kBatchBegun = "batch\tbegonnen\n";
inline constexpr std::string_view kBatchDone = "batch\tklaar\n";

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
  // A batch began it and did not end: its partnership files cannot be built on.
  bool unfinished_batch() const { return batch_begun && !batch_done; }
  // Whether `partnership` has a record or a base here.
  bool knows(const std::string& partnership) const;
};

// Reads the ledger's text (CR LF read as LF). A record cut short, or one whose checksum
// does not match, is passed over, as is any line of no known kind. Of the records of one
// partnership and session only the last stands: a session counts as its latest version.
LedgerContents parse_ledger(std::string_view text);

// Adds `record` to `contents` as the ledger's last record, which stands in the place of an
// earlier record of its session.
void add_record(LedgerContents& contents, PageRecord record);

// The ledger of a run: what it holds, and what the run knows of its file.
struct Ledger {
  LedgerContents contents;
  bool exists = false;  // the file is there
  bool batch = false;   // the run is a batch, which keeps the file open for its appends
};
