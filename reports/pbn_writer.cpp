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

namespace {

void tag(std::string& spel, std::string_view naam, std::string_view waarde) {
  spel += '[';
  spel += naam;
  spel += " \"";
  spel += waarde;
  spel += "\"]\n";
}

// The PBN vulnerability for the board's word; stops when it is none of the four.
const char* pbn_kwetsbaarheid(const Board& spel) {
  const std::string& woord = spel.record.kwetsbaar;
  if (woord == "Niemand") return "-";
  if (woord == "NZ") return "NS";
  if (woord == "OW") return "EW";
  if (woord == "Allen") return "All";
  fatal(Stop::pbn_kwetsbaarheid, spel.plaats(spel.kwetsbaar_regel));
}

// "N:" and the hands N, E, S, W, each as spades.hearts.diamonds.clubs.
void pbn_deal(std::string& uit, const Board& spel) {
  uit += "N:";
  for (Zetel seat : kZetels) {
    if (seat != Zetel::N) uit += ' ';
    for (int suit = 0; suit < 4; ++suit) {
      if (suit > 0) uit += '.';
      uit += spel.hand[seat][suit];
    }
  }
}

// "%d", without a temporary string.
void getal(std::string& uit, int waarde) {
  char cijfers[16];
  const auto [einde, fout] = std::to_chars(cijfers, cijfers + sizeof cijfers, waarde);
  (void)fout;  // an int always fits
  uit.append(cijfers, einde);
}

// Readers accept only upper-case doubling marks: "4Hx" becomes "4HX".
void pbn_contract(std::string& uit, const std::string& contract) {
  const std::size_t begin = uit.size();
  uit += contract;
  std::replace(uit.begin() + static_cast<std::ptrdiff_t>(begin), uit.end(), 'x', 'X');
}

// Calls separated by blanks, with a line feed after the third, seventh, eleventh ... call
// unless it is the last; the last call is followed by a blank, then the auction's line feed.
void schrijf_biedingen(std::string& uit, const Board& spel) {
  const std::size_t aantal = spel.bod_pbn.size();
  for (std::size_t i = 0; i < aantal; ++i) {
    uit += spel.bod_pbn[i];
    uit += (i % 4 == 2 && i != aantal - 1) ? '\n' : ' ';
  }
  uit += '\n';
}

// The seat that held a played card in the deal, or none when no hand held it (a rank that
// is no rank). A suit letter that is no suit stops with 1.
std::optional<Zetel> seat_van_kaart(const Board& spel, const std::string& kaart) {
  const int suit = suit2nummer(kaart.empty() ? '\0' : kaart[0]);
  if (kaart.size() < 2) return std::nullopt;
  const int rank = face2nummer(kaart[1]);
  if (rank < 0 || rank > 12) return std::nullopt;
  return spel.holder[static_cast<size_t>(suit * 13 + rank)];
}

// A card's text up to a NUL, as "%2s" prints it. A loop over its characters: a library
// search per card shows as a tenth of the PBN benchmark's time per game.
std::string_view kaart_tekst(const std::string& kaart) {
  std::size_t n = 0;
  while (n < kaart.size() && kaart[n] != '\0') ++n;
  return std::string_view(kaart).substr(0, n);
}

// Appends the first `aantal` columns of a trick line as printf's "%2s " for each card and
// " - " for a missing one, measured first and written in one growth of the buffer.
void schrijf_kolommen(std::string& uit, const std::string* const (&kaarten)[4], int aantal) {
  std::string_view tekst[4];  // "%2s": each card's text up to a NUL
  std::size_t lengte = 0;
  for (int k = 0; k < aantal; ++k) {
    if (kaarten[k]) tekst[k] = kaart_tekst(*kaarten[k]);
    lengte += kaarten[k] ? std::max<std::size_t>(tekst[k].size(), 2) + 1 : 3;
  }
  const std::size_t begin = uit.size();
  uit.resize(begin + lengte, ' ');
  char* p = uit.data() + begin;
  for (int k = 0; k < aantal; ++k) {
    if (!kaarten[k]) {
      p[1] = '-';
      p += 3;
      continue;
    }
    const std::string_view kaart = tekst[k];
    if (kaart.size() < 2) p += 2 - kaart.size();
    if (kaart.size() == 2) {
      p[0] = kaart[0];
      p[1] = kaart[1];
    } else {
      std::memcpy(p, kaart.data(), kaart.size());
    }
    p += kaart.size() + 1;
  }
}

// One line per trick; column k holds the card of seat (leader + k), found among the four
// cards of the trick line whatever their page order, or " - " when the seat has none there.
void schrijf_slagen(std::string& uit, const Board& spel, Zetel leider_slag1) {
  const int gespeeld = spel.aant_kaarten();
  for (int t = 1; t <= spel.slag_tot; ++t) {
    const int eerste = (t - 1) * 4;
    // The seat of each card of the trick, looked up when first needed, so a card that stops
    // the writer stops it at the same column as a lookup every time would, with the columns
    // before it written.
    std::optional<Zetel> zetels[4];
    bool opgezocht[4] = {};
    const std::string* kaarten[4] = {};  // by column; null: the seat has no card here
    int k = 0;
    try {
      for (; k < 4; ++k) {
        const Zetel seat = na(leider_slag1, k);
        for (int pos = eerste; pos < eerste + 4 && pos < gespeeld; ++pos) {
          const std::string& kaart = spel.played[static_cast<size_t>(pos)];
          const int i = pos - eerste;
          if (!opgezocht[i]) {
            zetels[i] = seat_van_kaart(spel, kaart);
            opgezocht[i] = true;
          }
          if (zetels[i] == seat) {
            kaarten[k] = &kaart;
            break;
          }
        }
      }
    } catch (const FatalError&) {
      schrijf_kolommen(uit, kaarten, k);
      throw;
    }
    schrijf_kolommen(uit, kaarten, 4);
    uit += " \n";
  }
}

// The opening leader, the seat after the declarer; stops with pbn_leider for a played board
// without one.
Zetel opening_leader(const Board& spel) {
  if (!spel.leider) fatal(Stop::pbn_leider, spel.plaats(spel.resultaat_regel));
  return na(*spel.leider, 1);
}

// The text of one game; a stop leaves in `uit` what came before it.
void bouw_spel(std::string& uit, bool selectie, const Board& spel, const Session& sessie,
               int spelnummer) {
  const SpelRecord& s = spel.record;
  if (!selectie) {
    if (spelnummer == 1) {
      tag(uit, "Event", s.event);
      tag(uit, "Date", s.jaar + "." + s.maand + "." + s.dag);
    }
  } else {
    tag(uit, "Event", s.event + " - " + s.dag + "-" + s.maand + "-" + s.jaar);
  }
  uit += "[Board \"";
  getal(uit, spel.number);
  uit += "\"]\n";
  tag(uit, "North", spel.naam[0]);
  tag(uit, "East", spel.naam[1]);
  tag(uit, "South", spel.naam[2]);
  tag(uit, "West", spel.naam[3]);
  const char gever = letter(spel.dealer);
  tag(uit, "Dealer", std::string_view(&gever, 1));
  // The stops leave the opened tag line in the file, as far as it got.
  uit += "[Vulnerable \"";
  uit += pbn_kwetsbaarheid(spel);
  uit += "\"]\n";
  uit += "[Deal \"";
  pbn_deal(uit, spel);
  uit += "\"]\n";
  tag(uit, "Scoring", sessie.scoring == Scoring::paren ? "MP" : "IMP");
  // A board without play has no declarer: a blank.
  const char declarer = spel.leider ? letter(*spel.leider) : ' ';
  tag(uit, "Declarer", std::string_view(&declarer, 1));
  uit += "[Contract \"";
  pbn_contract(uit, s.contract);
  uit += "\"]\n";
  if (spel.afloop != Afloop::rondpas) {
    uit += "[Result \"";
    getal(uit, spel.slagen_gemaakt);
    uit += "\"]\n";
  }

  // The owner's side decides the comment, so it holds even when the owner's name as typed
  // in the page header appears at no seat of the diagram.
  const bool wij_nz = noord_zuid(spel.speler_1);
  uit += "{Score ";
  uit += wij_nz ? "NZ" : "OW";
  uit += " = ";
  uit += spel.scoreMP_IMP;
  uit += '}';
  if (sessie.scoring == Scoring::butler) {
    uit += "{ (datumscore ";
    uit += spel.datumscore;
    uit += ")\n}";
  } else {
    uit += '\n';
  }

  tag(uit, "Score", spel.score);
  tag(uit, "Auction", std::string_view(&gever, 1));
  schrijf_biedingen(uit, spel);

  if (spel.afloop != Afloop::gespeeld) {
    uit += '\n';
    return;
  }
  uit += "[Play \"";
  const Zetel leider_slag1 = opening_leader(spel);
  uit += letter(leider_slag1);
  uit += "\"]\n";
  schrijf_slagen(uit, spel, leider_slag1);
  uit += "\n\n";
}

}  // namespace

void s0430_print_pbn(std::string& buffer, std::ostream& file, bool selectie, const Board& spel,
                     const Session& sessie, int spelnummer) {
  // The game is built in memory and written in one piece; a stop writes what was built.
  buffer.clear();
  try {
    bouw_spel(buffer, selectie, spel, sessie, spelnummer);
  } catch (const FatalError&) {
    file.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    throw;
  }
  file.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}
