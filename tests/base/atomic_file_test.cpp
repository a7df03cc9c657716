/*
 * Exercises replacing a file as a whole through a temporary called after the target plus ".tmp",
 * and clearing such temporaries away. Each test works in a Werkmap it has made current, so the
 * relative names in the calls resolve there, and then compares both the bytes read back and the
 * set of names left. A failing replace is caught as its stop number, so the test can go on to look
 * at what is on disk.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/bestanden.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/werkmap.h"

#ifdef __linux__
#include <sys/stat.h>
#endif

namespace {

// Folders are not in the set: further down it is just oud.txt while the folder oud.txt.tmp still
// exists, which is why folders are checked with is_directory.
std::set<std::string> namen(const Werkmap& map) {
  std::set<std::string> uit;
  for (const auto& [naam, bytes] : map.bestanden()) uit.insert(naam);
  return uit;
}

}  // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  Werkmap map;
  map.maak_huidig();
  // The length 4 is needed because the contents begin with a zero byte; without it the string
  // would be empty.
  vervang_bestand("a.dat", std::string("\0\n\r\n", 4));
  EXPECT_EQ(lees_bestand("a.dat"), std::string("\0\n\r\n", 4));
  vervang_bestand("a.dat", "korter");
  EXPECT_EQ(lees_bestand("a.dat"), "korter");
  vervang_bestand("b.txt", "een\ntwee\n", /*tekst=*/true);
  EXPECT_EQ(lees_bestand("b.txt"), op_schijf("een\ntwee\n"));
  EXPECT_EQ(namen(map), (std::set<std::string>{"a.dat", "b.txt"}));
}

TEST(AtomicFile, AFailedReplaceStopsWith40AndKeepsTheOldFile) {
  Werkmap map;
  map.maak_huidig();
  map.schrijf("oud.txt", "oud");
  map.schrijf("oud.txt.tmp/");  // the temporary file cannot be made
  EXPECT_EQ(stop_code([] { vervang_bestand("oud.txt", "nieuw"); }), 40);
  EXPECT_EQ(lees_bestand("oud.txt"), "oud");
  EXPECT_TRUE(std::filesystem::is_directory("oud.txt.tmp")) << "not the program's to remove";
  // A target that is a folder cannot be replaced: the temporary file goes again.
  map.schrijf("map/");
  EXPECT_EQ(stop_code([] { vervang_bestand("map", "nieuw"); }), 40);
  // A map.tmp left by the failed replace would show up here as a second name.
  EXPECT_EQ(namen(map), (std::set<std::string>{"oud.txt"}));
}

TEST(AtomicFile, ARepeatedReplaceSwapsWithTheTemporaryItKeeps) {
  Werkmap map;
  map.maak_huidig();
  vervang_bestand_telkens("p.dat", "een");  // no target yet
  EXPECT_EQ(namen(map), (std::set<std::string>{"p.dat"}));
  vervang_bestand_telkens("p.dat", "twe");
  vervang_bestand_telkens("p.dat", "dri");
  EXPECT_EQ(lees_bestand("p.dat"), "dri");
#ifdef __linux__
  // Two files take turns: the target and the temporary holding the contents before.
  EXPECT_EQ(lees_bestand("p.dat.tmp"), "twe");
  // nu is taken from the target before the call and toen from the temporary after it. Equal inode
  // numbers show that the old file itself changed name and was not copied.
  struct stat nu, toen;
  ASSERT_EQ(stat("p.dat", &nu), 0);
  vervang_bestand_telkens("p.dat", "vie");
  ASSERT_EQ(stat("p.dat.tmp", &toen), 0);
  EXPECT_EQ(nu.st_ino, toen.st_ino);
  EXPECT_EQ(lees_bestand("p.dat.tmp"), "dri");
#endif
  verwijder_tijdelijke_bestanden(".");
  EXPECT_EQ(namen(map), (std::set<std::string>{"p.dat"}));
}

TEST(AtomicFile, LeftoverTemporariesGoButNothingElse) {
  Werkmap map;
  map.maak_huidig();
  for (const char* naam : {"data/a_b_p.dat.tmp", "data/C.TMP", "data/a_b_p.dat", "data/geteld.txt",
                           "instellingen.csv", "instellingen.csv.tmp", "ander.tmp"})
    map.schrijf(naam, "x");
  // Has the ending but is a folder, so it must survive.
  map.schrijf("data/map.tmp/");
  verwijder_tijdelijke_bestanden("data");
  verwijder_tijdelijk("instellingen.csv");
  // Neither this file nor its temporary exists; the call must pass quietly.
  verwijder_tijdelijk("ontbreekt.csv");
  EXPECT_EQ(namen(map), (std::set<std::string>{"data/a_b_p.dat", "data/geteld.txt",
                                               "instellingen.csv", "ander.tmp"}));
  EXPECT_TRUE(std::filesystem::is_directory("data/map.tmp"));
}
