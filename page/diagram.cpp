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
#include "page/session.h"

namespace {

constexpr int kKlaveren = 3;  // the suits run spades 0, hearts 1, diamonds 2, clubs 3

std::string& hand_van(Board& spel, Zetel zetel, int kleur) {
  return spel.hand[zetel][static_cast<std::size_t>(kleur)];
}

// The stops of a line with one suit of the top or the bottom hand.
struct KleurregelStops {
  Stop ontbreekt, letter, kaarten, blank;
};

// The stops of a line with one suit of the left and the right hand.
struct ZijregelStops {
  Stop ontbreekt, letter, links, blank, rechts;
};

// Copies the holding that starts at `pos` into `hand`: H, V and B become K, Q and J, and a
// hyphen ends the holding (a void). Stops with `kaarten` when `pos` lies past the end of
// the line or a character is no rank. Returns the position of the blank after the holding,
// kGeen when none follows.
std::size_t lees_holding(std::string_view r, std::size_t pos, std::string& hand, Stop kaarten) {
  if (pos >= r.size()) fatal(kaarten);
  // The ranks run up to a blank or a hyphen.
  const std::size_t lengte = r.size();
  std::size_t eind = pos;
  while (eind < lengte && r[eind] != ' ' && r[eind] != '-') ++eind;
  hand.assign(r.data() + pos, eind - pos);
  for (char& c : hand) {
    c = rang_van_pagina(c);
    if (c == 0) fatal(kaarten);
  }
  while (eind < lengte && r[eind] != ' ') ++eind;
  return eind < lengte ? eind : kGeen;
}

// Skips white space and two more characters (a suit letter and the one after it), then
// reads the holding there; stops with `kaarten` when the line ends first.
std::size_t lees_holding_na_letter(std::string_view r, std::size_t pos, std::string& hand,
                                   Stop kaarten) {
  pos = sla_wit_over(r, pos);
  if (pos >= r.size()) fatal(kaarten);
  return lees_holding(r, pos + 2, hand, kaarten);
}

// The seat whose letter stands at `pos`; stops with `ontbreekt` when the line ends first.
Zetel lees_zetel(std::string_view r, std::size_t pos, Stop ontbreekt) {
  if (pos >= r.size()) fatal(ontbreekt);
  return seat2number(r[pos]);
}

// A line with one suit of the top or bottom hand: white space, the suit letter, one
// character, the holding and a blank after it.
void lees_kleurregel(std::string_view r, char letter, std::string& hand,
                     const KleurregelStops& stops) {
  std::size_t pos = sla_wit_over(r, 0);
  if (pos >= r.size() || r[pos] != letter) fatal(stops.letter);
  if (lees_holding(r, pos + 2, hand, stops.kaarten) == kGeen) fatal(stops.blank);
}

// A line with one suit of the left and right hands: the suit letter at position 0, one
// character, the left holding and a blank; white space, any letter, one character and the
// right holding.
void lees_zijregel(std::string_view r, char letter, std::string& links, std::string& rechts,
                   const ZijregelStops& stops) {
  if (r.empty() || r[0] != letter) fatal(stops.letter);
  std::size_t blank = lees_holding(r, 2, links, stops.links);
  if (blank == kGeen) fatal(stops.blank);
  lees_holding_na_letter(r, blank, rechts, stops.rechts);
}

// The marker line: "Spel ", the number, then "(" and later ")".
void lees_marker(std::string_view r, Board& spel) {
  spel.number = r.size() > 5 ? tekst_naar_int(r.substr(5)) : 0;
  std::size_t open = r.size() > 5 ? r.find('(', 5) : kGeen;
  if (open == kGeen) fatal(Stop::diagram_marker_haakje_open);
  if (r.find(')', open + 1) == kGeen) fatal(Stop::diagram_marker_haakje_sluiten);
}

// Dealer, vulnerability word, top seat and top name.
void lees_kop(std::string_view r, Board& spel) {
  spel.dealer = lees_zetel(r, 0, Stop::diagram_gever);
  std::size_t blank = blank_of_stop(r, 2, Stop::diagram_kwetsbaar_blank);
  spel.record.kwetsbaar = std::string(r.substr(2, blank - 2));
  spel.speler_2 = lees_zetel(r, sla_wit_over(r, blank), Stop::diagram_zetel_boven);
  std::size_t streep = r.find('-', 3);
  // The name starts two characters after the hyphen: a line that ends at the hyphen is too
  // short, one that ends right after the character behind it has an empty name.
  if (streep == kGeen || streep + 2 > r.size()) fatal(Stop::diagram_naam_boven);
  LeesItem(spel.naam[spel.speler_2], r, streep + 2);
}

// Left seat and name, the top hand's clubs, right seat and name.
void lees_middenregel(std::string_view r, Board& spel) {
  spel.lho = lees_zetel(r, 0, Stop::diagram_zetel_links);
  std::size_t streep = r.find('-', 1);
  if (streep == kGeen) fatal(Stop::diagram_naam_links);
  std::string& links = spel.naam[spel.lho];
  std::size_t na_naam = LeesItem(links, r, streep + 2);
  std::size_t holding;
  if (links.empty() || i_isspace(links[0])) {
    // No left name: the clubs holding follows the next "C" of the line.
    links.clear();
    std::size_t c = streep + 2 < r.size() ? r.find('C', streep + 2) : kGeen;
    if (c == kGeen) fatal(Stop::diagram_boven_klaveren_kaarten);
    holding = c + 2;
  } else {
    if (na_naam == kGeen) fatal(Stop::diagram_boven_klaveren_kaarten);
    std::size_t letter = sla_wit_over(r, na_naam);
    if (letter >= r.size()) fatal(Stop::diagram_boven_klaveren_kaarten);
    holding = letter + 2;
  }
  std::string& klaveren = hand_van(spel, spel.speler_2, kKlaveren);
  std::size_t blank = lees_holding(r, holding, klaveren, Stop::diagram_boven_klaveren_kaarten);
  if (blank == kGeen) fatal(Stop::diagram_boven_klaveren_blank);
  std::size_t letter = sla_wit_over(r, blank);
  spel.rho = lees_zetel(r, letter, Stop::diagram_zetel_rechts);
  streep = r.find('-', letter);
  if (streep == kGeen) fatal(Stop::diagram_naam_rechts);
  std::string& rechts = spel.naam[spel.rho];
  if (streep + 1 == r.size())
    rechts.clear();
  else
    LeesItem(rechts, r, streep + 2);
}

// The left hand's clubs, the bottom seat and name, the right hand's clubs.
void lees_onderregel(std::string_view r, Board& spel) {
  std::string& links = hand_van(spel, spel.lho, kKlaveren);
  std::size_t blank = lees_holding(r, 2, links, Stop::diagram_links_klaveren_kaarten);
  if (blank == kGeen) fatal(Stop::diagram_links_klaveren_blank);
  std::size_t letter = sla_wit_over(r, blank);
  spel.speler_1 = lees_zetel(r, letter, Stop::diagram_zetel_onder);
  // The name follows "Z - ": four characters after the seat letter.
  if (letter + 4 >= r.size()) fatal(Stop::diagram_naam_onder);
  std::size_t na_naam = LeesItem(spel.naam[spel.speler_1], r, letter + 4);
  if (na_naam == kGeen) fatal(Stop::diagram_naam_onder_blank);
  lees_holding_na_letter(r, na_naam, hand_van(spel, spel.rho, kKlaveren),
                         Stop::diagram_rechts_klaveren_kaarten);
}

// The holdings as the diagram wrote them, for the check that no hand holds more than 13 cards.
// A seat letter written twice gives two places in the diagram one seat: the later holding of
// a suit then replaces the earlier one, in the hand and here.
class Handcontrole {
 public:
  // The holding of `zetel` in `kleur`, as `spel` holds it, was read on line `regel`, at the `plek`
  // of the diagram ("bovenste", "linker", "rechter", "onderste"); `te_veel` is its line's stop.
  void gelezen(const Board& spel, Zetel zetel, int kleur, int regel, Stop te_veel,
               const char* plek) {
    const std::size_t k = static_cast<std::size_t>(kleur);
    herkomst_[zetel][k] = {regel, ++volgnummer_, spel.hand[zetel][k].size(), te_veel, plek};
  }

