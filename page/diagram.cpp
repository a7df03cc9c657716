#include "page/diagram.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/notation.h"
#include "page/stops.h"

namespace {

constexpr int kClubs = 3;  // the suits run spades 0, hearts 1, diamonds 2, clubs 3

std::string& hand_of(Board& board, Seat seat, int suit) {
  return board.hand[seat][static_cast<std::size_t>(suit)];
}

// The stops of a line with one suit of the top or the bottom hand.
struct SuitLineStops {
  PageStop letter, cards, blank;
};

// The stops of a line with one suit of the left and the right hand.
struct SidesLineStops {
  PageStop letter, left, blank, right;
};

// Copies the holding that starts at `pos` into `hand`: H, V and B become K, Q and J, and a
// hyphen ends the holding (a void). Stops with `cards` when `pos` lies past the end of
// the line or a character is no rank. Returns the position of the blank after the holding,
// kNo when none follows.
std::size_t read_holding(std::string_view r, std::size_t pos, std::string& hand, PageStop cards) {
  if (pos >= r.size()) fatal(cards);
  // The ranks run up to a blank or a hyphen.
  const std::size_t length = r.size();
  std::size_t end = pos;
  while (end < length && r[end] != ' ' && r[end] != '-') ++end;
  hand.assign(r.data() + pos, end - pos);
  for (char& c : hand) {
    c = rank_of_page(c);
    if (c == 0) fatal(cards);
  }
  while (end < length && r[end] != ' ') ++end;
  return end < length ? end : kNo;
}

// Skips white space and two more characters (a suit letter and the one after it), then
// reads the holding there; stops with `cards` when the line ends first.
std::size_t read_holding_after_letter(std::string_view r, std::size_t pos, std::string& hand,
                                      PageStop cards) {
  pos = skip_white(r, pos);
  if (pos >= r.size()) fatal(cards);
  return read_holding(r, pos + 2, hand, cards);
}

// The seat whose letter stands at `pos`; stops with `missing` when the line ends first.
Seat read_seat(std::string_view r, std::size_t pos, PageStop missing) {
  if (pos >= r.size()) fatal(missing);
  return seat_of_letter(r[pos]);
}

// A line with one suit of the top or bottom hand: white space, the suit letter, one
// character, the holding and a blank after it.
void read_suit_line(std::string_view r, char letter, std::string& hand,
                    const SuitLineStops& stops) {
  std::size_t pos = skip_white(r, 0);
  if (pos >= r.size() || r[pos] != letter) fatal(stops.letter);
  if (read_holding(r, pos + 2, hand, stops.cards) == kNo) fatal(stops.blank);
}

// A line with one suit of the left and right hands: the suit letter at position 0, one
// character, the left holding and a blank; white space, any letter, one character and the
// right holding.
void read_sides_line(std::string_view r, char letter, std::string& left, std::string& right,
                     const SidesLineStops& stops) {
  if (r.empty() || r[0] != letter) fatal(stops.letter);
  std::size_t blank = read_holding(r, 2, left, stops.left);
  if (blank == kNo) fatal(stops.blank);
  read_holding_after_letter(r, blank, right, stops.right);
}

// The marker line: "Spel ", the number, then "(" and later ")".
void read_marker(std::string_view r, Board& board) {
  board.number = r.size() > 5 ? text_to_int(r.substr(5)) : 0;
  std::size_t open = r.size() > 5 ? r.find('(', 5) : kNo;
  if (open == kNo) fatal(PageStop::diagram_marker_open_bracket);
  if (r.find(')', open + 1) == kNo) fatal(PageStop::diagram_marker_close_bracket);
}

// Dealer, vulnerability word, top seat and top name.
void read_header(std::string_view r, Board& board) {
  board.dealer = read_seat(r, 0, PageStop::diagram_dealer);
  std::size_t blank = blank_of_stop(r, 2, PageStop::diagram_vulnerability_blank);
  board.vulnerable = std::string(r.substr(2, blank - 2));
  board.partner = read_seat(r, skip_white(r, blank), PageStop::diagram_top_seat);
  std::size_t dash = r.find('-', 3);
  // The name starts two characters after the hyphen: a line that ends at the hyphen is too
  // short, one that ends right after the character behind it has an empty name.
  if (dash == kNo || dash + 2 > r.size()) fatal(PageStop::diagram_top_name);
  read_word(board.name[board.partner], r, dash + 2);
}

// Left seat and name, the top hand's clubs, right seat and name.
void read_middle_line(std::string_view r, Board& board) {
  board.lho = read_seat(r, 0, PageStop::diagram_left_seat);
  std::size_t dash = r.find('-', 1);
  if (dash == kNo) fatal(PageStop::diagram_left_name);
  std::string& left = board.name[board.lho];
  std::size_t after_name = read_word(left, r, dash + 2);
  std::size_t holding;
  if (left.empty() || is_c_space(left[0])) {
    // No left name: the clubs holding follows the next "C" of the line.
    left.clear();
    std::size_t c = dash + 2 < r.size() ? r.find('C', dash + 2) : kNo;
    if (c == kNo) fatal(PageStop::diagram_top_clubs_cards);
    holding = c + 2;
  } else {
    if (after_name == kNo) fatal(PageStop::diagram_top_clubs_cards);
    std::size_t letter = skip_white(r, after_name);
    if (letter >= r.size()) fatal(PageStop::diagram_top_clubs_cards);
    holding = letter + 2;
  }
  std::string& clubs = hand_of(board, board.partner, kClubs);
  std::size_t blank = read_holding(r, holding, clubs, PageStop::diagram_top_clubs_cards);
  if (blank == kNo) fatal(PageStop::diagram_top_clubs_blank);
  std::size_t letter = skip_white(r, blank);
  board.rho = read_seat(r, letter, PageStop::diagram_right_seat);
  dash = r.find('-', letter);
  if (dash == kNo) fatal(PageStop::diagram_right_name);
  std::string& right = board.name[board.rho];
  if (dash + 1 == r.size())
    right.clear();
  else
    read_word(right, r, dash + 2);
}

// The left hand's clubs, the bottom seat and name, the right hand's clubs.
void read_bottom_line(std::string_view r, Board& board) {
  std::string& left = hand_of(board, board.lho, kClubs);
  std::size_t blank = read_holding(r, 2, left, PageStop::diagram_left_clubs_cards);
  if (blank == kNo) fatal(PageStop::diagram_left_clubs_blank);
  std::size_t letter = skip_white(r, blank);
  board.owner = read_seat(r, letter, PageStop::diagram_bottom_seat);
  // The name follows "Z - ": four characters after the seat letter.
  if (letter + 4 >= r.size()) fatal(PageStop::diagram_bottom_name);
  std::size_t after_name = read_word(board.name[board.owner], r, letter + 4);
  if (after_name == kNo) fatal(PageStop::diagram_bottom_name_blank);
  read_holding_after_letter(r, after_name, hand_of(board, board.rho, kClubs),
                            PageStop::diagram_right_clubs_cards);
}

// The holdings as the diagram wrote them, for the check that no hand holds more than 13 cards.
// A seat letter written twice gives two places in the diagram one seat: the later holding of
// a suit then replaces the earlier one, in the hand and here.
class HandCheck {
 public:
  // The holding of `seat` in `suit`, as `board` holds it, was read on line `line`, at the `place`
  // of the diagram ("bovenste", "linker", "rechter", "onderste"); `too_many` is its line's stop.
  void read(const Board& board, Seat seat, int suit, int line, PageStop too_many,
            const char* place) {
    const std::size_t k = static_cast<std::size_t>(suit);
    origin_[seat][k] = {line, ++sequence_number_, board.hand[seat][k].size(), too_many, place};
  }

