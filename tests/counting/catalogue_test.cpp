#include "counting/catalogue.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/expected_files.h"

TEST(Catalogue, ListHasGroupTitlesAndPaddedDescriptions) {
  std::ostringstream lijst;
  s0150_print_lijst('l', lijst);
  EXPECT_EQ(lijst.str(), kVerwachteLijst);
}

TEST(Catalogue, OtherModesWriteNothing) {
  for (char mode : {'L', 'P', 'x', '\0'}) {
    std::ostringstream uit;
    s0150_print_lijst(mode, uit);
    EXPECT_EQ(uit.str(), "") << "mode " << static_cast<int>(mode);
  }
}