  // Counts every hand over its holdings read so far, in the order they were read, and stops
  // with the stop of the holding that brings a hand past 13 cards (the first in reading order
  // when several hands are).
  void controleer() const {
    const Herkomst* eerste = nullptr;
    for (Zetel zetel : kZetels) {
      const Herkomst* te_veel = eerste_te_veel(zetel);
      if (te_veel && (!eerste || te_veel->volgnummer < eerste->volgnummer)) eerste = te_veel;
    }
    if (eerste)
      fatal(eerste->te_veel, Plaats{.regel = eerste->regel,
                                    .reden = std::string("de ") + eerste->plek +
                                             " hand telt hiermee meer dan 13 kaarten"});
  }

 private:
  struct Herkomst {
    int regel = -1;      // -1: not read
    int volgnummer = 0;  // place in reading order
    std::size_t kaarten = 0;
    Stop te_veel{};
    const char* plek = "";
  };

  const Herkomst* eerste_te_veel(Zetel zetel) const {
    std::array<int, 4> kleuren = {0, 1, 2, 3};
    const auto& h = herkomst_[zetel];
    std::sort(kleuren.begin(), kleuren.end(),
              [&](int a, int b) { return h[a].volgnummer < h[b].volgnummer; });
    std::size_t kaarten = 0;
    for (int kleur : kleuren) {
      if (h[kleur].regel < 0) continue;
      kaarten += h[kleur].kaarten;
      if (kaarten > 13) return &h[kleur];
    }
    return nullptr;
  }

