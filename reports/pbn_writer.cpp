#include "reports/pbn_writer.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "page/board.h"
#include "page/notation.h"
#include "page/session.h"
#include "reports/stops.h"

namespace {

void tag(std::string& board, std::string_view name, std::string_view value) {
  board += '[';
  board += name;
  board += " \"";
  board += value;
  board += "\"]\n";
}

// The PBN vulnerability for the board's word; stops when it is none of the four.
const char* pbn_vulnerability(const Board& board) {
  const std::string& word = board.vulnerable;
  if (word == "Niemand") return "-";
  if (word == "NZ") return "NS";
  if (word == "OW") return "EW";
  if (word == "Allen") return "All";
  fatal(ReportStop::pbn_vulnerability, board.location(board.vulnerability_line));
}

// "N:" and the hands N, E, S, W, each as spades.hearts.diamonds.clubs.
void pbn_deal(std::string& out, const Board& board) {
  out += "N:";
  for (Seat seat : kSeats) {
    if (seat != Seat::N) out += ' ';
    for (int suit = 0; suit < 4; ++suit) {
      if (suit > 0) out += '.';
      out += board.hand[seat][suit];
    }
  }
}

// "%d", without a temporary string.
void number(std::string& out, int value) {
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;  // an int always fits
  out.append(digits, end);
}

// Readers accept only upper-case doubling marks: "4Hx" becomes "4HX".
void pbn_contract(std::string& out, const std::string& contract) {
  const std::size_t begin = out.size();
  out += contract;
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end(), 'x', 'X');
}

// Calls separated by blanks, with a line feed after the third, seventh, eleventh ... call
// unless it is the last; the last call is followed by a blank, then the auction's line feed.
void write_calls(std::string& out, const Board& board) {
  const std::size_t count = board.calls_pbn.size();
  for (std::size_t i = 0; i < count; ++i) {
    out += board.calls_pbn[i];
    out += (i % 4 == 2 && i != count - 1) ? '\n' : ' ';
  }
  out += '\n';
}

// The seat that held a played card in the deal, or none when no hand held it (a rank that
// is no rank). A suit letter that is no suit stops with 1.
std::optional<Seat> seat_of_card(const Board& board, const std::string& card) {
  const int suit = suit_of_letter(card.empty() ? '\0' : card[0]);
  if (card.size() < 2) return std::nullopt;
  const int rank = rank_index(card[1]);
  if (rank < 0 || rank > 12) return std::nullopt;
  return board.holder[static_cast<size_t>(suit * 13 + rank)];
}

// A card's text up to a NUL, as "%2s" prints it. A loop over its characters: a library
// search per card shows as a tenth of the PBN benchmark's time per game.
std::string_view card_text(const std::string& card) {
  std::size_t n = 0;
  while (n < card.size() && card[n] != '\0') ++n;
  return std::string_view(card).substr(0, n);
}

// Appends the first `count` columns of a trick line as printf's "%2s " for each card and
// " - " for a missing one, measured first and written in one growth of the buffer.
void write_columns(std::string& out, const std::string* const (&cards)[4], int count) {
  std::string_view text[4];  // "%2s": each card's text up to a NUL
  std::size_t length = 0;
  for (int k = 0; k < count; ++k) {
    if (cards[k]) text[k] = card_text(*cards[k]);
    length += cards[k] ? std::max<std::size_t>(text[k].size(), 2) + 1 : 3;
  }
  const std::size_t begin = out.size();
  out.resize(begin + length, ' ');
  char* p = out.data() + begin;
  for (int k = 0; k < count; ++k) {
    if (!cards[k]) {
      p[1] = '-';
      p += 3;
      continue;
    }
    const std::string_view card = text[k];
    if (card.size() < 2) p += 2 - card.size();
    if (card.size() == 2) {
      p[0] = card[0];
      p[1] = card[1];
    } else {
      std::memcpy(p, card.data(), card.size());
    }
    p += card.size() + 1;
  }
}

