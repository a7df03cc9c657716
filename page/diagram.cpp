#include "page/diagram.h"

#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/notation.h"
#include "page/session.h"

namespace {

constexpr int kSchoppen = 0, kHarten = 1, kRuiten = 2, kKlaveren = 3;

std::string& hand_van(Board& spel, Zetel zetel, int kleur) {
  return spel.hand[zetel][static_cast<std::size_t>(kleur)];
}

// Copies the holding that starts at `pos` into `hand`: H, V and B become K, Q and J, and a
// hyphen ends the holding (a void). Stops with `code` when `pos` lies past the end of the
// line, a character is no rank, or the holding has more than 13 cards. Returns the
// position of the blank after the holding, kGeen when none follows.
std::size_t lees_holding(std::string_view r, std::size_t pos, std::string& hand, int code) {
  if (pos >= r.size()) fatal(code);
  // The ranks run up to a blank or a hyphen; they are copied in one piece, then mapped and
  // checked in place.
  const std::size_t lengte = r.size();
  std::size_t eind = pos;
  while (eind < lengte && r[eind] != ' ' && r[eind] != '-') ++eind;
  hand.assign(r.data() + pos, eind - pos);
  for (char& c : hand) {
    c = rang_van_pagina(c);
    if (c == 0) fatal(code);
  }
  if (hand.size() > 13) fatal(code);
  while (eind < lengte && r[eind] != ' ') ++eind;
  return eind < lengte ? eind : kGeen;
}

// Skips white space and two more characters (a suit letter and the one after it), then
// reads the holding there; stops with `code` when the line ends first.
std::size_t lees_holding_na_letter(std::string_view r, std::size_t pos, std::string& hand,
                                   int code) {
  pos = sla_wit_over(r, pos);
  if (pos >= r.size()) fatal(code);
  return lees_holding(r, pos + 2, hand, code);
}

// The seat whose letter stands at `pos`; stops with `code` when the line ends first.
Zetel lees_zetel(std::string_view r, std::size_t pos, int code) {
  if (pos >= r.size()) fatal(code);
  return seat2number(r[pos]);
}

// A line with one suit of the top or bottom hand: white space, the suit letter, one
// character, the holding and a blank after it.
void lees_kleurregel(std::string_view r, char letter, std::string& hand, int code_letter,
                     int code_blank) {
  std::size_t pos = sla_wit_over(r, 0);
  if (pos >= r.size() || r[pos] != letter) fatal(code_letter);
  if (lees_holding(r, pos + 2, hand, code_letter) == kGeen) fatal(code_blank);
}

// A line with one suit of the left and right hands: the suit letter at position 0, one
// character, the left holding and a blank; white space, any letter, one character and the
// right holding.
void lees_zijregel(std::string_view r, char letter, std::string& links, std::string& rechts,
                   int code_letter, int code_blank) {
  if (r.empty() || r[0] != letter) fatal(code_letter);
  std::size_t blank = lees_holding(r, 2, links, code_letter);
  if (blank == kGeen) fatal(code_blank);
  lees_holding_na_letter(r, blank, rechts, code_letter);
}

// The marker line: "Spel ", the number, then "(" and later ")".
void lees_marker(std::string_view r, Board& spel) {
  spel.board = r.size() > 5 ? tekst_naar_int(r.substr(5)) : 0;
  std::size_t open = r.size() > 5 ? r.find('(', 5) : kGeen;
  if (open == kGeen) fatal(4);
  if (r.find(')', open + 1) == kGeen) fatal(5);
}

// Dealer, vulnerability word, top seat and top name.
void lees_kop(std::string_view r, Board& spel) {
  constexpr int code = 55;
  spel.dealer = lees_zetel(r, 0, code);
  std::size_t blank = blank_of_stop(r, 2, code);
  spel.spel.kwetsbaar = std::string(r.substr(2, blank - 2));
  spel.speler_2 = lees_zetel(r, sla_wit_over(r, blank), code);
  std::size_t streep = r.find('-', 3);
  // The name starts two characters after the hyphen: a line that ends at the hyphen is too
  // short, one that ends right after the character behind it has an empty name.
  if (streep == kGeen || streep + 2 > r.size()) fatal(code);
  LeesItem(spel.naam[spel.speler_2], r, streep + 2);
}

// Left seat and name, the top hand's clubs, right seat and name.
void lees_middenregel(std::string_view r, Board& spel) {
  constexpr int code = 13;
  spel.lho = lees_zetel(r, 0, code);
  std::size_t streep = r.find('-', 1);
  if (streep == kGeen) fatal(code);
  std::string& links = spel.naam[spel.lho];
  std::size_t na_naam = LeesItem(links, r, streep + 2);
  std::size_t holding;
  if (links.empty() || i_isspace(links[0])) {
    // No left name: the clubs holding follows the next "C" of the line.
    links.clear();
    std::size_t c = streep + 2 < r.size() ? r.find('C', streep + 2) : kGeen;
    if (c == kGeen) fatal(code);
    holding = c + 2;
  } else {
    if (na_naam == kGeen) fatal(code);
    std::size_t letter = sla_wit_over(r, na_naam);
    if (letter >= r.size()) fatal(code);
    holding = letter + 2;
  }
  std::string& klaveren = hand_van(spel, spel.speler_2, kKlaveren);
  std::size_t blank = lees_holding(r, holding, klaveren, code);
  if (blank == kGeen) fatal(code);
  std::size_t letter = sla_wit_over(r, blank);
  spel.rho = lees_zetel(r, letter, code);
  streep = r.find('-', letter);
  if (streep == kGeen) fatal(code);
  std::string& rechts = spel.naam[spel.rho];
  if (streep + 1 == r.size())
    rechts.clear();
  else
    LeesItem(rechts, r, streep + 2);
}

// The left hand's clubs, the bottom seat and name, the right hand's clubs.
void lees_onderregel(std::string_view r, Board& spel) {
  constexpr int code = 19;
  std::string& links = hand_van(spel, spel.lho, kKlaveren);
  std::size_t blank = lees_holding(r, 2, links, code);
  if (blank == kGeen) fatal(code);
  std::size_t letter = sla_wit_over(r, blank);
  spel.speler_1 = lees_zetel(r, letter, code);
  // The name follows "Z - ": four characters after the seat letter.
  if (letter + 4 >= r.size()) fatal(code);
  std::size_t na_naam = LeesItem(spel.naam[spel.speler_1], r, letter + 4);
  if (na_naam == kGeen) fatal(20);
  lees_holding_na_letter(r, na_naam, hand_van(spel, spel.rho, kKlaveren), code);
}

// A hand holds at most thirteen cards: the diagram line on which a hand gets a fourteenth
// stops with that line's first code, the code of a holding that does not fit the line.
void controleer_hand(const Board& spel, Zetel zetel, int code) {
  std::size_t kaarten = 0;
  for (const std::string& kleur : spel.hand[zetel]) kaarten += kleur.size();
  if (kaarten > 13) fatal(code);
}

void zet_kaarten(Board& spel) {
  for (Zetel zetel : kZetels)
    for (int kleur = 0; kleur < 4; ++kleur)
      for (char rang : hand_van(spel, zetel, kleur))
        spel.card[static_cast<std::size_t>(kleur * 13 + face2nummer(rang))] = zetel;
}

}  // namespace

