// A record of the ledger data/geteld.txt (counting/ledger.h): one session of one partnership as
// it is counted, board by board, and its text in the ledger.
//
// Lines, each ending in LF (CR LF on Windows), fields separated by tabs:
//   pagina <partnership> <page digest> <boards> <page>    a record's first line
//   <number> <deal> <play> <score> <situations>           one per board of the record
//   einde <checksum>                                      the record's last line
//   basis <partnership> <file bytes in hex> <checksum>    a partnership file taken over
//   batch begonnen, batch klaar                           a batch's first and last line
//   <partnership> <page> <page digest>                    a page counted by an earlier
//                                                         version (no contribution known)
// <deal> and <play> are digests of a board's deal and outcome, <score> the bits of its
// single-precision score, <situations> its "situation.player" pairs separated by spaces, and
// <checksum> the checksum of the lines before it in the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // Its session's date and event (the event read as UTF-8 where valid, else Windows-1252, so
  // that a page saved in either encoding gives the same digest), its number and the four hands.
  std::uint64_t deal = 0;
  // The same over the event's bytes as the page holds them, where they differ (0 otherwise):
  // how a record of an earlier version of the program knows the deal. Not written.
  std::uint64_t deal_of_bytes = 0;
  std::uint64_t play = 0;  // its contract, declarer, result and score
  float score = 0;
  std::uint32_t first = 0, size = 0;  // its situations in PageRecord::situations
  // In a batch, the modification time of the page the board comes from: the board of the page
  // saved last stands. 0 elsewhere (a single-file run's page stands over what is recorded).
  std::int64_t saved = 0;
};

// One session of one partnership: what its pages added to the partnership file.
struct PageRecord {
  std::string partnership;          // the partnership file's bare name
  std::string page;                 // the page that gave it its last change, as the folder lists it
  std::string digest;               // digest_text of that whole page
  std::vector<LedgerBoard> boards;  // its boards: in page order as counted
  std::vector<Counted> situations;  // every board's situations, in the order they were added
  bool stands = true;               // false when a later record of the same session holds it
};

// Adds a counted board of the page whose header is `session`, with its situations and score,
// to `record`.
void add_to_record(PageRecord& record, const Session& session, const Board& board,
                   const CountedList& counted, float score);

// Adds `board` of `from` with its situations to `record`.
void copy_board(PageRecord& record, const PageRecord& from, const LedgerBoard& board);

// The text of a record, from its first line to its "einde" line, with LF line ends. Line
// breaks in the page name are written as '?'.
std::string record_text(const PageRecord& record);

// The record whose first line is lines[first]; none when the lines do not hold it whole and
// unchanged (too few lines, a field not in its form, a checksum that differs). `used` is set
// to the number of its lines.
std::optional<PageRecord> read_record(const std::vector<std::string_view>& lines, std::size_t first,
                                      std::size_t& used);

// The line that takes over the partnership file `partnership` with the bytes `file`.
std::string base_text(const std::string& partnership, std::string_view file);

// The partnership and the file's bytes of a "basis" line; false when it is not one whole.
bool read_base(std::string_view line, std::string& partnership, std::string& bytes);

inline constexpr std::string_view kBatchBegun = "batch\tbegonnen\n";
inline constexpr std::string_view kBatchDone = "batch\tklaar\n";