  PerZetel<std::array<Herkomst, 4>> herkomst_{};
  int volgnummer_ = 0;
};

void zet_kaarten(Board& spel) {
  for (Zetel zetel : kZetels)
    for (int kleur = 0; kleur < 4; ++kleur)
      for (char rang : hand_van(spel, zetel, kleur))
        spel.holder[static_cast<std::size_t>(kleur * 13 + face2nummer(rang))] = zetel;
}

// The stops of the suit lines, by suit: the top hand's lines L2 to L4 (its clubs stand on
// L5), the left and right hands' lines L6 to L8 (their clubs stand on L9), the bottom
// hand's lines L10 to L13.
using enum Stop;
constexpr KleurregelStops kBovenStops[] = {
    {diagram_boven_schoppen_ontbreekt, diagram_boven_schoppen_letter,
     diagram_boven_schoppen_kaarten, diagram_boven_schoppen_blank},
    {diagram_boven_harten_ontbreekt, diagram_boven_harten_letter, diagram_boven_harten_kaarten,
     diagram_boven_harten_blank},
    {diagram_boven_ruiten_ontbreekt, diagram_boven_ruiten_letter, diagram_boven_ruiten_kaarten,
     diagram_boven_ruiten_blank},
};
constexpr ZijregelStops kZijStops[] = {
    {diagram_zij_schoppen_ontbreekt, diagram_links_schoppen_letter, diagram_links_schoppen_kaarten,
     diagram_links_schoppen_blank, diagram_rechts_schoppen_kaarten},
    {diagram_zij_harten_ontbreekt, diagram_links_harten_letter, diagram_links_harten_kaarten,
     diagram_links_harten_blank, diagram_rechts_harten_kaarten},
    {diagram_zij_ruiten_ontbreekt, diagram_links_ruiten_letter, diagram_links_ruiten_kaarten,
     diagram_links_ruiten_blank, diagram_rechts_ruiten_kaarten},
};
constexpr KleurregelStops kOnderStops[] = {
    {diagram_onder_schoppen_ontbreekt, diagram_onder_schoppen_letter,
     diagram_onder_schoppen_kaarten, diagram_onder_schoppen_blank},
    {diagram_onder_harten_ontbreekt, diagram_onder_harten_letter, diagram_onder_harten_kaarten,
     diagram_onder_harten_blank},
    {diagram_onder_ruiten_ontbreekt, diagram_onder_ruiten_letter, diagram_onder_ruiten_kaarten,
     diagram_onder_ruiten_blank},
    {diagram_onder_klaveren_ontbreekt, diagram_onder_klaveren_letter,
     diagram_onder_klaveren_kaarten, diagram_onder_klaveren_blank},
};

}  // namespace

