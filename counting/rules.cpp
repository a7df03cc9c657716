#include "counting/rules.h"

namespace {

// One group's situations in a list of their own.
Tellingen los(void (*groep)(const Board&, const Facts&, Tellingen&), const Board& spel,
              const Facts& f) {
  Tellingen uit;
  groep(spel, f, uit);
  return uit;
}

}  // namespace

Tellingen tel_soort_spel(const Board& spel, const Facts& f) {
  return los(tel_soort_spel, spel, f);
}
Tellingen tel_wij_openen(const Board& spel, const Facts& f) {
  return los(tel_wij_openen, spel, f);
}
Tellingen tel_zij_bieden(const Board& spel, const Facts& f) {
  return los(tel_zij_bieden, spel, f);
}
Tellingen tel_zij_openen(const Board& spel, const Facts& f) {
  return los(tel_zij_openen, spel, f);
}
Tellingen tel_wij_bieden(const Board& spel, const Facts& f) {
  return los(tel_wij_bieden, spel, f);
}
Tellingen tel_contracten(const Board& spel, const Facts& f) {
  return los(tel_contracten, spel, f);
}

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
