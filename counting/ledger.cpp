/*
 * Reduces each board to a deal digest and a play digest, kept beside its score and counted
 * situations, and writes a page's boards as tab-separated lines closed by a checksum. Reading goes
 * the other way: parse_ledger accepts a record only when its checksum agrees, then add_record
 * withdraws the standing records that compare_sessions takes for the same session. The digests are
 * stored and compared later, so a change in the bytes fed to them makes stored records stop
 * matching newly counted pages.
 */
#include "counting/ledger.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include "page/board.h"
#include "page/session.h"

namespace {

// "spel <n>\n" and the four hands "S.H.D.C" by seat N E S W.
void add_deal(std::uint64_t& digest, const Board& board) {
  add_to_digest(digest, "spel ");
  add_to_digest(digest, std::to_string(board.number));
  add_to_digest(digest, "\n");
  for (const auto& hand : board.hand) {
    // The closing dot keeps suit boundaries in the digest: "AK" and "Q" give "AK.Q.", while "A"
    // and "KQ" give "A.KQ.".
    for (const std::string& suit : hand) {
      add_to_digest(digest, suit);
      add_to_digest(digest, ".");
    }
    add_to_digest(digest, "\n");
  }
}

// Contract, declarer, result and score, each field closed by a character that no field holds.
void add_play(std::uint64_t& digest, const Board& board) {
  // A board without a declarer still feeds one character, a space, so the number of fields stays
  // the same.
  const char declarer = board.declarer ? letter(*board.declarer) : ' ';
  for (std::string_view field :
       {std::string_view(board.contract), std::string_view(&declarer, 1),
        std::string_view(board.result), std::string_view(board.owner_score_text)}) {
    add_to_digest(digest, field);
    add_to_digest(digest, "\n");
  }
}

std::string hex(std::uint64_t value, int digits) {
  // Room for the 16 digits of a full 64-bit value and the NUL; `digits` is only the minimum width,
  // padded with zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
  return text;
}

bool read_hex(std::string_view text, std::uint64_t& value) {
  if (text.empty() || text.size() > 16) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be used up: "12g" stops at the g and is refused.
  return error == std::errc() && end == text.data() + text.size();
}

bool read_int(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The fields of `line` between tabs; the last one takes the rest when `fields` are found.
std::vector<std::string_view> split(std::string_view line, std::size_t fields) {
  // The views point into the caller's text. Too few tabs give fewer fields, so callers check the
  // size before indexing.
  std::vector<std::string_view> out;
  while (out.size() + 1 < fields) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    out.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  out.push_back(line);
  return out;
}

// One board line of a record into `record`; false when it is not in that form.
bool read_board(std::string_view line, PageRecord& record) {
  const std::vector<std::string_view> f = split(line, 5);
  LedgerBoard b;
  std::uint64_t score_bits = 0;
  if (f.size() != 5 || !read_int(f[0], b.number) || !read_hex(f[1], b.deal) ||
      !read_hex(f[2], b.play) || !read_hex(f[3], score_bits) || score_bits > 0xffffffffu)
    return false;
  const auto bits = static_cast<std::uint32_t>(score_bits);
  // The score travels as the bit pattern of its float, so it comes back exactly, without decimal
  // rounding.
  std::memcpy(&b.score, &bits, sizeof bits);
  // Taken before this board's situations are appended, so `first` is where its own range in the
  // shared list begins.
  b.first = static_cast<std::uint32_t>(record.situations.size());
  // Reads pairs such as "3.1 17.0" as index 3 type 1, then index 17 type 0. An empty field is a
  // board with no situations. A bad pair returns false with earlier pairs already appended, so the
  // caller must drop the whole record.
  for (std::string_view rest = f[4]; !rest.empty();) {
    const std::size_t space = rest.find(' ');
    const std::string_view pair = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    const std::size_t dot = pair.find('.');
    Counted c{};
    if (dot == std::string_view::npos || !read_int(pair.substr(0, dot), c.index) ||
        !read_int(pair.substr(dot + 1), c.type) || c.index < 0 || c.index >= 132 || c.type < 0 ||
        c.type > 2)
      return false;
    record.situations.push_back(c);
  }
  b.size = static_cast<std::uint32_t>(record.situations.size()) - b.first;
  record.boards.push_back(b);
  return true;
}

bool read_bytes_in_hex(std::string_view text, std::string& bytes) {
  if (text.size() % 2 != 0) return false;
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint64_t value = 0;
    if (!read_hex(text.substr(i, 2), value)) return false;
    bytes.push_back(static_cast<char>(value));
  }
  return true;
}

}  // namespace