// One line per trick; column k holds the card of seat (leader + k), found among the four
// cards of the trick line whatever their page order, or " - " when the seat has none there.
void write_tricks(std::string& out, const Board& board, Seat first_trick_leader) {
  const int played = board.card_count();
  for (int t = 1; t <= board.trick_lines; ++t) {
    const int first = (t - 1) * 4;
    // The seat of each card of the trick, looked up when first needed, so a card that stops
    // the writer stops it at the same column as a lookup every time would, with the columns
    // before it written.
    std::optional<Seat> seats[4];
    bool looked_up[4] = {};
    const std::string* cards[4] = {};  // by column; null: the seat has no card here
    int k = 0;
    try {
      for (; k < 4; ++k) {
        const Seat seat = after(first_trick_leader, k);
        for (int pos = first; pos < first + 4 && pos < played; ++pos) {
          const std::string& card = board.played[static_cast<size_t>(pos)];
          const int i = pos - first;
          if (!looked_up[i]) {
            seats[i] = seat_of_card(board, card);
            looked_up[i] = true;
          }
          if (seats[i] == seat) {
            cards[k] = &card;
            break;
          }
        }
      }
    } catch (const FatalError&) {
      write_columns(out, cards, k);
      throw;
    }
    write_columns(out, cards, 4);
    out += " \n";
  }
}

// The opening leader, the seat after the declarer; stops with pbn_declarer for a played board
// without one.
Seat opening_leader(const Board& board) {
  if (!board.declarer) fatal(ReportStop::pbn_declarer, board.location(board.result_line));
  return after(*board.declarer, 1);
}

// The text of one game; a stop leaves in `out` what came before it.
void build_board(std::string& out, bool selection, const Board& board, const Session& session,
                 int board_index) {
  const Session& s = session;
  if (!selection) {
    if (board_index == 1) {
      tag(out, "Event", s.event);
      tag(out, "Date", s.year + "." + s.month + "." + s.day);
    }
  } else {
    tag(out, "Event", s.event + " - " + s.day + "-" + s.month + "-" + s.year);
  }
  out += "[Board \"";
  number(out, board.number);
  out += "\"]\n";
  tag(out, "North", board.name[0]);
  tag(out, "East", board.name[1]);
  tag(out, "South", board.name[2]);
  tag(out, "West", board.name[3]);
  const char dealer = letter(board.dealer);
  tag(out, "Dealer", std::string_view(&dealer, 1));
  // The stops leave the opened tag line in the file, as far as it got.
  out += "[Vulnerable \"";
  out += pbn_vulnerability(board);
  out += "\"]\n";
  out += "[Deal \"";
  pbn_deal(out, board);
  out += "\"]\n";
  tag(out, "Scoring", session.scoring == Scoring::pairs ? "MP" : "IMP");
  // A board without play has no declarer: a blank.
  const char declarer = board.declarer ? letter(*board.declarer) : ' ';
  tag(out, "Declarer", std::string_view(&declarer, 1));
  out += "[Contract \"";
  pbn_contract(out, board.contract);
  out += "\"]\n";
  if (board.outcome != Outcome::passed_out) {
    out += "[Result \"";
    number(out, board.tricks_made);
    out += "\"]\n";
  }

  // The owner's side decides the comment, so it holds even when the owner's name as typed
  // in the page header appears at no seat of the diagram.
  const bool we_are_ns = north_south(board.owner);
  out += "{Score ";
  out += we_are_ns ? "NZ" : "OW";
  out += " = ";
  out += board.owner_score_text;
  out += '}';
  if (session.scoring == Scoring::butler) {
    out += "{ (datumscore ";
    out += board.datum_score;
    out += ")\n}";
  } else {
    out += '\n';
  }

  tag(out, "Score", board.score);
  tag(out, "Auction", std::string_view(&dealer, 1));
  write_calls(out, board);

  if (board.outcome != Outcome::played) {
    out += '\n';
    return;
  }
  out += "[Play \"";
  const Seat first_trick_leader = opening_leader(board);
  out += letter(first_trick_leader);
  out += "\"]\n";
  write_tricks(out, board, first_trick_leader);
  out += "\n\n";
}

}  // namespace

void write_pbn_game(std::string& buffer, std::ostream& file, bool selection, const Board& board,
                    const Session& session, int board_index) {
  // The game is built in memory and written in one piece; a stop writes what was built.
  buffer.clear();
  try {
    build_board(buffer, selection, board, session, board_index);
  } catch (const FatalError&) {
    file.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    throw;
  }
  file.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}
