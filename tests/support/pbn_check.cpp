#include "support/pbn_check.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

namespace {

const std::string kSeats = "NESW";
const std::string kSuits = "SHDC";
const std::string kRanks = "AKQJT98765432";

// The value of a tag line `[Name "value"]`, or false when the line is no such tag.
bool lees_tag(const std::string& regel, std::string& naam, std::string& waarde) {
  if (regel.size() < 2 || regel.front() != '[' || regel.back() != ']') return false;
  const size_t blank = regel.find(' ');
  if (blank == std::string::npos || blank + 2 >= regel.size() || regel[blank + 1] != '"' ||
      regel[regel.size() - 2] != '"')
    return false;
  naam = regel.substr(1, blank - 1);
  waarde = regel.substr(blank + 2, regel.size() - blank - 4);
  return true;
}

std::vector<std::string> woorden(const std::string& regel) {
  std::vector<std::string> uit;
  std::istringstream in(regel);
  for (std::string w; in >> w;) uit.push_back(w);
  return uit;
}

struct Game {
  std::string board = "?";
  char declarer = ' ';
  bool deal_gelezen = false;
  bool deal_goed = false;
  std::array<int, 52> seat_van{};  // seat holding each card, -1 for none
  int play_leider = -1;            // seat of the first column while in the Play section
  std::set<int> gespeeld;
};

class Checker {
 public:
  std::vector<std::string> problemen;

  void regel(const std::string& r) {
    std::string naam, waarde;
    if (lees_tag(r, naam, waarde)) {
      game_.play_leider = -1;
      tag(naam, waarde);
    } else if (r.empty() || r[0] == '*' || r[0] == '{' || r[0] == '}' || r[0] == '%') {
      game_.play_leider = -1;
    } else if (game_.play_leider >= 0) {
      slag(r);
    }
  }

 private:
  Game game_;

  void probleem(const std::string& tekst) {
    problemen.push_back("Board " + game_.board + ": " + tekst);
  }

  void tag(const std::string& naam, const std::string& waarde) {
    if (naam == "Board") {
      game_ = Game{};
      game_.board = waarde;
    } else if (naam == "Declarer") {
      game_.declarer = waarde.empty() ? ' ' : waarde[0];
    } else if (naam == "Deal") {
      deal(waarde);
    } else if (naam == "Play") {
      play(waarde);
    }
  }

  // Reads the deal; a deal with problems leaves the play unchecked, since every card of
  // the play would only repeat them.
  void deal(const std::string& waarde) {
    game_.seat_van.fill(-1);
    game_.deal_gelezen = true;
    const size_t voor = problemen.size();
    if (waarde.size() < 2 || kSeats.find(waarde[0]) == std::string::npos || waarde[1] != ':') {
      probleem("Deal does not start with a seat and \":\"");
      return;
    }
    const int eerste = static_cast<int>(kSeats.find(waarde[0]));
    const std::vector<std::string> handen = woorden(waarde.substr(2));
    if (handen.size() != 4) {
      probleem("Deal holds " + std::to_string(handen.size()) + " hands");
      return;
    }
    int totaal = 0;
    for (int h = 0; h < 4; ++h) {
      const int seat = (eerste + h) % 4;
      const std::string& hand = handen[static_cast<size_t>(h)];
      const std::string naam = std::string("Deal: hand ") + kSeats[static_cast<size_t>(seat)];
      if (std::count(hand.begin(), hand.end(), '.') != 3 ||
          hand.find_first_not_of(kRanks + ".") != std::string::npos) {
        probleem(naam + " is no hand of four suits");
        continue;
      }
      int suit = 0, kaarten = 0;
      for (char c : hand) {
        if (c == '.') {
          ++suit;
          continue;
        }
        const size_t index = static_cast<size_t>(suit) * 13 + kRanks.find(c);
        if (game_.seat_van[index] >= 0) {
          probleem(std::string("Deal: card ") + kSuits[static_cast<size_t>(suit)] + c +
                   " is dealt twice");
        } else {
          game_.seat_van[index] = seat;
          ++totaal;
        }
        ++kaarten;
      }
      if (kaarten != 13) probleem(naam + " holds " + std::to_string(kaarten) + " cards");
    }
    if (totaal != 52) probleem("Deal holds " + std::to_string(totaal) + " distinct cards");
    game_.deal_goed = problemen.size() == voor;
  }

  void play(const std::string& waarde) {
    const size_t leider = waarde.size() == 1 ? kSeats.find(waarde[0]) : std::string::npos;
    if (leider == std::string::npos) {
      probleem("Play names no seat");
      return;
    }
    const size_t declarer = kSeats.find(game_.declarer);
    if (declarer == std::string::npos || (declarer + 1) % 4 != leider)
      probleem("Play starts with " + waarde + ", not with the seat after declarer " +
               std::string(1, game_.declarer));
    if (!game_.deal_gelezen) probleem("Play without a Deal");
    game_.play_leider = static_cast<int>(leider);
  }

  void slag(const std::string& r) {
    if (!game_.deal_goed) return;
    const std::vector<std::string> kolommen = woorden(r);
    if (kolommen.size() != 4) {
      probleem("Play line \"" + r + "\" holds " + std::to_string(kolommen.size()) + " entries");
      return;
    }
    for (int k = 0; k < 4; ++k) {
      const std::string& kaart = kolommen[static_cast<size_t>(k)];
      if (kaart == "-") continue;
      const int seatnr = (game_.play_leider + k) % 4;
      const char seat = kSeats[static_cast<size_t>(seatnr)];
      const size_t suit = kaart.size() == 2 ? kSuits.find(kaart[0]) : std::string::npos;
      const size_t rank = kaart.size() == 2 ? kRanks.find(kaart[1]) : std::string::npos;
      if (suit == std::string::npos || rank == std::string::npos) {
        probleem("Play: " + kaart + " is no card");
        continue;
      }
      const int index = static_cast<int>(suit * 13 + rank);
      if (game_.seat_van[static_cast<size_t>(index)] != seatnr)
        probleem("Play: " + kaart + " in the column of " + seat + " was not dealt to " + seat);
      if (!game_.gespeeld.insert(index).second) probleem("Play: " + kaart + " is played twice");
    }
  }
};

}  // namespace

std::vector<std::string> pbn_problemen(std::string_view pbn) {
  Checker checker;
  std::istringstream in{std::string(pbn)};
  for (std::string r; std::getline(in, r);) {
    if (!r.empty() && r.back() == '\r') r.pop_back();
    checker.regel(r);
  }
  return checker.problemen;
}
