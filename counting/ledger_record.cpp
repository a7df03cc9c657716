/*
 * Turns counted boards into records, writes records as checksummed text and parses that text back,
 * refusing a record or base line as a whole at the first thing out of form. Each record keeps one
 * flat list of situations, and each board holds a start and a size into it, so adding, copying and
 * reading a board must append to both lists together. Writing walks those ranges and reading
 * rebuilds them in the same order. Digests grow by feeding fields and closing characters into a
 * running 64-bit value, so the order of the calls is part of the result.
 */
#include "counting/ledger_record.h"

#include <cstring>

#include "base/unicode.h"
#include "counting/digest.h"
#include "counting/line_fields.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// "spel <n>\n" and the four hands "S.H.D.C" by seat N E S W.
void add_deal(std::uint64_t& digest, const Board& board) {
  // The order of the fields and the characters between them enter digests stored in the ledger:
  // changing either makes a recorded board differ from the same board counted again.
  add_to_digest(digest, "spel ");
  add_to_digest(digest, std::to_string(board.number));
  add_to_digest(digest, "\n");
  for (const auto& hand : board.hand) {
    for (const std::string& suit : hand) {
      add_to_digest(digest, suit);
      // The dot keeps an empty suit in its place and follows the last suit too: AK, no hearts, QJ
      // and T give "AK..QJ.T.".
      add_to_digest(digest, ".");
    }
    add_to_digest(digest, "\n");
  }
}

// Contract, declarer, result and score, each field closed by a character that no field holds.
void add_play(std::uint64_t& digest, const Board& board) {
  // A board without a declarer feeds a space, so the play text has four fields either way.
  const char declarer = board.declarer ? letter(*board.declarer) : ' ';
  for (std::string_view field :
       {std::string_view(board.contract), std::string_view(&declarer, 1),
        std::string_view(board.result), std::string_view(board.owner_score_text)}) {
    add_to_digest(digest, field);
    add_to_digest(digest, "\n");
  }
}

// The deal's digest with the session's event as `event`.
std::uint64_t deal_digest(const Session& session, std::string_view event, const Board& board) {
  // The event comes in apart from the session because add_to_record may need two digests of one
  // deal: over the event as UTF-8 and over its bytes as they stand.
  std::uint64_t digest = kDigestBegin;
  for (std::string_view field : {event, std::string_view(session.year),
                                 std::string_view(session.month), std::string_view(session.day)}) {
    add_to_digest(digest, field);
    add_to_digest(digest, "\n");
  }
  add_deal(digest, board);
  return digest;
}

// One board line of a record into `record`; false when it is not in that form.
bool read_board(std::string_view line, PageRecord& record) {
  const std::vector<std::string_view> f = split(line, '\t', 5);
  LedgerBoard b;
  std::uint64_t score_bits = 0;
  // The field count is tested first, so f[0] to f[4] exist when they are read. read_hex takes up
  // to 16 digits, so a score wider than 32 bits is refused here, before the cast would drop its
  // upper half.
  if (f.size() != 5 || !read_int(f[0], b.number) || !read_hex(f[1], b.deal) ||
      !read_hex(f[2], b.play) || !read_hex(f[3], score_bits) || score_bits > 0xffffffffu)
    return false;
  const auto bits = static_cast<std::uint32_t>(score_bits);
  std::memcpy(&b.score, &bits, sizeof bits);
  b.first = static_cast<std::uint32_t>(record.situations.size());
  // Takes one pair a turn: "12.0 40.2" gives 12.0, then 40.2, after which the rest is empty and
  // the loop ends. An empty field is valid and leaves the board with size 0.
  for (std::string_view rest = f[4]; !rest.empty();) {
    const std::size_t space = rest.find(' ');
    const std::string_view pair = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    const std::size_t dot = pair.find('.');
    Counted c{};
    // The index must be one of the 132 records of a partnership table, 0 to 131, and the type 0, 1
    // or 2. An empty pair, as two spaces in a row would give, has no dot and fails too.
    if (dot == std::string_view::npos || !read_int(pair.substr(0, dot), c.index) ||
        !read_int(pair.substr(dot + 1), c.type) || c.index < 0 || c.index >= 132 || c.type < 0 ||
        c.type > 2)
      return false;
    // Pairs added before a later one fails stay in the record; read_record then gives up the whole
    // record, so they go no further.
    record.situations.push_back(c);
  }
  b.size = static_cast<std::uint32_t>(record.situations.size()) - b.first;
  record.boards.push_back(b);
  return true;
}

}  // namespace

void add_board_to_digest(std::uint64_t& digest, const Board& board) {
  add_deal(digest, board);
  add_play(digest, board);
}

