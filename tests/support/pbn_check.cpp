/*
 * Checks PBN text line by line and collects what is wrong as texts, without stopping at the first
 * problem. One Checker takes every line and sorts it into a tag, a line that closes the play, or a
 * trick. Tags fill the state of the current game: Deal records which seat holds each card, Play
 * sets the leader, and trick lines are then held against both. A Board tag wipes that state, so it
 * has to come before the game's other tags, and Declarer and Deal before Play.
 */
#include "support/pbn_check.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

namespace {

// Positions in these strings serve as numbers. Seats run clockwise, so (seat + 1) % 4 is the next
// seat, and a card is suit * 13 + rank: SA is 0, HA is 13, C2 is 51.
const std::string kSeats = "NESW";
const std::string kSuits = "SHDC";
const std::string kRanks = "AKQJT98765432";

// The value of a tag line `[Name "value"]`, or false when the line is no such tag.
bool read_tag(const std::string& line, std::string& name, std::string& value) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  const size_t blank = line.find(' ');
  if (blank == std::string::npos || blank + 2 >= line.size() || line[blank + 1] != '"' ||
      line[line.size() - 2] != '"')
    return false;
  // For `[Board "7"]`, 11 characters with the blank at 6, the name is 5 characters from 1 and the
  // value 11 - 6 - 4 = 1 character from 8.
  name = line.substr(1, blank - 1);
  value = line.substr(blank + 2, line.size() - blank - 4);
  return true;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct Game {
  std::string board = "?";
  char declarer = ' ';
  bool deal_read = false;
  bool deal_ok = false;
  std::array<int, 52> seat_of{};  // seat holding each card, -1 for none
  int play_leader = -1;           // seat of the first column while in the Play section
  std::set<int> played;
};

class Checker {
 public:
  std::vector<std::string> problems;

  void line(const std::string& r) {
    std::string name, value;
    if (read_tag(r, name, value)) {
      // Every tag closes the Play section. This has to come before tag(), because a Play tag opens
      // it again there.
      game_.play_leader = -1;
      tag(name, value);
    } else if (r.empty() || r[0] == '*' || r[0] == '{' || r[0] == '}' || r[0] == '%') {
      game_.play_leader = -1;
    } else if (game_.play_leader >= 0) {
      trick(r);
    }
  }

 private:
  Game game_;

  void problem(const std::string& text) {
    problems.push_back("Board " + game_.board + ": " + text);
  }

  void tag(const std::string& name, const std::string& value) {
    if (name == "Board") {
      // A fresh Game also empties `played`, so a card played on the previous board does not count
      // as played twice on this one.
      game_ = Game{};
      game_.board = value;
    } else if (name == "Declarer") {
      game_.declarer = value.empty() ? ' ' : value[0];
    } else if (name == "Deal") {
      deal(value);
    } else if (name == "Play") {
      play(value);
    }
  }

