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
#include "base/paths.h"
#include "support/files.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> names_here() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
  return names;
}

// Every file below the working folder, with '/'.
std::set<std::string> names_here_and_bottom(const WorkFolder& folder) {
  std::set<std::string> out;
  for (const auto& [name, bytes] : folder.files()) out.insert(name);
  return out;
}

}  // namespace

TEST(ReplaceFile, PutsExactlyTheNewBytesInPlace) {
  WorkFolder folder;
  folder.make_current();
  const std::string binary("a\r\nb\n\0\xff", 7);
  replace_file("nieuw.dat", binary);
  EXPECT_EQ(read_file("nieuw.dat"), binary);
  write_file("oud.dat", std::string(5000, 'x'));
  replace_file("oud.dat", "kort");
  EXPECT_EQ(read_file("oud.dat"), "kort");
  replace_file("b.txt", "een\ntwee\n", /*text=*/true);
  EXPECT_EQ(read_file("b.txt"), on_disk("een\ntwee\n"));
  EXPECT_EQ(names_here(), (std::set<std::string>{"b.txt", "nieuw.dat", "oud.dat"}));
}

// When the new file cannot be put in place, the old one stays whole: a folder in the way of
// the target (the old "file"), a folder in the way of the temporary file, and on Windows the
// target held open by another reader.
TEST(ReplaceFile, KeepsTheOldFileWhenTheNewOneCannotBePutInPlace) {
  struct Case {
    const char* what;
    std::function<void()> prepare, check;
  };
  const Case cases[] = {
      {"a folder at the target", [] { fs::create_directory("doel.dat"); },
       [] {
         EXPECT_TRUE(fs::is_directory("doel.dat"));
         EXPECT_EQ(names_here(), std::set<std::string>{"doel.dat"});
       }},
      {"a folder at the temporary file",
       [] {
         write_file("doel.dat", "oud");
         fs::create_directory("doel.dat.tmp");
       },
       [] {
         EXPECT_EQ(read_file("doel.dat"), "oud");
         EXPECT_TRUE(fs::is_directory("doel.dat.tmp")) << "not the program's to remove";
       }},
  };
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    folder.make_current();
    g.prepare();
    EXPECT_EQ(stop_code([] { replace_file("doel.dat", "nieuw"); }), 40);
    g.check();
  }
  if (kOnWindows) {
    WorkFolder folder;
    folder.make_current();
    write_file("doel.dat", "oud");
    std::ifstream reader("doel.dat", std::ios::binary);  // shares reading and writing only
    ASSERT_TRUE(reader.is_open());
    EXPECT_EQ(stop_code([] { replace_file("doel.dat", "nieuw"); }), 40);
    reader.close();
    EXPECT_EQ(read_file("doel.dat"), "oud");
    EXPECT_EQ(names_here(), std::set<std::string>{"doel.dat"});
  }
}

TEST(ReplaceFile, LeftoverTemporariesGoButNothingElse) {
  WorkFolder folder;
  folder.make_current();
  for (const char* name : {"data/a_b_p.dat.tmp", "data/C.TMP", "data/a_b_p.dat", "data/geteld.txt",
                           "instellingen.csv", "instellingen.csv.tmp", "ander.tmp"})
    folder.write(name, "x");
  folder.write("data/map.tmp/");
  remove_temporary_files("data");
  remove_temporary("instellingen.csv");
  remove_temporary("ontbreekt.csv");
  EXPECT_EQ(names_here_and_bottom(folder),
            (std::set<std::string>{"data/a_b_p.dat", "data/geteld.txt", "instellingen.csv",
                                   "ander.tmp"}));
  EXPECT_TRUE(std::filesystem::is_directory("data/map.tmp"));
}

// A temporary lies in its target's folder and its name fits wherever the target's name fits:
// up to 251 bytes it is the name and ".tmp", beyond that 255 bytes that keep two long names
// apart and never cut a UTF-8 character.
TEST(TemporaryPath, FitsWhereverTheTargetsNameFits) {
  const std::string folder = join_path("output", "");
  const std::string a251(251, 'a'), a252(252, 'a'), a255(255, 'a');
  EXPECT_EQ(temporary_path(folder + "x.pbn"), folder + "x.pbn.tmp");
  EXPECT_EQ(temporary_path("x.csv"), "x.csv.tmp");
  EXPECT_EQ(temporary_path(folder + a251), folder + a251 + ".tmp");
  for (const std::string& name : {a252, a255, std::string(300, 'a')}) {
    const std::string temporary = temporary_path(folder + name);
    ASSERT_EQ(temporary.rfind(folder, 0), 0u) << name.size();
    EXPECT_EQ(temporary.size() - folder.size(), 255u) << name.size();
    EXPECT_TRUE(temporary.ends_with(".tmp"));
  }
  EXPECT_NE(temporary_path(a252 + ".pbn"), temporary_path(a252 + ".txt"));
  EXPECT_NE(temporary_path(a252), temporary_path(a255));
  // "é" is two bytes: with the cut falling inside it, the whole character goes.
  const std::string temporary =
      temporary_path(std::string(241, 'a') + "\xC3\xA9" + std::string(20, 'b'));
  EXPECT_EQ(temporary.size(), 254u);
  EXPECT_EQ(temporary.rfind(std::string(241, 'a') + "~", 0), 0u);
}

// A long name's temporary is written and put in place as any other.
TEST(TemporaryPath, ALongNameIsReplacedInOneStep) {
  WorkFolder folder;
  folder.make_current();
  const std::string name(255, 'n');
  replace_file(name, "nieuw");
  EXPECT_EQ(read_file(name), "nieuw");
  EXPECT_EQ(names_here(), std::set<std::string>{name});
}
