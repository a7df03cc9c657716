// Competitive bidding: the call directly after an opening (and, for situation 57, the reply
// after it). Situations 48 to 58 look at their call over our opening, 75 to 89 at our call
// over theirs. The type follows the seat of ours that opened (48 to 58) or that made the
// call after their opening (75 to 89), so it is decided once per board.
#include <optional>
#include <string>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"
#include "page/notation.h"

namespace {

// The decimal value of the call's leading digits, 0 without any. It is only compared with
// small numbers, so it stops growing past 1000 instead of overflowing.
int niveau_getal(const std::string& call) {
  int waarde = 0;
  for (char c : call) {
    if (c < '0' || c > '9') break;
    if (waarde < 1000) waarde = waarde * 10 + (c - '0');
  }
  return waarde;
}

// The seat to the left of `seat`; clockwise the roles are speler_1, lho, speler_2, rho.
Zetel links_van(const Board& spel, Zetel seat) {
  if (seat == spel.speler_1) return spel.lho;
  if (seat == spel.lho) return spel.speler_2;
  if (seat == spel.speler_2) return spel.rho;
  return spel.speler_1;
}

// The calls after the opening that the conditions read.
struct Volgbod {
  char openingskleur;
  const std::string& bod;       // the call directly after the opening
  const std::string& antwoord;  // the call after that, by the opener's partner
  int sch, har;                 // the major lengths of the player making `bod`

  // Whether the call is at level `n`.
  bool op(char n) const { return niveau(bod) == n; }
  // The call's strain letter, 'N' for no trumps.
  char kleur() const { return ::kleur(bod); }
  bool kleurbod() const { return kleur() != 'N'; }
  bool in_openingskleur() const { return kleur() == openingskleur; }
  // Whether the reply is a two-level bid in a third suit: neither no trumps, nor the suit
  // of the call before it, nor the opening suit; whatever its rank.
  bool antwoord_in_derde_kleur() const {
    const char k = ::kleur(antwoord);
    return niveau(antwoord) == '2' && k != 'N' && k != kleur() && k != openingskleur;
  }
};

Volgbod volgbod_van(const Board& spel, const Facts& f) {
  const Zetel bieder = links_van(spel, f.openaar);
  return {kleur(f.opening), spel.call(f.opening_nr + 1), spel.call(f.opening_nr + 2), f.sch[bieder],
          f.har[bieder]};
}

// Their call over our one-level suit opening.
void zij_na_kleur(const Volgbod& v, Rijen& tel) {
  tel(48, v.bod == "dbl");
  tel(49, v.op('1') && v.kleurbod());
  tel(50, v.op('2') && v.kleurbod() && kleur_boven(v.openingskleur, v.kleur()) == 1);
  tel(51, v.op('2') && v.kleurbod() && kleur_boven(v.openingskleur, v.kleur()) == -1);
  tel(52, v.op('2') && v.in_openingskleur());
  tel(53, v.op('2') && v.kleur() == 'N');
  tel(54, v.op('3') && v.kleurbod());
  tel(55, v.op('3') && v.in_openingskleur());
  tel(56, niveau_getal(v.bod) > 3);
  tel(57, v.op('1') && v.kleurbod() && v.antwoord_in_derde_kleur());
}

// Their call over our 1NT.
void zij_na_1sa(const Volgbod& v, Rijen& tel) {
  tel(58, v.bod == "2C");
}

// Our call over their one-level suit opening. Unlike over our opening, no-trump overcalls
// count here: 1NT in 76, 2NT in 77 (kleur_boven gives -1 for 'N') and 82.
void wij_na_kleur(const Volgbod& v, Rijen& tel) {
  tel(75, v.bod == "dbl");
  tel(76, v.op('1'));
  tel(77, v.op('2') && kleur_boven(v.kleur(), v.openingskleur) == -1);
  tel(78, v.op('2') && kleur_boven(v.kleur(), v.openingskleur) == 1);
  tel(79, v.op('3'));
  tel(80, v.op('2') && v.in_openingskleur());
  tel(81, v.op('3') && v.in_openingskleur());
  tel(82, v.bod == "2NT");
}

// Our call over their 1NT.
void wij_na_1sa(const Volgbod& v, Rijen& tel) {
  tel(83, v.bod == "dbl");
  tel(84, v.bod == "2C");
  tel(85, v.bod == "2C" && v.sch >= 4 && v.har >= 4 && v.sch + v.har >= 9);
  tel(86, v.bod == "2D");
  tel(87, v.bod == "2H" || v.bod == "2S");
  tel(88, v.bod == "2NT");
  tel(89, v.op('3'));
}

}  // namespace

void tel_zij_bieden(const Board& spel, const Facts& f, Tellingen& uit) {
  // Type 1 when speler_1 opened, type 2 when speler_2 did.
  const std::optional<int> type = type_van(wie_opende(f), spel.speler_1, spel.speler_2);
  if (!type) return;
  const Volgbod v = volgbod_van(spel, f);
  Rijen tel{uit, *type};
  if (een_in_een_kleur(f.opening)) zij_na_kleur(v, tel);
  if (f.opening == "1NT") zij_na_1sa(v, tel);
}

void tel_wij_bieden(const Board& spel, const Facts& f, Tellingen& uit) {
  // speler_1 calls after rho's opening (type 1), speler_2 after lho's (type 2).
  const std::optional<int> type = type_van(wie_opende(f), spel.rho, spel.lho);
  if (!type) return;
  const Volgbod v = volgbod_van(spel, f);
  Rijen tel{uit, *type};
  if (een_in_een_kleur(f.opening)) wij_na_kleur(v, tel);
  if (f.opening == "1NT") wij_na_1sa(v, tel);
}
