/*
 * Tries the whole batch in one solve call, then query by query if that throws, reporting outcomes
 * through done.
 */
#include "counting/double_dummy.h"

#include <exception>

void DoubleDummySolver::solve_each(std::span<const DdQuery> queries, std::span<DdResult> out,
                                   const std::function<void(std::size_t, bool)>& done) {
  try {
    solve(queries, out);
    for (std::size_t i = 0; i < queries.size(); ++i) done(i, true);
    return;
  } catch (const std::exception&) {
    // A lone query has already failed by itself, so solving it again is skipped.
    if (queries.size() == 1) {
      out[0] = DdResult{};
      done(0, false);
      return;
    }
  }
  // One board the solver refuses would cost the others their answers.
  for (std::size_t i = 0; i < queries.size(); ++i) {
    bool solved = true;
    try {
      solve(queries.subspan(i, 1), out.subspan(i, 1));
    } catch (const std::exception&) {
      // Drops anything the failed solve wrote before throwing.
      out[i] = DdResult{};
      solved = false;
    }
    done(i, solved);
  }
}
