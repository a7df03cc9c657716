/*
 * Checks, on files in a work folder, which names a listing keeps and in what order.
 */
#include "run/listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/werkmap.h"

TEST(Listing, SortsByUpperCaseThenBytesAndFiltersTheEnding) {
  Werkmap map;
  map.schrijf("sub.txt/");
  for (const char* naam : {"b.txt", "C.TXT", "a.txt", "_x.txt", "c.txt.bak", "Zeta.Txt", "txt"})
    map.schrijf(naam, "x");
  // In upper case "_" sorts after "Z", so _x.txt comes last; the folder sub.txt is left out.
  std::vector<std::string> verwacht = {"a.txt", "b.txt", "C.TXT", "Zeta.Txt", "_x.txt"};
  EXPECT_EQ(lijst_bestanden(map.map(), ".txt"), verwacht);
  EXPECT_TRUE(lijst_bestanden(map.pad("missing"), ".txt").empty());
}
