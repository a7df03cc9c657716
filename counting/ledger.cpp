#include "counting/ledger.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/fatal.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/stops.h"
#include "counting/data_folder.h"
#include "page/board.h"

namespace {

constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

void append(std::uint64_t& digest, std::string_view text) {
  for (char c : text) {
    digest ^= static_cast<unsigned char>(c);
    digest *= kFnvPrime;
  }
}

// The ledger's bytes, or "" when there is none.
std::string read_ledger() {
  std::ifstream f(fs_path(ledger_path()), std::ios::binary);
  std::string content;
  if (!f) return content;
  char piece[4096];
  while (f.read(piece, sizeof piece) || f.gcount() > 0)
    content.append(piece, static_cast<std::size_t>(f.gcount()));
  return content;
}

// Whether the ledger ends in the middle of a line: only a killed run leaves it so.
bool ends_mid_line() {
  std::ifstream f(fs_path(ledger_path()), std::ios::binary | std::ios::ate);
  if (!f || f.tellg() <= 0) return false;
  f.seekg(-1, std::ios::end);
  char last = '\n';
  f.get(last);
  return last != '\n';
}

}  // namespace

void add_board_to_digest(std::uint64_t& digest, const Board& board) {
  // "spel <n>\n", the four hands "S.H.D.C" by seat N E S W, then contract, declarer, result
  // and score, each field closed by a character that no field holds.
  append(digest, "spel ");
  append(digest, std::to_string(board.number));
  append(digest, "\n");
  for (const auto& hand : board.hand) {
    for (const std::string& suit : hand) {
      append(digest, suit);
      append(digest, ".");
    }
    append(digest, "\n");
  }
  const char declarer = board.declarer ? letter(*board.declarer) : ' ';
  for (std::string_view field :
       {std::string_view(board.contract), std::string_view(&declarer, 1),
        std::string_view(board.result), std::string_view(board.owner_score_text)}) {
    append(digest, field);
    append(digest, "\n");
  }
}

std::string digest_text(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

std::string ledger_line(const LedgerLine& r) {
  std::string page = r.page;
  for (char& c : page)
    if (c == '\n' || c == '\r') c = '?';
  return r.partnership + '\t' + page + '\t' + r.digest + '\n';
}

bool in_ledger(std::string_view content, std::string_view partnership, std::string_view digest) {
  // The partnership name holds no tab (control characters in names become '-') and the
  // digest none: the page name between them may hold anything.
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find('\t'), last = line.rfind('\t');
    if (first == std::string_view::npos || first == last) continue;
    if (line.substr(last + 1) == digest && line.substr(0, first) == partnership) return true;
  }
  return false;
}

void restart_ledger(Ledger& ledger) {
  ledger.file.close();
  std::error_code ec;
  std::filesystem::remove(fs_path(ledger_path()), ec);
  ledger.check_end = false;
}

bool already_counted(const std::string& partnership, const std::string& digest) {
  return in_ledger(read_ledger(), partnership, digest);
}

void append_to_ledger(Ledger& ledger, const std::string& lines) {
  if (!ledger.file.is_open()) {
    const bool loose_end = ledger.check_end && ends_mid_line();
    ledger.check_end = false;
    ledger.file.open(fs_path(ledger_path()), std::ios::app);
    if (!ledger.file.is_open()) fatal(FileStop::output_not_opened);
    if (loose_end) ledger.file << '\n';
  }
  // One write for the page: its lines go out together when the stream is flushed.
  ledger.file << lines;
  if (!ledger.file.flush()) fatal(FileStop::output_incomplete);
}
