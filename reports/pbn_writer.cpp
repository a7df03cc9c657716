#include "reports/pbn_writer.h"

#include <algorithm>
#include <string>

#include "page/board.h"
#include "page/notation.h"
#include "page/session.h"
#include "run/fatal.h"
#include "run/strings.h"

namespace {

const char* const kSeatLetters = "NESW";

void tag(std::ostream& file, const char* naam, const std::string& waarde) {
  file << '[' << naam << " \"" << waarde << "\"]\n";
}

// The PBN vulnerability for the page's word; stops with 31 when it is none of the four.
const char* pbn_kwetsbaarheid(const std::string& woord) {
  if (woord == "Niemand") return "-";
  if (woord == "NZ") return "NS";
  if (woord == "OW") return "EW";
  if (woord == "Allen") return "All";
  fatal(31);
}

// "N:" and the hands N, E, S, W, each as spades.hearts.diamonds.clubs.
std::string pbn_deal(const Board& spel) {
  std::string deal = "N:";
  for (int seat = 0; seat < 4; ++seat) {
    if (seat > 0) deal += ' ';
    for (int suit = 0; suit < 4; ++suit) {
      if (suit > 0) deal += '.';
      deal += spel.hand[seat][suit];
    }
  }
  return deal;
}

// Readers accept only upper-case doubling marks: "4Hx" becomes "4HX".
std::string pbn_contract(std::string contract) {
  std::replace(contract.begin(), contract.end(), 'x', 'X');
  return contract;
}

// Calls separated by blanks, with a line feed after the third, seventh, eleventh ... call
// unless it is the last; the last call is followed by a blank, then the auction's line feed.
void schrijf_biedingen(std::ostream& file, const Board& spel) {
  const int aantal = std::min(spel.biedingen, static_cast<int>(spel.bod_pbn.size()));
  for (int i = 0; i < aantal; ++i) {
    file << spel.bod_pbn[static_cast<size_t>(i)];
    file << ((i % 4 == 2 && i != aantal - 1) ? '\n' : ' ');
  }
  file << '\n';
}

// The seat that held a played card in the deal, or -1 when no hand held it (a rank that is
// no rank). A suit letter that is no suit stops with 1.
int seat_van_kaart(const Board& spel, const std::string& kaart) {
  const int suit = suit2nummer(kaart.empty() ? '\0' : kaart[0]);
  if (kaart.size() < 2) return -1;
  const int rank = face2nummer(kaart[1]);
  if (rank < 0 || rank > 12) return -1;
  return spel.card[static_cast<size_t>(suit * 13 + rank)];
}

// One line per trick; column k holds the card of seat (leader + k), found among the four
// cards of the trick line whatever their page order, or " - " when the seat has none there.
void schrijf_slagen(std::ostream& file, const Board& spel, int leider_slag1) {
  const int gespeeld = std::min(spel.aant_kaarten, static_cast<int>(spel.kaart.size()));
  for (int t = 1; t <= spel.slag_tot; ++t) {
    const int eerste = (t - 1) * 4;
    for (int k = 0; k < 4; ++k) {
      const int seat = (leider_slag1 + k) % 4;
      const std::string* gevonden = nullptr;
      for (int pos = eerste; pos < eerste + 4 && pos < gespeeld; ++pos) {
        const std::string& kaart = spel.kaart[static_cast<size_t>(pos)];
        if (seat_van_kaart(spel, kaart) == seat) {
          gevonden = &kaart;
          break;
        }
      }
      file << (gevonden ? strprintf("%2s ", gevonden->c_str()) : std::string(" - "));
    }
    file << " \n";
  }
}

// The opening leader, the seat after the declarer; stops with 32 for any other letter.
int opening_leader(char declarer) {
  switch (declarer) {
    case 'N':
      return 1;
    case 'E':
      return 2;
    case 'S':
      return 3;
    case 'W':
      return 0;
    default:
      fatal(32);
  }
}

}  // namespace

void s0430_print_pbn(std::ostream& file, int selectie, const Board& spel, const Session& sessie,
                     int spelnummer) {
  const SpelRecord& s = spel.spel;
  if (selectie == 0) {
    if (spelnummer == 1) {
      tag(file, "Event", s.event);
      tag(file, "Date", s.jaar + "." + s.maand + "." + s.dag);
    }
  } else {
    tag(file, "Event", s.event + " - " + s.dag + "-" + s.maand + "-" + s.jaar);
  }
  tag(file, "Board", std::to_string(spel.board));
  tag(file, "North", spel.naam[0]);
  tag(file, "East", spel.naam[1]);
  tag(file, "South", spel.naam[2]);
  tag(file, "West", spel.naam[3]);
  tag(file, "Dealer", std::string(1, s.gever));
  // The stops leave the opened tag line in the file, as far as it got.
  file << "[Vulnerable \"";
  file << pbn_kwetsbaarheid(s.kwetsbaar) << "\"]\n";
  tag(file, "Deal", pbn_deal(spel));
  tag(file, "Scoring", sessie.scoring);
  tag(file, "Declarer", std::string(1, spel.declarer));
  tag(file, "Contract", pbn_contract(s.contract));
  if (!spel.rondpas) tag(file, "Result", std::to_string(spel.slagen_gemaakt));

  // The owner's side decides the comment, so it holds even when the owner's name as typed
  // in the page header appears at no seat of the diagram.
  const bool wij_nz = spel.speler_1 == 0 || spel.speler_1 == 2;
  file << "{Score " << (wij_nz ? "NZ" : "OW") << " = " << spel.scoreMP_IMP << '}';
  if (sessie.butler)
    file << "{ (datumscore " << spel.datumscore << ")\n}";
  else
    file << '\n';

  tag(file, "Score", spel.score);
  tag(file, "Auction", std::string(1, s.gever));
  schrijf_biedingen(file, spel);

  if (spel.rondpas || spel.stilzit || spel.arbitrage) {
    file << '\n';
    return;
  }
  file << "[Play \"";
  const int leider_slag1 = opening_leader(spel.declarer);
  file << kSeatLetters[leider_slag1] << "\"]\n";
  schrijf_slagen(file, spel, leider_slag1);
  file << "\n\n";
}