void add_board_to_digest(std::uint64_t& digest, const Board& board) {
  add_deal(digest, board);
  add_play(digest, board);
}

void add_to_record(PageRecord& record, const Session& session, const Board& board,
                   const CountedList& counted, float score) {
  // The event and date go into the deal digest ahead of the cards, so equal cards under the same
  // board number in another session still differ. Contract, result and score stay in the play
  // digest, which lets a corrected result be told from another deal.
  LedgerBoard b;
  b.number = board.number;
  b.deal = kDigestBegin;
  for (std::string_view field : {std::string_view(session.event), std::string_view(session.year),
                                 std::string_view(session.month), std::string_view(session.day)}) {
    add_to_digest(b.deal, field);
    add_to_digest(b.deal, "\n");
  }
  add_deal(b.deal, board);
  b.play = kDigestBegin;
  add_play(b.play, board);
  b.score = score;
  b.first = static_cast<std::uint32_t>(record.situations.size());
  b.size = static_cast<std::uint32_t>(counted.size());
  record.situations.insert(record.situations.end(), counted.begin(), counted.end());
  record.boards.push_back(b);
}

SessionMatch compare_sessions(const PageRecord& page, const PageRecord& earlier) {
  // Most pages are another session, told at their first board: the same number, another deal.
  if (!page.boards.empty()) {
    for (const LedgerBoard& b : earlier.boards)
      if (b.number == page.boards.front().number && b.deal != page.boards.front().deal)
        return SessionMatch::other;
  }
  // When a board number occurs twice in the earlier record, emplace keeps the first.
  std::map<int, const LedgerBoard*> before;
  for (const LedgerBoard& b : earlier.boards) before.emplace(b.number, &b);
  std::size_t shared = 0;
  bool changed = false, page_has_more = false;
  for (const LedgerBoard& b : page.boards) {
    const auto found = before.find(b.number);
    if (found == before.end()) {
      page_has_more = true;
      continue;
    }
    // One shared number with a different deal settles it, however many other boards agree.
    if (found->second->deal != b.deal) return SessionMatch::other;
    ++shared;
    if (found->second->play != b.play) changed = true;
  }
  // With boards 1-4 counted earlier, a page with 1-6 is the same session grown, and one with 1-3
  // and equal plays is as counted. A page with 3-6 is another session, since each side has boards
  // the other lacks. Without a shared board, as with an empty page, the answer is also other.
  const bool earlier_has_more = shared < before.size();
  if (shared == 0 || (page_has_more && earlier_has_more)) return SessionMatch::other;
  return changed || page_has_more ? SessionMatch::same_session : SessionMatch::as_counted;
}

