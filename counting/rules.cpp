/*
 * Gathers one board's counts by passing a single list through the rule groups.
 */
#include "counting/rules.h"

CountedList all_counted(const Board& board, const Facts& f) {
  CountedList all;
  all.reserve(16);
  // Nothing sorts the list afterwards, so these calls must stay in situation order.
  count_board_kinds(board, f, all);
  count_our_openings(board, f, all);
  count_their_overcalls(board, f, all);
  count_their_openings(board, f, all);
  count_our_overcalls(board, f, all);
  count_contracts(board, f, all);
  return all;
}
