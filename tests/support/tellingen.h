// Short ways to get and write lists of counted situations in rule tests.
#pragma once

#include <initializer_list>
#include <string>

#include "counting/rules.h"

// One rule group's situations in a list of their own; the product appends every group of a
// board to one list.
inline Tellingen los(void (*groep)(const Board&, const Facts&, Tellingen&), const Board& spel,
                     const Facts& f) {
  Tellingen uit;
  groep(spel, f, uit);
  return uit;
}
inline Tellingen tel_soort_spel(const Board& spel, const Facts& f) {
  return los(tel_soort_spel, spel, f);
}
inline Tellingen tel_wij_openen(const Board& spel, const Facts& f) {
  return los(tel_wij_openen, spel, f);
}
inline Tellingen tel_zij_bieden(const Board& spel, const Facts& f) {
  return los(tel_zij_bieden, spel, f);
}
inline Tellingen tel_zij_openen(const Board& spel, const Facts& f) {
  return los(tel_zij_openen, spel, f);
}
inline Tellingen tel_wij_bieden(const Board& spel, const Facts& f) {
  return los(tel_wij_bieden, spel, f);
}
inline Tellingen tel_contracten(const Board& spel, const Facts& f) {
  return los(tel_contracten, spel, f);
}

// The situations with type 1, or type 2, in the order given.
inline Tellingen type1(std::initializer_list<int> indices) {
  Tellingen t;
  for (int i : indices) t.push_back({i, 1});
  return t;
}
inline Tellingen type2(std::initializer_list<int> indices) {
  Tellingen t;
  for (int i : indices) t.push_back({i, 2});
  return t;
}

// "index/type index/type ..." for failure messages.
inline std::string tekst(const Tellingen& t) {
  std::string s;
  for (const Telling& x : t) s += std::to_string(x.index) + "/" + std::to_string(x.type) + " ";
  return s;
}
