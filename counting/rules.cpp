#include "counting/rules.h"

Tellingen alle_tellingen(const Board& spel, const Facts& f) {
  Tellingen alle;
  alle.reserve(16);
  for (auto groep : {tel_soort_spel, tel_wij_openen, tel_zij_bieden, tel_zij_openen, tel_wij_bieden,
                     tel_contracten}) {
    Tellingen deel = groep(spel, f);
    alle.insert(alle.end(), deel.begin(), deel.end());
  }
  return alle;
}