  // Reads the deal; a deal with problems leaves the play unchecked, since every card of
  // the play would only repeat them.
  void deal(const std::string& value) {
    game_.seat_of.fill(-1);
    game_.deal_read = true;
    // The deal counts as good only if this number has not grown by the end.
    const size_t before = problems.size();
    if (value.size() < 2 || kSeats.find(value[0]) == std::string::npos || value[1] != ':') {
      problem("Deal does not start with a seat and \":\"");
      return;
    }
    const int first = static_cast<int>(kSeats.find(value[0]));
    const std::vector<std::string> hands = words(value.substr(2));
    if (hands.size() != 4) {
      problem("Deal holds " + std::to_string(hands.size()) + " hands");
      return;
    }
    int total = 0;
    for (int h = 0; h < 4; ++h) {
      // A deal that starts with W (3) gives its hands to seats 3, 0, 1 and 2.
      const int seat = (first + h) % 4;
      const std::string& hand = hands[static_cast<size_t>(h)];
      const std::string name = std::string("Deal: hand ") + kSeats[static_cast<size_t>(seat)];
      // Three dots and known ranks only keep the index below within 0 to 51. A hand refused here
      // adds nothing to the total, so the deal is also reported as short of 52 cards.
      if (std::count(hand.begin(), hand.end(), '.') != 3 ||
          hand.find_first_not_of(kRanks + ".") != std::string::npos) {
        problem(name + " is no hand of four suits");
        continue;
      }
      int suit = 0, cards = 0;
      for (char c : hand) {
        if (c == '.') {
          ++suit;
          continue;
        }
        const size_t index = static_cast<size_t>(suit) * 13 + kRanks.find(c);
        // A card dealt twice stays with its first holder. It counts for the hand but not for the
        // total, so four hands of 13 can still fall short of 52.
        if (game_.seat_of[index] >= 0) {
          problem(std::string("Deal: card ") + kSuits[static_cast<size_t>(suit)] + c +
                  " is dealt twice");
        } else {
          game_.seat_of[index] = seat;
          ++total;
        }
        ++cards;
      }
      if (cards != 13) problem(name + " holds " + std::to_string(cards) + " cards");
    }
    if (total != 52) problem("Deal holds " + std::to_string(total) + " distinct cards");
    game_.deal_ok = problems.size() == before;
  }

  void play(const std::string& value) {
    const size_t leader = value.size() == 1 ? kSeats.find(value[0]) : std::string::npos;
    if (leader == std::string::npos) {
      problem("Play names no seat");
      return;
    }
    // Without a Declarer tag this looks up a blank, finds no seat and reports the leader. With
    // declarer W, (3 + 1) % 4 = 0 asks for N.
    const size_t declarer = kSeats.find(game_.declarer);
    if (declarer == std::string::npos || (declarer + 1) % 4 != leader)
      problem("Play starts with " + value + ", not with the seat after declarer " +
              std::string(1, game_.declarer));
    if (!game_.deal_read) problem("Play without a Deal");
    // Set even after a wrong leader, so the tricks are still checked against the seat the tag
    // names.
    game_.play_leader = static_cast<int>(leader);
  }

  void trick(const std::string& r) {
    // Before a Deal is read `seat_of` is all zeros, which would read as N holding every card.
    if (!game_.deal_ok) return;
    const std::vector<std::string> columns = words(r);
    if (columns.size() != 4) {
      problem("Play line \"" + r + "\" holds " + std::to_string(columns.size()) + " entries");
      return;
    }
    for (int k = 0; k < 4; ++k) {
      const std::string& card = columns[static_cast<size_t>(k)];
      if (card == "-") continue;
      // Columns belong to seats for the whole play, whoever wins a trick: with leader E (1) they
      // are E, S, W and N on every line.
      const int seatnr = (game_.play_leader + k) % 4;
      const char seat = kSeats[static_cast<size_t>(seatnr)];
      const size_t suit = card.size() == 2 ? kSuits.find(card[0]) : std::string::npos;
      const size_t rank = card.size() == 2 ? kRanks.find(card[1]) : std::string::npos;
      if (suit == std::string::npos || rank == std::string::npos) {
        problem("Play: " + card + " is no card");
        continue;
      }
      const int index = static_cast<int>(suit * 13 + rank);
      if (game_.seat_of[static_cast<size_t>(index)] != seatnr)
        problem("Play: " + card + " in the column of " + seat + " was not dealt to " + seat);
      if (!game_.played.insert(index).second) problem("Play: " + card + " is played twice");
    }
  }
};

}  // namespace

std::vector<std::string> pbn_problems(std::string_view pbn) {
  Checker checker;
  std::istringstream in{std::string(pbn)};
  for (std::string r; std::getline(in, r);) {
    // A CR left at the end would hide the closing bracket from read_tag and make a blank line look
    // filled.
    if (!r.empty() && r.back() == '\r') r.pop_back();
    checker.line(r);
  }
  return checker.problems;
}
