// Short ways to write expected lists of counted situations in rule tests.
#pragma once

#include <initializer_list>
#include <string>

#include "counting/rules.h"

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