void lees_diagram(const LineTable& regels, int marker, Board& spel) {
  int huidig = marker;  // the line being read
  auto regel = [&](int k, Stop ontbreekt) {
    huidig = marker + k;
    return regel_of_stop(regels, huidig, ontbreekt);
  };
  constexpr char kLetters[] = "SHDC";
  Handcontrole controle;

  try {
    lees_marker(regel(0, Stop::diagram_marker_ontbreekt), spel);
    lees_kop(regel(1, Stop::diagram_gever_ontbreekt), spel);
    for (int kleur = 0; kleur < kKlaveren; ++kleur) {
      const KleurregelStops& stops = kBovenStops[kleur];
      lees_kleurregel(regel(2 + kleur, stops.ontbreekt), kLetters[kleur],
                      hand_van(spel, spel.speler_2, kleur), stops);
      controle.gelezen(spel, spel.speler_2, kleur, huidig, stops.kaarten, "bovenste");
    }
    lees_middenregel(regel(5, Stop::diagram_boven_klaveren_ontbreekt), spel);
    controle.gelezen(spel, spel.speler_2, kKlaveren, huidig, Stop::diagram_boven_klaveren_kaarten,
                     "bovenste");
    for (int kleur = 0; kleur < kKlaveren; ++kleur) {
      const ZijregelStops& stops = kZijStops[kleur];
      lees_zijregel(regel(6 + kleur, stops.ontbreekt), kLetters[kleur],
                    hand_van(spel, spel.lho, kleur), hand_van(spel, spel.rho, kleur), stops);
      controle.gelezen(spel, spel.lho, kleur, huidig, stops.links, "linker");
      controle.gelezen(spel, spel.rho, kleur, huidig, stops.rechts, "rechter");
    }
    lees_onderregel(regel(9, Stop::diagram_zij_klaveren_ontbreekt), spel);
    controle.gelezen(spel, spel.lho, kKlaveren, huidig, Stop::diagram_links_klaveren_kaarten,
                     "linker");
    controle.gelezen(spel, spel.rho, kKlaveren, huidig, Stop::diagram_rechts_klaveren_kaarten,
                     "rechter");
    for (int kleur = 0; kleur <= kKlaveren; ++kleur) {
      const KleurregelStops& stops = kOnderStops[kleur];
      lees_kleurregel(regel(10 + kleur, stops.ontbreekt), kLetters[kleur],
                      hand_van(spel, spel.speler_1, kleur), stops);
      controle.gelezen(spel, spel.speler_1, kleur, huidig, stops.kaarten, "onderste");
    }
  } catch (FatalError& fout) {
    if (!fout.plaats.regel) fout.plaats.regel = huidig;
    // A hand already past 13 cards on an earlier line is the first fault of the diagram.
    controle.controleer();
    throw;
  }
  // The hands as the whole diagram left them.
  controle.controleer();
  zet_kaarten(spel);
}

void zoek_partner(const Board& spel, Session& sessie) {
  for (Zetel zetel : kZetels)
    if (vgl(spel.naam[zetel], sessie.naam_1)) sessie.naam_2 = spel.naam[na(zetel, 2)];
}
