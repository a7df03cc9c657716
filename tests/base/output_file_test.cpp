// Replacing a file in one step: the new bytes are either all in place or the old file is
// there as it was, and no temporary file stays behind.
#include "base/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "base/fatal.h"
#include "support/bestanden.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/werkmap.h"

#ifdef __linux__
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

std::set<std::string> namen_hier() {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(".")) namen.insert(e.path().filename().string());
  return namen;
}

// Every file below the working folder, with '/'.
std::set<std::string> namen_hier_en_onder(const Werkmap& map) {
  std::set<std::string> uit;
  for (const auto& [naam, bytes] : map.bestanden()) uit.insert(naam);
  return uit;
}

}  // namespace

TEST(ReplaceFile, PutsExactlyTheNewBytesInPlace) {
  Werkmap map;
  map.maak_huidig();
  const std::string binair("a\r\nb\n\0\xff", 7);
  vervang_bestand("nieuw.dat", binair);
  EXPECT_EQ(lees_bestand("nieuw.dat"), binair);
  schrijf_bestand("oud.dat", std::string(5000, 'x'));
  vervang_bestand("oud.dat", "kort");
  EXPECT_EQ(lees_bestand("oud.dat"), "kort");
  vervang_bestand("b.txt", "een\ntwee\n", /*tekst=*/true);
  EXPECT_EQ(lees_bestand("b.txt"), op_schijf("een\ntwee\n"));
  EXPECT_EQ(namen_hier(), (std::set<std::string>{"b.txt", "nieuw.dat", "oud.dat"}));
}

// When the new file cannot be put in place, the old one stays whole: a folder in the way of
// the target (the old "file"), a folder in the way of the temporary file, and on Windows the
// target held open by another reader.
TEST(ReplaceFile, KeepsTheOldFileWhenTheNewOneCannotBePutInPlace) {
  struct Geval {
    const char* wat;
    std::function<void()> voorbereiden, controleren;
  };
  const Geval gevallen[] = {
      {"a folder at the target", [] { fs::create_directory("doel.dat"); },
       [] {
         EXPECT_TRUE(fs::is_directory("doel.dat"));
         EXPECT_EQ(namen_hier(), std::set<std::string>{"doel.dat"});
       }},
      {"a folder at the temporary file",
       [] {
         schrijf_bestand("doel.dat", "oud");
         fs::create_directory("doel.dat.tmp");
       },
       [] {
         EXPECT_EQ(lees_bestand("doel.dat"), "oud");
         EXPECT_TRUE(fs::is_directory("doel.dat.tmp")) << "not the program's to remove";
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Werkmap map;
    map.maak_huidig();
    g.voorbereiden();
    EXPECT_EQ(stop_code([] { vervang_bestand("doel.dat", "nieuw"); }), 40);
    g.controleren();
  }
  if (kOpWindows) {
    Werkmap map;
    map.maak_huidig();
    schrijf_bestand("doel.dat", "oud");
    std::ifstream lezer("doel.dat", std::ios::binary);  // shares reading and writing only
    ASSERT_TRUE(lezer.is_open());
    EXPECT_EQ(stop_code([] { vervang_bestand("doel.dat", "nieuw"); }), 40);
    lezer.close();
    EXPECT_EQ(lees_bestand("doel.dat"), "oud");
    EXPECT_EQ(namen_hier(), std::set<std::string>{"doel.dat"});
  }
}

TEST(ReplaceFile, ARepeatedReplaceSwapsWithTheTemporaryItKeeps) {
  Werkmap map;
  map.maak_huidig();
  vervang_bestand_telkens("p.dat", "een");  // no target yet
  EXPECT_EQ(namen_hier_en_onder(map), (std::set<std::string>{"p.dat"}));
  vervang_bestand_telkens("p.dat", "twe");
  vervang_bestand_telkens("p.dat", "dri");
  EXPECT_EQ(lees_bestand("p.dat"), "dri");
#ifdef __linux__
  // Two files take turns: the target and the temporary holding the contents before.
  EXPECT_EQ(lees_bestand("p.dat.tmp"), "twe");
  struct stat nu, toen;
  ASSERT_EQ(stat("p.dat", &nu), 0);
  vervang_bestand_telkens("p.dat", "vie");
  ASSERT_EQ(stat("p.dat.tmp", &toen), 0);
  EXPECT_EQ(nu.st_ino, toen.st_ino);
  EXPECT_EQ(lees_bestand("p.dat.tmp"), "dri");
#endif
  verwijder_tijdelijke_bestanden(".");
  EXPECT_EQ(namen_hier_en_onder(map), (std::set<std::string>{"p.dat"}));
}

TEST(ReplaceFile, LeftoverTemporariesGoButNothingElse) {
  Werkmap map;
  map.maak_huidig();
  for (const char* naam : {"data/a_b_p.dat.tmp", "data/C.TMP", "data/a_b_p.dat", "data/geteld.txt",
                           "instellingen.csv", "instellingen.csv.tmp", "ander.tmp"})
    map.schrijf(naam, "x");
  map.schrijf("data/map.tmp/");
  verwijder_tijdelijke_bestanden("data");
  verwijder_tijdelijk("instellingen.csv");
  verwijder_tijdelijk("ontbreekt.csv");
  EXPECT_EQ(namen_hier_en_onder(map), (std::set<std::string>{"data/a_b_p.dat", "data/geteld.txt",
                                                             "instellingen.csv", "ander.tmp"}));
  EXPECT_TRUE(std::filesystem::is_directory("data/map.tmp"));
}
