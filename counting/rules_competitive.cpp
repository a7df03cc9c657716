// Competitive bidding: the call directly after an opening (and, for situation 57, the reply
// after it). Situations 48 to 58 look at their call over our opening, 75 to 89 at our call
// over theirs. The type follows the seat of ours that opened (48 to 58) or that made the
// call after their opening (75 to 89), so it is decided once per board.
#include <string>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"
#include "page/notation.h"

namespace {

char teken(const std::string& s, size_t i) {
  return i < s.size() ? s[i] : '\0';
}

// A call's level is its first character, its strain its second ('N' for no trumps); passes
// and doubles show letters there, so they never match a level digit.
char niveau(const std::string& call) {
  return teken(call, 0);
}
char kleur(const std::string& call) {
  return teken(call, 1);
}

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

bool een_in_een_kleur(const std::string& opening) {
  return niveau(opening) == '1' && kleur(opening) != 'N';
}

// The calls after the opening that the conditions read.
struct Volgbod {
  char openingskleur;
  const std::string& bod;       // the call directly after the opening
  const std::string& antwoord;  // the call after that, by the opener's partner
  int sch, har;                 // the major lengths of the player making `bod`
};

bool op(const Volgbod& v, char n) {
  return niveau(v.bod) == n;
}
bool kleurbod(const Volgbod& v) {
  return kleur(v.bod) != 'N';
}
bool in_openingskleur(const Volgbod& v) {
  return kleur(v.bod) == v.openingskleur;
}

struct Regel {
  int index;
  bool (*geldt)(const Volgbod&);
};

// Their call over our one-level suit opening.
const Regel zij_na_kleur[] = {
    {48, [](const Volgbod& v) { return v.bod == "dbl"; }},
    {49, [](const Volgbod& v) { return op(v, '1') && kleurbod(v); }},
    {50,
     [](const Volgbod& v) {
       return op(v, '2') && kleurbod(v) && kleur_boven(v.openingskleur, kleur(v.bod)) == 1;
     }},
    {51,
     [](const Volgbod& v) {
       return op(v, '2') && kleurbod(v) && kleur_boven(v.openingskleur, kleur(v.bod)) == -1;
     }},
    {52, [](const Volgbod& v) { return op(v, '2') && in_openingskleur(v); }},
    {53, [](const Volgbod& v) { return op(v, '2') && kleur(v.bod) == 'N'; }},
    {54, [](const Volgbod& v) { return op(v, '3') && kleurbod(v); }},
    {55, [](const Volgbod& v) { return op(v, '3') && in_openingskleur(v); }},
    {56, [](const Volgbod& v) { return niveau_getal(v.bod) > 3; }},
    // Any two-level reply in a third suit, whatever its rank.
    {57,
     [](const Volgbod& v) {
       char k = kleur(v.antwoord);
       return op(v, '1') && kleurbod(v) && niveau(v.antwoord) == '2' && k != 'N' &&
              k != kleur(v.bod) && k != v.openingskleur;
     }},
};

// Their call over our 1NT.
const Regel zij_na_1sa[] = {
    {58, [](const Volgbod& v) { return v.bod == "2C"; }},
};

// Our call over their one-level suit opening. Unlike over our opening, no-trump overcalls
// count here: 1NT in 76, 2NT in 77 (kleur_boven gives -1 for 'N') and 82.
const Regel wij_na_kleur[] = {
    {75, [](const Volgbod& v) { return v.bod == "dbl"; }},
    {76, [](const Volgbod& v) { return op(v, '1'); }},
    {77,
     [](const Volgbod& v) {
       return op(v, '2') && kleur_boven(kleur(v.bod), v.openingskleur) == -1;
     }},
    {78,
     [](const Volgbod& v) {
       return op(v, '2') && kleur_boven(kleur(v.bod), v.openingskleur) == 1;
     }},
    {79, [](const Volgbod& v) { return op(v, '3'); }},
    {80, [](const Volgbod& v) { return op(v, '2') && in_openingskleur(v); }},
    {81, [](const Volgbod& v) { return op(v, '3') && in_openingskleur(v); }},
    {82, [](const Volgbod& v) { return v.bod == "2NT"; }},
};

// Our call over their 1NT.
const Regel wij_na_1sa[] = {
    {83, [](const Volgbod& v) { return v.bod == "dbl"; }},
    {84, [](const Volgbod& v) { return v.bod == "2C"; }},
    {85,
     [](const Volgbod& v) {
       return v.bod == "2C" && v.sch >= 4 && v.har >= 4 && v.sch + v.har >= 9;
     }},
    {86, [](const Volgbod& v) { return v.bod == "2D"; }},
    {87, [](const Volgbod& v) { return v.bod == "2H" || v.bod == "2S"; }},
    {88, [](const Volgbod& v) { return v.bod == "2NT"; }},
    {89, [](const Volgbod& v) { return op(v, '3'); }},
};

// The seat to the left of `seat`; clockwise the roles are speler_1, lho, speler_2, rho.
Zetel links_van(const Board& spel, Zetel seat) {
  if (seat == spel.speler_1) return spel.lho;
  if (seat == spel.lho) return spel.speler_2;
  if (seat == spel.speler_2) return spel.rho;
  return spel.speler_1;
}

// Counts, with the given type, the situations of the one-level suit group or of the 1NT
// group, whichever the opening belongs to.
template <size_t NK, size_t NS>
void tel(Tellingen& uit, const Board& spel, const Facts& f, int type, const Regel (&na_kleur)[NK],
         const Regel (&na_1sa)[NS]) {
  const Zetel bieder = links_van(spel, f.openaar);
  const Volgbod v{kleur(f.opening), spel.call(f.opening_nr + 1), spel.call(f.opening_nr + 2),
                  f.sch[bieder], f.har[bieder]};
  auto voeg_toe = [&](const auto& regels) {
    for (const Regel& r : regels)
      if (r.geldt(v)) uit.push_back({r.index, type});
  };
  if (een_in_een_kleur(f.opening)) voeg_toe(na_kleur);
  if (f.opening == "1NT") voeg_toe(na_1sa);
}

}  // namespace

void tel_zij_bieden(const Board& spel, const Facts& f, Tellingen& uit) {
  if (f.opening.empty()) return;
  if (f.openaar == spel.speler_1)
    tel(uit, spel, f, 1, zij_na_kleur, zij_na_1sa);
  else if (f.openaar == spel.speler_2)
    tel(uit, spel, f, 2, zij_na_kleur, zij_na_1sa);
}

void tel_wij_bieden(const Board& spel, const Facts& f, Tellingen& uit) {
  if (f.opening.empty()) return;
  // speler_1 calls after rho's opening, speler_2 after lho's.
  if (f.openaar == spel.rho)
    tel(uit, spel, f, 1, wij_na_kleur, wij_na_1sa);
  else if (f.openaar == spel.lho)
    tel(uit, spel, f, 2, wij_na_kleur, wij_na_1sa);
}
