#include "base/listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/work_folder.h"

TEST(Listing, SortsByUpperCaseThenBytesAndFiltersTheEnding) {
  WorkFolder folder;
  folder.write("sub.txt/");
  for (const char* name : {"b.txt", "C.TXT", "a.txt", "_x.txt", "c.txt.bak", "Zeta.Txt", "txt"})
    folder.write(name, "x");
  std::vector<std::string> expect = {"a.txt", "b.txt", "C.TXT", "Zeta.Txt", "_x.txt"};
  EXPECT_EQ(list_files(folder.folder().string(), ".txt"), expect);
  EXPECT_TRUE(list_files(folder.path("missing").string(), ".txt").empty());
}

TEST(Listing, NamesThatBeginOtherNames) {
  // The character after the shared start decides ('.' before letters and digits); a name
  // that is the whole start of a longer one comes first, whatever the case of either.
  WorkFolder folder;
  for (const char* name :
       {"spel1.txt", "SPEL.TXT.TXT", "ab.txt", "spel.txt", "a.txt", "SPEL10.TXT", "Spel1a.txt"})
    folder.write(name, "x");
  const std::vector<std::string> expect = {"a.txt",     "ab.txt",     "spel.txt",  "SPEL.TXT.TXT",
                                           "spel1.txt", "SPEL10.TXT", "Spel1a.txt"};
  EXPECT_EQ(list_files(folder.folder().string(), ".txt"), expect);
}
