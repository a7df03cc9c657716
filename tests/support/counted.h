// Short ways to get and write lists of counted situations in rule tests.
#pragma once

#include <initializer_list>
#include <string>

#include "counting/rules.h"

// One rule group's situations in a list of their own; the product appends every group of a
// board to one list.
inline CountedList loose(void (*group)(const Board&, const Facts&, CountedList&),
                         const Board& board, const Facts& f) {
  CountedList out;
  group(board, f, out);
  return out;
}
inline CountedList count_board_kinds(const Board& board, const Facts& f) {
  return loose(count_board_kinds, board, f);
}
inline CountedList count_our_openings(const Board& board, const Facts& f) {
  return loose(count_our_openings, board, f);
}
inline CountedList count_their_overcalls(const Board& board, const Facts& f) {
  return loose(count_their_overcalls, board, f);
}
inline CountedList count_their_openings(const Board& board, const Facts& f) {
  return loose(count_their_openings, board, f);
}
inline CountedList count_our_overcalls(const Board& board, const Facts& f) {
  return loose(count_our_overcalls, board, f);
}
inline CountedList count_contracts(const Board& board, const Facts& f) {
  return loose(count_contracts, board, f);
}

// The situations with type 1, or type 2, in the order given.
inline CountedList type1(std::initializer_list<int> indices) {
  CountedList t;
  for (int i : indices) t.push_back({i, 1});
  return t;
}
inline CountedList type2(std::initializer_list<int> indices) {
  CountedList t;
  for (int i : indices) t.push_back({i, 2});
  return t;
}

// "index/type index/type ..." for failure messages.
inline std::string text(const CountedList& t) {
  std::string s;
  for (const Counted& x : t) s += std::to_string(x.index) + "/" + std::to_string(x.type) + " ";
  return s;
}