  // Counts every hand over its holdings read so far, in the order they were read, and stops
  // with the stop of the holding that brings a hand past 13 cards (the first in reading order
  // when several hands are).
  void check() const {
    const Origin* first = nullptr;
    for (Seat seat : kSeats) {
      const Origin* too_many = first_too_many(seat);
      if (too_many && (!first || too_many->sequence_number < first->sequence_number))
        first = too_many;
    }
    if (first)
      fatal(first->too_many, Location{.line = first->line,
                                      .reason = std::string("de ") + first->place +
                                                " hand telt hiermee meer dan 13 kaarten"});
  }

 private:
  struct Origin {
    int line = -1;            // -1: not read
    int sequence_number = 0;  // place in reading order
    std::size_t cards = 0;
    PageStop too_many{};
    const char* place = "";
  };

  const Origin* first_too_many(Seat seat) const {
    std::array<int, 4> suits = {0, 1, 2, 3};
    const auto& h = origin_[seat];
    std::sort(suits.begin(), suits.end(),
              [&](int a, int b) { return h[a].sequence_number < h[b].sequence_number; });
    std::size_t cards = 0;
    for (int suit : suits) {
      if (h[suit].line < 0) continue;
      cards += h[suit].cards;
      if (cards > 13) return &h[suit];
    }
    return nullptr;
  }

