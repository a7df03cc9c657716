// Their openings, situations 59 to 74: the mirror image of a part of our openings, without
// the vulnerability and the shape conditions. The type follows the opener: 1 when rho
// opened, so that speler_1 is the first of us to call after it, 2 when lho did.
#include <optional>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"

void tel_zij_openen(const Board& spel, const Facts& f, Tellingen& uit) {
  const std::optional<int> type = type_van(wie_opende(f), spel.rho, spel.lho);
  if (!type) return;
  const Opener o = opener_van(f);
  Rijen tel{uit, *type};
  tel(59, een_in_een_kleur(o.opening));
  tel(60, o.begint("1C"));
  tel(61, o.begint("1D"));
  tel(62, o.begint("1H"));
  tel(63, o.begint("1S"));
  tel(64, o.begint("1NT"));
  tel(65, o.begint("1NT") && o.h <= 11);
  tel(66, o.begint("1NT") && o.tussen(12, 14));
  tel(67, o.begint("1NT") && o.tussen(15, 17));
  tel(68, o.begint("2C"));
  tel(69, o.begint("2D"));
  tel(70, o.begint("2H") || o.begint("2S"));
  tel(71, o.begint("2NT"));
  tel(72, o.begint("2NT") && o.tussen(20, 21));
  tel(73, o.op('3'));
  tel(74, o.op('4'));
}
