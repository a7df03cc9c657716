// The ledger data/geteld.txt: one line for every page counted into a partnership file, so
// that a page converted again in a single-file run is not counted twice. A line holds the
// partnership file's name, the page file's name and the digest of the page's boards,
// separated by tabs.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "counting/data_folder.h"

struct Board;

// The digest of a page: 64-bit FNV-1a over a canonical text of each board's number, deal,
// contract, declarer, result and score, in page order. It is made from the parsed boards,
// so a page saved again with the same boards (other line ends, other furniture around them)
// has the same digest, and a page with one card or one result changed has another.
inline constexpr std::uint64_t kDigestBegin = 0xcbf29ce484222325ull;

// Adds one board to `digest`.
void add_board_to_digest(std::uint64_t& digest, const Board& board);

// The digest as 16 lower-case hexadecimal digits.
std::string digest_text(std::uint64_t digest);

struct LedgerLine {
  std::string partnership;  // the partnership file's name, without its folder
  std::string page;         // the page file's name as the run used it
  std::string digest;       // digest_text of its boards
};

// The line with its line end. Line breaks in the page name are written as '?'.
std::string ledger_line(const LedgerLine& r);

// Whether `content` (the ledger's text) has a line for this partnership file and digest.
// Lines that are not in the ledger's form (one cut short by a kill) are passed over.
bool in_ledger(std::string_view content, std::string_view partnership, std::string_view digest);

// The ledger of a run: open for appending from the first page recorded on, so that each
// page costs one write.
struct Ledger {
  std::ofstream file;
  // Whether the ledger's own text is to be read before the next record: its last line may
  // have been cut short by a killed run, and the next line must not be glued to it.
  bool check_end = true;
};

// A batch begins the ledger afresh, as it begins the partnership files afresh: the file is
// removed, and made again by the batch's first record.
void restart_ledger(Ledger& ledger);

// Whether the ledger holds a page with this digest for this partnership file.
bool already_counted(const std::string& partnership, const std::string& digest);

// Appends `lines` (whole lines) to the ledger in one write. Stops with 40 when it cannot.
void append_to_ledger(Ledger& ledger, const std::string& lines);