std::string record_text(const PageRecord& record) {
  std::string page = record.page;
  // A line break in the page name would split the header line. A tab does no harm, because the
  // name is the last field and split leaves the rest of the line whole.
  for (char& c : page)
    if (c == '\n' || c == '\r') c = '?';
  std::string text = "pagina\t" + record.partnership + '\t' + record.digest + '\t' +
                     std::to_string(record.boards.size()) + '\t' + page + '\n';
  for (const LedgerBoard& b : record.boards) {
    std::uint32_t bits = 0;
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
  // The checksum covers everything before the closing line, which is the same stretch parse_ledger
  // adds up again.
  return text + "einde\t" + digest_text(digest_of(text)) + '\n';
}

std::string base_text(const std::string& partnership, std::string_view file) {
  std::string text = "basis\t" + partnership + '\t';
  // Two hex digits per byte keep tabs and line breaks in the file from breaking the line: "A" and
  // a line feed become "410a".
  for (char c : file) text += hex(static_cast<unsigned char>(c), 2);
  text += '\t';
  return text + digest_text(digest_of(text)) + '\n';
}

bool LedgerContents::knows(const std::string& partnership) const {
  if (bases.count(partnership) != 0) return true;
  // Withdrawn records count too, since `stands` is not looked at.
  for (const PageRecord& r : records)
    if (r.partnership == partnership) return true;
  return false;
}

void add_record(LedgerContents& contents, PageRecord record) {
  // The new record wins over its predecessors, which stay in the list with `stands` cleared.
  // Comparing comes before the push, or the record would withdraw itself.
  for (PageRecord& r : contents.records)
    if (r.stands && r.partnership == record.partnership &&
        compare_sessions(record, r) != SessionMatch::other)
      r.stands = false;
  // Must come before the move below, which may empty the page name.
  contents.pages.insert(record.page);
  contents.records.push_back(std::move(record));
}

LedgerContents parse_ledger(std::string_view text) {
  LedgerContents contents;
  // Has to be read here, since the loop below consumes `text`.
  contents.ends_mid_line = !text.empty() && text.back() != '\n';
  // The lines without their line ends (CR LF read as LF), the last one possibly cut short.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  // The lines have lost their line ends, so the markers are compared without their last character.
  const std::string_view begun = kBatchBegun.substr(0, kBatchBegun.size() - 1);
  const std::string_view done = kBatchDone.substr(0, kBatchDone.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line == begun) {
      contents.batch_begun = true;
      contents.batch_done = false;
    } else if (line == done) {
      // A done marker counts only after a begun one, and a later begun marker clears it again.
      contents.batch_done = contents.batch_begun;
    } else if (line.starts_with("pagina\t")) {
      const std::vector<std::string_view> f = split(line, 5);
      int boards = 0;
      if (f.size() != 5 || !read_int(f[3], boards) || boards < 0 ||
          i + static_cast<std::size_t>(boards) + 1 >= lines.size())
        continue;
      PageRecord record;
      record.partnership = std::string(f[1]);
      record.digest = std::string(f[2]);
      record.page = std::string(f[4]);
      // The checksum covers the record's lines, each with its LF.
      std::uint64_t whole = kDigestBegin;
      // The LF is added by hand because the views lack it, so a record read with CR LF gives the
      // same checksum.
      add_to_digest(whole, line);
      add_to_digest(whole, "\n");
      bool good = true;
      for (int n = 1; n <= boards && good; ++n) {
        const std::string_view board_line = lines[i + static_cast<std::size_t>(n)];
        good = read_board(board_line, record);
        add_to_digest(whole, board_line);
        add_to_digest(whole, "\n");
      }
      const std::string_view end = lines[i + static_cast<std::size_t>(boards) + 1];
      if (!good || end != "einde\t" + digest_text(whole)) continue;
      // Moves on only once the record has passed, here to its closing line. A header whose record
      // was cut short therefore cannot swallow a complete record behind it.
      i += static_cast<std::size_t>(boards) + 1;
      add_record(contents, std::move(record));
    } else if (line.starts_with("basis\t")) {
      const std::vector<std::string_view> f = split(line, 4);
      std::string bytes;
      if (f.size() != 4 || !read_bytes_in_hex(f[2], bytes)) continue;
      // The checksum covers the line up to and including the tab before it, as base_text computed
      // it. A later good line for the same partnership replaces the earlier one.
      const std::string_view checked(line.data(), line.size() - f[3].size());
      if (f[3] != digest_text(digest_of(checked))) continue;
      contents.bases[std::string(f[1])] = std::move(bytes);
    } else {
      // A line of an earlier version: partnership, page, digest. The partnership name holds
      // no tab (control characters in names become '-') and the digest none: the page name
      // between them may hold anything.
      const std::size_t first = line.find('\t'), last = line.rfind('\t');
      // Two separate tabs are needed. The outermost ones delimit the page name, so tabs inside it
      // survive.
      if (first == std::string_view::npos || first == last) continue;
      contents.earlier_lines.emplace_back(line.substr(0, first), line.substr(last + 1));
      contents.pages.emplace(line.substr(first + 1, last - first - 1));
    }
  }
  return contents;
}
