#include "page/result_and_play.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/notation.h"
#include "page/session.h"
#include "page/stops.h"

namespace {

constexpr std::size_t kBeforeResult = 13;  // characters before the contract

bool contains(std::string_view r, std::string_view text) {
  return r.find(text) != kNo;
}

void not_played(Board& board, Outcome outcome) {
  board.outcome = outcome;
  board.contract.clear();
  board.result.clear();
  board.score.clear();
  board.tricks_bid = 0;
  board.tricks_made = 0;
  board.declarer.reset();
}

// Copies the word at `pos` (after white space) into `word`; returns the blank after it,
// stopping with `error` when the line ends before the word or no blank follows it.
std::size_t word_with_blank(std::string_view r, std::size_t pos, std::string& word,
                            PageStop error) {
  pos = skip_white(r, pos);
  if (pos >= r.size()) fatal(error);
  std::size_t blank = read_word(word, r, pos);
  if (blank == kNo) fatal(error);
  return blank;
}

// a + b, held within the range of int: absurd numbers on a page stay absurd (the analysis
// rejects such trick counts) instead of wrapping around.
int sum_bounded(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A played board: contract, result, one word passed, declarer letter, score.
void read_played(std::string_view r, Board& board) {
  board.outcome = Outcome::played;
  if (r.size() <= kBeforeResult) fatal(PageStop::result_too_short);
  std::size_t pos = word_with_blank(r, kBeforeResult, board.contract, PageStop::result_contract);
  board.tricks_bid = sum_bounded(text_to_int(board.contract), 6);
  pos = word_with_blank(r, pos, board.result, PageStop::result_tricks);
  board.tricks_made = contains(board.result, "=")
                          ? board.tricks_bid
                          : sum_bounded(board.tricks_bid, text_to_int(board.result));
  std::string word;
  pos = word_with_blank(r, pos, word, PageStop::result_by);
  pos = word_with_blank(r, pos, word, PageStop::result_declarer);
  board.declarer = seat_of_letter(word[0]);
  read_word(board.score, r, skip_white(r, pos));
}

// The owner's score on a pairs page: the rest of the line, decimal commas as full stops.
void read_percentage(std::string_view r, std::size_t pos, Board& board) {
  board.owner_score_text = std::string(r.substr(pos));
  for (char& c : board.owner_score_text)
    if (c == ',') c = '.';
  board.score_value = static_cast<float>(text_to_double(board.owner_score_text));
  board.datum_score.clear();
}

// The owner's score on a butler page: the IMPs and their unit, then the date score
// between the word after the first "=" and the next ")". Returns the date score's start.
std::size_t read_imps(std::string_view r, std::size_t pos, Board& board) {
  std::size_t end = r.find(' ', pos);
  if (end != kNo) end = r.find(' ', skip_white(r, end));
  board.owner_score_text = std::string(r.substr(pos, end == kNo ? kNo : end - pos));
  trim_right_except_first(board.owner_score_text);
  board.score_value = static_cast<float>(text_to_double(board.owner_score_text));

  std::size_t is = r.find('=', pos);
  if (is == kNo) fatal(PageStop::score_without_equals);
  std::size_t date = skip_white(r, blank_of_stop(r, is, PageStop::score_datum_blank));
  std::size_t bracket = r.find(')', date);
  if (bracket == kNo) fatal(PageStop::score_bracket);
  board.datum_score = std::string(r.substr(date, bracket - date));
  return date;
}

}  // namespace

TextPosition read_result_and_score(const LineTable& lines, int from, const Session& session,
                                   Board& board, std::ostream& console) {
  int i = next_significant_line(lines, from, console);
  std::string_view r = board_line(lines, i);
  board.result_line = i;
  at_board_line(lines, i, [&] {
    if (!contains(r, "*Resultaat")) fatal(PageStop::result_no_line);
    if (contains(r, "Rondpas"))
      not_played(board, Outcome::passed_out);
    else if (contains(r, "Spel niet gespeeld"))
      not_played(board, Outcome::not_played);
    else if (contains(r, "Kunstmatige score"))
      not_played(board, Outcome::artificial);
    else
      read_played(r, board);
  });

  TextPosition place{i + 1, 0};
  std::string_view score = board_line(lines, place.line);
  at_board_line(lines, place.line, [&] {
    place.pos = skip_white(score, blank_of_stop(score, 0, PageStop::score_blank));
    if (session.scoring == Scoring::pairs)
      read_percentage(score, place.pos, board);
    else
      place.pos = read_imps(score, place.pos, board);
  });

  if (place.pos >= score.size()) {
    // Nothing follows on the score line: go on at the next non-empty line.
    int n = lines.line_count();
    do ++place.line;
    while (place.line < n && lines.line[static_cast<std::size_t>(place.line)].empty());
    place.pos = 0;
  }
  return place;
}

int read_play(const LineTable& lines, TextPosition start, Board& board) {
  int n = lines.line_count();
  int i = start.line;
  std::size_t from = start.pos;
  for (;; ++i, from = 0) {
    if (i >= n) {
      // Nothing but empty lines after the score line: the page ends inside the board. Text
      // after it is the rest of a page whose board has no play.
      for (int k = board.result_line + 2; k < n; ++k)
        if (!lines.line[static_cast<std::size_t>(k)].empty())
          fatal(PageStop::tricks_missing, Location{.line = std::max(0, n - 1)});
      stop_board_cut_short(lines);
    }
    std::string_view r = lines.line[static_cast<std::size_t>(i)];
    if (from < r.size() && r.find("*Slagen", from) != kNo) break;
  }

  board.played.clear();
  board.played.reserve(52);
  board.trick_lines = 0;
  for (++i;; ++i) {
    std::string_view r = board_line(lines, i);
    if (r.empty()) break;
    // The empty line that closes the play is missing: the page ends inside the trick lines.
    if (i == n - 1) stop_board_cut_short(lines);
    ++board.trick_lines;
    const std::size_t line_of_length = r.size();
    std::size_t pos = 4;  // the trick's number, not examined
    while (pos < line_of_length) {
      while (pos < line_of_length && is_c_space(r[pos])) ++pos;
      if (pos >= line_of_length) break;
      // A card is one word of two characters: the suit letter and the rank.
      std::size_t end = pos;
      while (end < line_of_length && r[end] != ' ') ++end;
      if (end - pos != 2) fatal(PageStop::trick_word_not_a_card, Location{.line = i});
      if (board.played.size() == 52) fatal(PageStop::trick_too_many_cards, Location{.line = i});
      const char suit = suit_of_page(r[pos]), rank = rank_of_page(r[pos + 1]);
      pos = end;
      if (suit == 0 || rank == 0) fatal(PageStop::trick_word_not_a_card, Location{.line = i});
      board.played.push_back({suit, rank});
    }
  }
  return i;
}
