/*
 * Checks that write_situation_list writes the exact expected text for mode 'l' and, since case
 * matters, nothing for 'L' or the other modes tried.
 */
#include "counting/catalogue.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/expected_files.h"

TEST(Catalogue, ListHasGroupTitlesAndPaddedDescriptions) {
  std::ostringstream list;
  write_situation_list('l', list);
  EXPECT_EQ(list.str(), kExpectedList);
}

TEST(Catalogue, OtherModesWriteNothing) {
  for (char mode : {'L', 'P', 'x', '\0'}) {
    std::ostringstream out;
    write_situation_list(mode, out);
    EXPECT_EQ(out.str(), "") << "mode " << static_cast<int>(mode);
  }
}
