// Our openings, situations 6 to 47: the kind of opening one of us made, narrowed down by the
// opener's strength, suit lengths and the vulnerability. Every condition looks only at the
// opener, so the type (1 for the page owner, 2 for the partner) is decided once per board.
#include <optional>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

void een_hoogte(const Opener& o, Rijen& tel) {
  tel(6, een_in_een_kleur(o.opening));
  tel(7, o.begint("1C"));
  tel(8, o.begint("1D"));
  tel(9, o.begint("1H"));
  tel(10, o.begint("1S"));
  tel(11, o.begint("1NT"));
  tel(12, o.begint("1NT") && o.h <= 11);
  tel(13, o.begint("1NT") && o.tussen(12, 14));
  tel(14, o.begint("1NT") && o.tussen(15, 17));
  tel(15, o.begint("1NT") && o.tussen(8, 11) && o.niet_tegen_wel());
  tel(16, o.begint("1NT") && o.tussen(12, 14) && o.niemand());
  tel(17, o.begint("1NT") && o.tussen(15, 17) && o.wij_kwetsbaar());
}

void twee_lage_kleur(const Opener& o, Rijen& tel) {
  tel(18, o.begint("2C"));
  tel(19, o.begint("2C") && o.h <= 11 && o.rui >= 5);
  tel(20, o.begint("2C") && o.h >= 16);
  tel(21, o.begint("2D"));
  tel(22, o.multi() && o.h <= 6 && o.niet_tegen_wel());
  tel(23, o.multi() && o.tussen(4, 6) && o.niemand());
  tel(24, o.multi() && o.tussen(8, 11) && o.wij_kwetsbaar());
}

void twee_hoge_kleur(const Opener& o, Rijen& tel) {
  tel(25, o.begint("2H"));
  tel(26, o.begint("2S"));
  tel(27, o.major_van(5) && o.h <= 7 && o.niet_tegen_wel());
  tel(28, o.major_van(5) && o.h <= 7 && !o.niet_tegen_wel());
  tel(29, o.major_van(5) && o.h >= 8);
  tel(30, o.major_van(6) && o.h <= 7 && o.niet_tegen_wel());
  tel(31, o.major_van(6) && o.h <= 7 && !o.niet_tegen_wel());
  tel(32, o.major_van(6) && o.h >= 8);
  tel(33, o.muiderberg);
  tel(34, o.muiderberg && o.h <= 6 && o.niet_tegen_wel());
  tel(35, o.muiderberg && o.tussen(4, 6) && o.niemand());
  tel(36, o.muiderberg_kwetsbaar());
  // The side suit is then exactly a four-card minor.
  tel(37, o.muiderberg_kwetsbaar() && o.kla <= 4 && o.rui <= 4);
}

// The pre-empts look at the level and the vulnerability only: any strain, any strength.
void twee_sa_en_preempts(const Opener& o, Rijen& tel) {
  tel(38, o.begint("2NT"));
  tel(39, o.begint("2NT") && o.tussen(20, 21));
  tel(40, o.op('3'));
  tel(41, o.op('3') && o.niet_tegen_wel());
  tel(42, o.op('3') && o.gelijk());
  tel(43, o.op('3') && o.wel_tegen_niet());
  tel(44, o.op('4'));
  tel(45, o.op('4') && o.niet_tegen_wel());
  tel(46, o.op('4') && o.gelijk());
  tel(47, o.op('4') && o.wel_tegen_niet());
}

}  // namespace

void tel_wij_openen(const Board& spel, const Facts& f, Tellingen& uit) {
  // Type 1 when the page owner opened, type 2 when the partner did.
  const std::optional<int> type = type_van(wie_opende(f), spel.speler_1, spel.speler_2);
  if (!type) return;
  const Opener opener = opener_van(f);
  Rijen tel{uit, *type};
  een_hoogte(opener, tel);
  twee_lage_kleur(opener, tel);
  twee_hoge_kleur(opener, tel);
  twee_sa_en_preempts(opener, tel);
}