void lees_diagram(const LineTable& regels, int marker, Board& spel) {
  // The first code of each diagram line also stops a board that ends before that line.
  static constexpr int kEersteCode[kDiagramRegels] = {4,  55, 6,  8,  10, 13, 14,
                                                      16, 17, 19, 21, 23, 25, 27};
  auto regel = [&](int k) { return regel_of_stop(regels, marker + k, kEersteCode[k]); };
  auto boven = [&](int kleur) -> std::string& { return hand_van(spel, spel.speler_2, kleur); };
  auto onder = [&](int kleur) -> std::string& { return hand_van(spel, spel.speler_1, kleur); };
  auto links = [&](int kleur) -> std::string& { return hand_van(spel, spel.lho, kleur); };
  auto rechts = [&](int kleur) -> std::string& { return hand_van(spel, spel.rho, kleur); };

  // After each line, every hand that got cards on it is checked.
  auto boven_regel = [&](int k, char letter, int kleur, int code_letter, int code_blank) {
    lees_kleurregel(regel(k), letter, boven(kleur), code_letter, code_blank);
    controleer_hand(spel, spel.speler_2, code_letter);
  };
  auto zij_regel = [&](int k, char letter, int kleur, int code_letter, int code_blank) {
    lees_zijregel(regel(k), letter, links(kleur), rechts(kleur), code_letter, code_blank);
    controleer_hand(spel, spel.lho, code_letter);
    controleer_hand(spel, spel.rho, code_letter);
  };
  auto onder_regel = [&](int k, char letter, int kleur, int code_letter, int code_blank) {
    lees_kleurregel(regel(k), letter, onder(kleur), code_letter, code_blank);
    controleer_hand(spel, spel.speler_1, code_letter);
  };

  lees_marker(regel(0), spel);
  lees_kop(regel(1), spel);
  boven_regel(2, 'S', kSchoppen, 6, 7);
  boven_regel(3, 'H', kHarten, 8, 9);
  boven_regel(4, 'D', kRuiten, 10, 11);
  lees_middenregel(regel(5), spel);
  controleer_hand(spel, spel.speler_2, 13);
  zij_regel(6, 'S', kSchoppen, 14, 15);
  zij_regel(7, 'H', kHarten, 16, 16);
  zij_regel(8, 'D', kRuiten, 17, 18);
  lees_onderregel(regel(9), spel);
  controleer_hand(spel, spel.lho, 19);
  controleer_hand(spel, spel.rho, 19);
  onder_regel(10, 'S', kSchoppen, 21, 22);
  onder_regel(11, 'H', kHarten, 23, 24);
  onder_regel(12, 'D', kRuiten, 25, 26);
  onder_regel(13, 'C', kKlaveren, 27, 28);
  zet_kaarten(spel);
}

void zoek_partner(const Board& spel, Session& sessie) {
  for (Zetel zetel : kZetels)
    if (vgl(spel.naam[zetel], sessie.naam_1)) sessie.naam_2 = spel.naam[na(zetel, 2)];
}