  PerSeat<std::array<Origin, 4>> origin_{};
  int sequence_number_ = 0;
};

void set_cards(Board& board) {
  for (Seat seat : kSeats)
    for (int suit = 0; suit < 4; ++suit)
      for (char rank : hand_of(board, seat, suit))
        board.holder[static_cast<std::size_t>(suit * 13 + rank_index(rank))] = seat;
}

// The stops of the suit lines, by suit: the top hand's lines L2 to L4 (its clubs stand on
// L5), the left and right hands' lines L6 to L8 (their clubs stand on L9), the bottom
// hand's lines L10 to L13.
using enum PageStop;
constexpr SuitLineStops kTopStops[] = {
    {diagram_top_spades_letter, diagram_top_spades_cards, diagram_top_spades_blank},
    {diagram_top_hearts_letter, diagram_top_hearts_cards, diagram_top_hearts_blank},
    {diagram_top_diamonds_letter, diagram_top_diamonds_cards, diagram_top_diamonds_blank},
};
constexpr SidesLineStops kSidesStops[] = {
    {diagram_left_spades_letter, diagram_left_spades_cards, diagram_left_spades_blank,
     diagram_right_spades_cards},
    {diagram_left_hearts_letter, diagram_left_hearts_cards, diagram_left_hearts_blank,
     diagram_right_hearts_cards},
    {diagram_left_diamonds_letter, diagram_left_diamonds_cards, diagram_left_diamonds_blank,
     diagram_right_diamonds_cards},
};
constexpr SuitLineStops kBottomStops[] = {
    {diagram_bottom_spades_letter, diagram_bottom_spades_cards, diagram_bottom_spades_blank},
    {diagram_bottom_hearts_letter, diagram_bottom_hearts_cards, diagram_bottom_hearts_blank},
    {diagram_bottom_diamonds_letter, diagram_bottom_diamonds_cards, diagram_bottom_diamonds_blank},
    {diagram_bottom_clubs_letter, diagram_bottom_clubs_cards, diagram_bottom_clubs_blank},
};

}  // namespace

void read_diagram(const LineTable& lines, int marker, Board& board) {
  int current_index = marker;  // the line being read
  auto line = [&](int k) {
    current_index = marker + k;
    return board_line(lines, current_index);
  };
  constexpr char kLetters[] = "SHDC";
  HandCheck check;

  try {
    read_marker(line(0), board);
    read_header(line(1), board);
    for (int suit = 0; suit < kClubs; ++suit) {
      const SuitLineStops& stops = kTopStops[suit];
      read_suit_line(line(2 + suit), kLetters[suit], hand_of(board, board.partner, suit), stops);
      check.read(board, board.partner, suit, current_index, stops.cards, "bovenste");
    }
    read_middle_line(line(5), board);
    check.read(board, board.partner, kClubs, current_index, PageStop::diagram_top_clubs_cards,
               "bovenste");
    for (int suit = 0; suit < kClubs; ++suit) {
      const SidesLineStops& stops = kSidesStops[suit];
      read_sides_line(line(6 + suit), kLetters[suit], hand_of(board, board.lho, suit),
                      hand_of(board, board.rho, suit), stops);
      check.read(board, board.lho, suit, current_index, stops.left, "linker");
      check.read(board, board.rho, suit, current_index, stops.right, "rechter");
    }
    read_bottom_line(line(9), board);
    check.read(board, board.lho, kClubs, current_index, PageStop::diagram_left_clubs_cards,
               "linker");
    check.read(board, board.rho, kClubs, current_index, PageStop::diagram_right_clubs_cards,
               "rechter");
    for (int suit = 0; suit <= kClubs; ++suit) {
      const SuitLineStops& stops = kBottomStops[suit];
      read_suit_line(line(10 + suit), kLetters[suit], hand_of(board, board.owner, suit), stops);
      check.read(board, board.owner, suit, current_index, stops.cards, "onderste");
    }
  } catch (FatalError& error) {
    if (!error.location.line) error.location.line = current_index;
    // A hand already past 13 cards on an earlier line is the first fault of the diagram.
    check.check();
    pass_on_board_stop(lines, error);
  }
  // The hands as the whole diagram left them.
  try {
    check.check();
  } catch (const FatalError& error) {
    pass_on_board_stop(lines, error);
  }
  set_cards(board);
}
