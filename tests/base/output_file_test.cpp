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
#include "counting/work_folder.h"
#include "support/platform.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namen_hier() {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(".")) namen.insert(e.path().filename().string());
  return namen;
}

// The stop code `stap` throws, or -1 when it returns.
int stopcode(const std::function<void()>& stap) {
  try {
    stap();
  } catch (const FatalError& e) {
    return e.code;
  }
  return -1;
}

}  // namespace

TEST(ReplaceFile, PutsExactlyTheNewBytesInPlace) {
  WorkFolder map;
  const std::string binair("a\r\nb\n\0\xff", 7);
  vervang_bestand("nieuw.dat", binair);
  EXPECT_EQ(lees_bytes("nieuw.dat"), binair);
  schrijf_bytes("oud.dat", std::string(5000, 'x'));
  vervang_bestand("oud.dat", "kort");
  EXPECT_EQ(lees_bytes("oud.dat"), "kort");
  EXPECT_EQ(namen_hier(), (std::set<std::string>{"nieuw.dat", "oud.dat"}));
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
         schrijf_bytes("doel.dat", "oud");
         fs::create_directory("doel.dat.tmp");
       },
       [] {
         EXPECT_EQ(lees_bytes("doel.dat"), "oud");
         EXPECT_TRUE(fs::is_directory("doel.dat.tmp")) << "not the program's to remove";
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    WorkFolder map;
    g.voorbereiden();
    EXPECT_EQ(stopcode([] { vervang_bestand("doel.dat", "nieuw"); }), 40);
    g.controleren();
  }
  if (kOpWindows) {
    WorkFolder map;
    schrijf_bytes("doel.dat", "oud");
    std::ifstream lezer("doel.dat", std::ios::binary);  // shares reading and writing only
    ASSERT_TRUE(lezer.is_open());
    EXPECT_EQ(stopcode([] { vervang_bestand("doel.dat", "nieuw"); }), 40);
    lezer.close();
    EXPECT_EQ(lees_bytes("doel.dat"), "oud");
    EXPECT_EQ(namen_hier(), std::set<std::string>{"doel.dat"});
  }
}
