/*
 * Checks how a typed page name is matched to a file: by edit distance, by the closest names in a
 * given list, and by lookup in the current folder. The first two tests work on literal strings
 * alone. The lookup test needs real files, so it makes a temporary folder current before it
 * searches.
 */
#include "run/page_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform.h"
#include "support/work_folder.h"

namespace {

TEST(PageName, EditDistanceCountsInsertionsDeletionsAndSubstitutions) {
  // A swap of neighbours costs two edits, so "ab" to "ba" is 2; "flaw" to "lawn" drops the f and
  // adds an n.
  const struct Case {
    const char *a, *b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0},
      {"", "abc", 3},
      {"abc", "", 3},
      {"sessie", "sessie", 0},
      {"sesie", "sessie", 1},
      {"kitten", "sitting", 3},
      {"zondag", "zomdag", 1},
      {"ab", "ba", 2},
      {"flaw", "lawn", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

TEST(PageName, ClosestNamesIgnoreCaseAndTheExtensionAndKeepTheListingOrderOnTies) {
  const std::vector<std::string> pages = {"Anna.TXT", "anne.txt", "bert.txt", "ria.txt"};
  EXPECT_EQ(closest_page_names("ANNA", pages),
            (std::vector<std::string>{"Anna.TXT", "anne.txt", "ria.txt"}));
  EXPECT_EQ(closest_page_names("anna.txt", pages, 1), (std::vector<std::string>{"Anna.TXT"}));
  // Without extensions, "ria" is 1 edit away and the other three are all 4, so listing order picks
  // "Anna.TXT" for second place.
  EXPECT_EQ(closest_page_names("rib", pages, 2), (std::vector<std::string>{"ria.txt", "Anna.TXT"}));
  EXPECT_EQ(closest_page_names("anni", pages, 2),
            (std::vector<std::string>{"Anna.TXT", "anne.txt"}));  // a tie
  EXPECT_EQ(closest_page_names("x", {}), std::vector<std::string>{});
  EXPECT_EQ(closest_page_names("x", {"a.txt"}), std::vector<std::string>{"a.txt"});
}

// Two files whose names differ only in case can live side by side on Linux: the name as typed
// goes first, then the lower-cased name the program stores.
TEST(PageName, OnACaseSensitiveFileSystemTheNameAsTypedGoesFirst) {
  if (kOnWindows) GTEST_SKIP() << "one file system entry for both names";
  WorkFolder folder;
  folder.make_current();
  folder.write("Sessie.txt", "a");
  folder.write("sessie.txt", "b");
  folder.write("SESSIE2.TXT", "c");
  EXPECT_EQ(find_page_file("Sessie.txt"), "Sessie.txt");
  EXPECT_EQ(find_page_file("Sessie"), "Sessie.txt");
  EXPECT_EQ(find_page_file("SESSIE.TXT"), "sessie.txt");
  // Neither "sessie2" nor "sessie2.txt" exists under that exact spelling, so the result must carry
  // the spelling on disk.
  EXPECT_EQ(find_page_file("sessie2"), "SESSIE2.TXT");
  EXPECT_EQ(find_page_file("sessie3"), "");
  EXPECT_EQ(find_page_file(""), "");
}

}  // namespace
