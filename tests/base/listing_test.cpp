#include "base/listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(Listing, SortsByUpperCaseThenBytesAndFiltersTheEnding) {
  namespace fs = std::filesystem;
  fs::path map = fs::temp_directory_path() / "kaartlens_listing_test";
  fs::remove_all(map);
  fs::create_directories(map / "sub.txt");
  for (const char* naam : {"b.txt", "C.TXT", "a.txt", "_x.txt", "c.txt.bak", "Zeta.Txt", "txt"})
    std::ofstream(map / naam) << "x";
  std::vector<std::string> verwacht = {"a.txt", "b.txt", "C.TXT", "Zeta.Txt", "_x.txt"};
  EXPECT_EQ(lijst_bestanden(map.string(), ".txt"), verwacht);
  EXPECT_TRUE(lijst_bestanden((map / "missing").string(), ".txt").empty());
  fs::remove_all(map);
}
