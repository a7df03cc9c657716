#include "counting/catalogue.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/expected_files.h"

TEST(Catalogue, ListHasGroupTitlesAndPaddedDescriptions) {
  Catalogue cat;
  bouw_catalogus(cat);
  std::ostringstream lijst;
  s0150_print_lijst(cat, 'l', lijst);
  EXPECT_EQ(lijst.str(), kVerwachteLijst);
}

TEST(Catalogue, OtherModesWriteNothing) {
  Catalogue cat;
  bouw_catalogus(cat);
  for (char mode : {'L', 'P', 'x', '\0'}) {
    std::ostringstream uit;
    s0150_print_lijst(cat, mode, uit);
    EXPECT_EQ(uit.str(), "") << "mode " << static_cast<int>(mode);
  }
}