void add_to_record(PageRecord& record, const Session& session, const Board& board,
                   const CountedList& counted, float score) {
  LedgerBoard b;
  b.number = board.number;
  const std::string event = to_utf8(session.event);
  b.deal = deal_digest(session, event, board);
  if (event != session.event) b.deal_of_bytes = deal_digest(session, session.event, board);
  // The play digest starts afresh instead of going on from the deal, so a corrected result changes
  // this digest and leaves the deal's as it was.
  b.play = kDigestBegin;
  add_play(b.play, board);
  b.score = score;
  b.first = static_cast<std::uint32_t>(record.situations.size());
  b.size = static_cast<std::uint32_t>(counted.size());
  record.situations.insert(record.situations.end(), counted.begin(), counted.end());
  record.boards.push_back(b);
}

void copy_board(PageRecord& record, const PageRecord& from, const LedgerBoard& board) {
  LedgerBoard b = board;
  // The start is moved to the new list: a board with first 7 and size 3, copied into a record that
  // holds 20 situations, gets first 20 and keeps size 3. The two records must be different
  // objects, as a vector cannot insert a range of itself.
  b.first = static_cast<std::uint32_t>(record.situations.size());
  const auto begin = from.situations.begin() + board.first;
  record.situations.insert(record.situations.end(), begin, begin + board.size);
  record.boards.push_back(b);
}

std::string record_text(const PageRecord& record) {
  std::string page = record.page;
  // A line break in the name would end the record's first line early. A tab may stay, since the
  // page is the last field and split leaves the rest of the line to it.
  for (char& c : page)
    if (c == '\n' || c == '\r') c = '?';
  std::string text = "pagina\t" + record.partnership + '\t' + record.digest + '\t' +
                     std::to_string(record.boards.size()) + '\t' + page + '\n';
  for (const LedgerBoard& b : record.boards) {
    std::uint32_t bits = 0;
    // The bits are written instead of a decimal number, so the score reads back exactly: 0.5
    // becomes 3f000000.
    std::memcpy(&bits, &b.score, sizeof bits);
    text += std::to_string(b.number) + '\t' + hex(b.deal, 16) + '\t' + hex(b.play, 16) + '\t' +
            hex(bits, 8) + '\t';
    for (std::uint32_t i = 0; i < b.size; ++i) {
      const Counted& c = record.situations[b.first + i];
      if (i > 0) text += ' ';
      text += std::to_string(c.index) + '.' + std::to_string(c.type);
    }
    text += '\n';
  }
  return text + "einde\t" + checksum(text) + '\n';
}

std::optional<PageRecord> read_record(const std::vector<std::string_view>& lines, std::size_t first,
                                      std::size_t& used) {
  const std::string_view line = lines[first];
  const std::vector<std::string_view> f = split(line, '\t', 5);
  int boards = 0;
  // The closing line must exist before any board line is read: with first 10 and 3 boards it is
  // lines[14], so at least 15 lines are needed.
  if (f.size() != 5 || f[0] != "pagina" || !read_int(f[3], boards) || boards < 0 ||
      first + static_cast<std::size_t>(boards) + 1 >= lines.size())
    return std::nullopt;
  PageRecord record;
  record.partnership = std::string(f[1]);
  record.digest = std::string(f[2]);
  record.page = std::string(f[4]);
  // The checksum covers the record's lines, each with its LF.
  std::uint64_t whole = kDigestBegin;
  // The lines come without their ends, so the LF is fed separately to match the text that
  // record_text summed.
  add_to_digest(whole, line);
  add_to_digest(whole, "\n");
  for (std::size_t n = 1; n <= static_cast<std::size_t>(boards); ++n) {
    const std::string_view board_line = lines[first + n];
    if (!read_board(board_line, record)) return std::nullopt;
    add_to_digest(whole, board_line);
    add_to_digest(whole, "\n");
  }
  if (lines[first + static_cast<std::size_t>(boards) + 1] != "einde\t" + digest_text(whole))
    return std::nullopt;
  // Set only on success. parse_ledger skips this many lines after a good record, but goes on at
  // the very next line after a bad one, so a whole record further on is still found.
  used = static_cast<std::size_t>(boards) + 2;
  return record;
}

std::string base_text(const std::string& partnership, std::string_view file) {
  std::string text = "basis\t" + partnership + '\t' + bytes_to_hex(file) + '\t';
  return text + checksum(text) + '\n';
}

bool read_base(std::string_view line, std::string& partnership, std::string& bytes) {
  const std::vector<std::string_view> f = split(line, '\t', 4);
  if (f.size() != 4 || f[0] != "basis" || !bytes_from_hex(f[2], bytes)) return false;
  // Cutting off only the last field keeps the tab before it, which base_text also included in its
  // checksum.
  const std::string_view checked(line.data(), line.size() - f[3].size());
  if (f[3] != checksum(checked)) return false;
  // The partnership is set only once the checksum agrees, whereas bytes may already be filled when
  // the result is false.
  partnership = std::string(f[1]);
  return true;
}
