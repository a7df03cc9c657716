#include "base/parallel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(Parallel, EveryPieceRunsOnce) {
  for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
    std::vector<int> runs(count, 0);
    for_each_piece(count, [&](std::size_t i) { ++runs[i]; });
    EXPECT_EQ(runs, std::vector<int>(count, 1)) << count;
  }
}

// The pieces after a failing one still run, and the failure of the lowest piece is the one
// thrown, whichever thread met it first.
TEST(Parallel, TheFailureOfTheLowestPieceIsThrown) {
  std::vector<int> runs(200, 0);
  try {
    for_each_piece(runs.size(), [&](std::size_t i) {
      ++runs[i];
      if (i == 150 || i == 40 || i == 199) throw std::runtime_error(std::to_string(i));
    });
    FAIL() << "nothing thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "40");
  }
  EXPECT_EQ(runs, std::vector<int>(200, 1));
}
