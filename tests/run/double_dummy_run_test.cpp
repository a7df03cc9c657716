#include "run/double_dummy_run.h"

#include <gtest/gtest.h>

#include <string>

// The summary names the time of a solving that took a while, rounded to the second, on a
// terminal only.
TEST(SolvedSummary, SaysHowLongTheAnalysisTookWhenItTookAWhile) {
  const struct {
    double seconds;
    std::string line;
  } cases[] = {
      {0.2, ""},
      {4.9, ""},
      {5.0, "Dubbeldummy-analyse: 120 spellen opgelost in 5 s.\n"},
      {59.6, "Dubbeldummy-analyse: 120 spellen opgelost in 1 min 0 s.\n"},
      {134.4, "Dubbeldummy-analyse: 120 spellen opgelost in 2 min 14 s.\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(solved_summary({120, c.seconds, true}), c.line) << c.seconds;
    EXPECT_EQ(solved_summary({120, c.seconds, false}), "") << c.seconds;
  }
}
