#include "base/listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/werkmap.h"

TEST(Listing, SortsByUpperCaseThenBytesAndFiltersTheEnding) {
  Werkmap map;
  map.schrijf("sub.txt/");
  for (const char* naam : {"b.txt", "C.TXT", "a.txt", "_x.txt", "c.txt.bak", "Zeta.Txt", "txt"})
    map.schrijf(naam, "x");
  std::vector<std::string> verwacht = {"a.txt", "b.txt", "C.TXT", "Zeta.Txt", "_x.txt"};
  EXPECT_EQ(lijst_bestanden(map.map().string(), ".txt"), verwacht);
  EXPECT_TRUE(lijst_bestanden(map.pad("missing").string(), ".txt").empty());
}

TEST(Listing, NamesThatBeginOtherNames) {
  // The character after the shared start decides ('.' before letters and digits); a name
  // that is the whole start of a longer one comes first, whatever the case of either.
  Werkmap map;
  for (const char* naam :
       {"spel1.txt", "SPEL.TXT.TXT", "ab.txt", "spel.txt", "a.txt", "SPEL10.TXT", "Spel1a.txt"})
    map.schrijf(naam, "x");
  const std::vector<std::string> verwacht = {"a.txt",     "ab.txt",     "spel.txt",  "SPEL.TXT.TXT",
                                             "spel1.txt", "SPEL10.TXT", "Spel1a.txt"};
  EXPECT_EQ(lijst_bestanden(map.map().string(), ".txt"), verwacht);
}
