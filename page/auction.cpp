/*
 * Splits the auction into words, then turns them into PBN calls; make_pbn_calls strips the alert
 * marks from board.calls itself, so it runs once after each read_auction, as a second pass would
 * find no alerts.
 */
#include "page/auction.h"

#include <string>
#include <string_view>

#include "base/strings.h"
#include "page/board.h"
#include "page/board_lines.h"

namespace {

// Adds the calls of one auction line to board.calls.
void read_auction_line(std::string_view r, Board& board) {
  std::size_t pos = 0;
  while (pos != kNo) {
    pos = skip_white(r, pos);
    if (pos >= r.size()) break;
    // The call runs up to the next blank; a hyphen stands for no call.
    const std::size_t blank = r.find(' ', pos);
    const std::string_view word = r.substr(pos, blank == kNo ? kNo : blank - pos);
    if (word[0] != '-') board.calls.emplace_back(word);
    // kNo after the last word ends the loop.
    pos = blank;
  }
}

}  // namespace

int read_auction(const LineTable& lines, int last_diagram_line, Board& board) {
  int i = last_diagram_line + 2;
  while (board_line(lines, i).empty()) ++i;
  i += 2;  // the two heading lines
  board.calls.clear();
  for (;; ++i) {
    std::string_view r = board_line(lines, i);
    if (r.empty()) break;
    read_auction_line(r, board);
  }
  return i;
}

void make_pbn_calls(Board& board) {
  board.notes = 0;
  board.calls_pbn.clear();
  for (std::string& calls : board.calls) {
    std::size_t star = calls.find('*');
    bool alert = star != std::string::npos;
    // Cutting before the comparisons lets dbl* match dbl; 1SA* as the first alert ends as 1NT=1=.
    if (alert) calls.resize(star);
    std::size_t sa = calls.find("SA");
    if (sa != std::string::npos) calls.replace(sa, 2, "NT");

    std::string_view name = calls;
    if (equal_text(calls, "pas"))
      name = "pass";
    else if (equal_text(calls, "dbl"))
      name = "X";
    else if (equal_text(calls, "rdbl"))
      name = "XX";
    std::string& pbn = board.calls_pbn.emplace_back(name);
    if (alert) {
      pbn += '=';
      pbn += std::to_string(++board.notes);
      pbn += '=';
    }
  }
}
