#include "counting/rules.h"

Tellingen alle_tellingen(const Board& spel, const Facts& f) {
  Tellingen alle;
  alle.reserve(16);
  tel_soort_spel(spel, f, alle);
  tel_wij_openen(spel, f, alle);
  tel_zij_bieden(spel, f, alle);
  tel_zij_openen(spel, f, alle);
  tel_wij_bieden(spel, f, alle);
  tel_contracten(spel, f, alle);
  return alle;
}
