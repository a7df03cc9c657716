// Output that does not reach the disk completely is never reported as success: every output
// file that cannot be created, written or closed stops the run with code 40, naming the file
// and the reason (is een map, schijf vol, geen toegang), after which the program waits for
// Enter and ends with status 255. Runs as root too, where permissions stop
// nothing: a folder standing at a file's path makes its creation fail, a link to /dev/full
// makes its writing fail, and tmpfs mounts give a read-only and a full output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "counting/catalogue.h"
#include "support/e2e_harness.h"

namespace {

#ifndef _WIN32

const std::string kSession = "output/Zondag_middag_toernooi_A20210207_jan_b";
const std::string kBatchLine =
    "Bestand toernooi_paren.txt  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  "
    "jan.b-piet (paren)\n";
const std::string kErrorText = " - Uitvoer bestand kan niet worden geopened.\n";

// The default settings with situation 0 selected and no minimum for the partnership totals,
// so that every output file of a batch receives bytes.
std::string settings_selecting_everything() {
  std::ostringstream s;
  write_situation_list('p', s);
  std::string text = s.str();
  text.replace(text.find("parameter 1;24;"), 15, "parameter 1;0;");
  text.replace(text.find("\n0;x; ;"), 7, "\n0;x;x;");
  return text;
}

// A working folder with the tournament page and those settings.
void fill(WorkFolder& w) {
  w.write("toernooi_paren.txt", fixture("toernooi_paren.txt"));
  w.write("Init_Kaartlens.csv", settings_selecting_everything());
  w.write("output/");
  w.write("data/");
}

// The stop with its location line: the file and the reason.
void expect_stop_40(const E2eResult& u, const std::string& before_the_stop, const std::string& what,
                    const std::string& file, const std::string& reason) {
  EXPECT_EQ(u.out, menu_screen() + "\n" + before_the_stop + error_tail(40)) << what;
  EXPECT_EQ(u.err, kErrorText + " - Bestand " + file + ": " + reason + "\n") << what;
  EXPECT_EQ(u.status, 255) << what;
}

TEST(WriteFailure, EveryOutputFileThatCannotBeCreatedOrWrittenStopsWith40) {
  const std::string single = "toernooi_paren.txt\n\n", batch = "b\n\n";
  struct Case {
    std::string input;
    std::string path;
    std::string before_stop;  // console text before the stop
  } cases[] = {
      {single, kSession + ".pbn.tmp", ""},       {single, kSession + ".txt.tmp", ""},
      {single, "data/jan.b_piet_p.dat.tmp", ""}, {batch, kSession + ".pbn.tmp", ""},
      {batch, "output/details.txt.tmp", ""},     {batch, "output/details.csv.tmp", ""},
      {batch, "output/selectie.pbn.tmp", ""},    {batch, "output/overzicht.txt", kBatchLine},
      {batch, "output/overzicht.html.tmp", ""},  {"l\n\ne\n", "output/lijst.txt", ""},
  };
  for (const Case& g : cases) {
    WorkFolder w;
    fill(w);
    w.write(g.path + "/");
    expect_stop_40(start_program(w, g.input), g.before_stop, "folder at " + g.path, g.path,
                   "is een map");
  }
}

// A link standing where the program writes a file (a temporary, a file written whole in place)
// is never written through: the file it points at, outside the working folder, stays as it is,
// one that is not there is not made, and the run leaves the files of a run without the link.
TEST(WriteFailure, ALinkWhereAFileIsWrittenIsReplacedNotWrittenThrough) {
  const std::string single = "toernooi_paren.txt\n\n", batch = "b\n\n";
  const struct Case {
    std::string input;
    std::string path;
    bool settings = true;  // the settings file there beforehand
  } cases[] = {
      {single, kSession + ".pbn.tmp"},
      {single, kSession + ".txt.tmp"},
      {single, "data/jan.b_piet_p.dat.tmp"},
      {batch, kSession + ".pbn.tmp"},
      {batch, "data/jan.b_piet_p.dat.tmp"},
      {batch, "data/geteld.txt.tmp"},
      {batch, "data/dir.lst"},
      {batch, "output/details.txt.tmp"},
      {batch, "output/details.csv.tmp"},
      {batch, "output/selectie.pbn.tmp"},
      {batch, "output/overzicht.txt"},
      {batch, "output/overzicht.html.tmp"},
      {"l\n\ne\n", "output/lijst.txt"},
      {"e\n", "Init_Kaartlens.csv.tmp", false},
  };
  for (const Case& g : cases) {
    for (const bool target_there : {true, false}) {
      SCOPED_TRACE(g.path + (target_there ? ", a link to a file" : ", a link to nothing"));
      const auto make = [&g](WorkFolder& w) {
        fill(w);
        if (!g.settings) std::filesystem::remove(w.path("Init_Kaartlens.csv"));
      };
      WorkFolder plain;
      make(plain);
      const E2eResult expected = start_program(plain, g.input);

      WorkFolder w;
      make(w);
      const std::filesystem::path outside = w.root() / "buiten.txt";
      if (target_there) write_file(outside, "van een ander\n");
      w.link(g.path, outside);
      const E2eResult r = start_program(w, g.input);
      EXPECT_EQ(r.status, 0) << r.out << r.err;
      EXPECT_EQ(r.out, expected.out);
      EXPECT_EQ(r.err, expected.err);
      EXPECT_EQ(r.bytes, expected.bytes);
      EXPECT_FALSE(std::filesystem::is_symlink(w.path(g.path)));
      if (target_there) {
        EXPECT_EQ(read_file(outside), "van een ander\n");
      } else {
        EXPECT_FALSE(std::filesystem::exists(outside));
      }
    }
  }
}

// The page overzicht.html is written beside its place and put there at the end of the batch:
// when that fails, the batch stops and leaves neither the page nor its temporary file.
TEST(WriteFailure, OverviewPageThatCannotBePutInPlaceStopsWith40) {
  WorkFolder w;
  fill(w);
  w.write("output/overzicht.html/bezet.txt", "een map op de plek van de pagina\n");
  expect_stop_40(start_program(w, "b\n\n"), kBatchLine, "folder holding a file at overzicht.html",
                 "output/overzicht.html", "is een map");
  const auto files = w.files();
  EXPECT_EQ(files.count("output/overzicht.html.tmp"), 0u);
  EXPECT_EQ(files.at("output/overzicht.html/bezet.txt"), "een map op de plek van de pagina\n");
}

TEST(WriteFailure, OutputThatIsAFileStopsBothRunModes) {
  // The first file each run mode makes in output.
  for (const auto& [input, first] :
       {std::pair<std::string, std::string>{"toernooi_paren.txt\n\n", kSession + ".pbn.tmp"},
        {"b\n\n", "output/details.txt.tmp"}}) {
    WorkFolder w;
    fill(w);
    std::filesystem::remove(w.path("output"));
    w.write("output", "geen map\n");
    expect_stop_40(start_program(w, input), "", input, first, "de map output ontbreekt");
    EXPECT_EQ(w.files()["output"], "geen map\n");
  }
}

TEST(WriteFailure, ReadOnlyOutputFolderStops) {
  WorkFolder w;
  fill(w);
  if (!w.mount_tmpfs("output", "ro")) GTEST_SKIP() << "no tmpfs mount on this machine";
  expect_stop_40(start_program(w, "toernooi_paren.txt\n\n"), "", "read-only output",
                 kSession + ".pbn.tmp", "geen toegang");
}

TEST(WriteFailure, FullFileSystemStopsAndNothingClaimsSuccess) {
  // The first file found short: the session PBN file, closed after the page's boards; in a
  // batch the page overzicht.html, checked at the end of every page.
  struct Case {
    std::string input, before_stop, file;
  } cases[] = {{"toernooi_paren.txt\n\n", "", kSession + ".pbn.tmp"},
               {"b\n\n", kBatchLine, "output/overzicht.html.tmp"}};
  for (const auto& [input, before_stop, file] : cases) {
    WorkFolder w;
    fill(w);
    if (!w.mount_tmpfs("output", "size=64k")) GTEST_SKIP() << "no tmpfs mount on this machine";
    {
      std::ofstream full(w.path("output/vulsel"), std::ios::binary);
      const std::string block(4096, 'x');
      while (full.write(block.data(), static_cast<std::streamsize>(block.size())) && full.flush()) {
      }
    }
    expect_stop_40(start_program(w, input), before_stop, "full output folder, input " + input, file,
                   "schijf vol");
  }
}

TEST(WriteFailure, SettingsRebuildOnAFullDiskKeepsTheUsersFile) {
  // The user's settings file has a line too few, so start-up rebuilds it, on a working
  // folder that is a full tmpfs. With no room at all the backup cannot be written; with
  // room for the backup alone the new settings file cannot be. Either way the user's file
  // stays as it was, no temporary file is left, and the run stops before the menu.
  const std::string everything = settings_selecting_everything();
  const std::string own = everything.substr(0, everything.rfind("122;"));
  for (int free_pages : {0, 2}) {
    SCOPED_TRACE(free_pages);
    WorkFolder w;
    if (!w.mount_tmpfs("", "size=64k")) GTEST_SKIP() << "no tmpfs mount on this machine";
    w.write("Init_Kaartlens.csv", own);
    w.write("Init_Kaartlens.csv.bak", "de vorige\n");
    // Filled up in pages (4096 bytes) of its own, of which some are given back.
    int n = 0;
    for (;; ++n) {
      std::ofstream full(w.path("vulsel" + std::to_string(n)), std::ios::binary);
      const std::string block(4096, 'x');
      if (!full.write(block.data(), static_cast<std::streamsize>(block.size())) || !full.flush())
        break;
    }
    std::filesystem::remove(w.path("vulsel" + std::to_string(n)));
    for (int i = 0; i < free_pages; ++i)
      std::filesystem::remove(w.path("vulsel" + std::to_string(--n)));

    const E2eResult u = start_program(w, "b\n\n");
    EXPECT_EQ(u.out, error_tail(40));
    // The temporary file that could not be written completely (and is gone again).
    EXPECT_EQ(u.err, kErrorText + " - Bestand " +
                         (free_pages == 0 ? "Init_Kaartlens.csv.bak" : "Init_Kaartlens.csv") +
                         ".tmp: schijf vol\n");
    EXPECT_EQ(u.status, 255);
    EXPECT_EQ(u.bytes.at("Init_Kaartlens.csv"), own);
    EXPECT_EQ(u.bytes.at("Init_Kaartlens.csv.bak"), free_pages == 0 ? "de vorige\n" : own);
    // The earlier backup moves on only when the new one is complete.
    EXPECT_EQ(u.bytes.count("Init_Kaartlens.csv.bak2"), free_pages == 0 ? 0u : 1u);
    if (free_pages != 0) {
      EXPECT_EQ(u.bytes.at("Init_Kaartlens.csv.bak2"), "de vorige\n");
    }
    for (const auto& [name, bytes] : u.bytes) EXPECT_FALSE(name.ends_with(".tmp")) << name;
  }
}

// Console output that cannot be written (standard output or standard error on a full device)
// ends the run with status 255, however it ends otherwise.
TEST(WriteFailure, ConsoleOutputThatCannotBeWrittenEndsWith255) {
  const std::string page_like = "Spel 1 (N/Niemand)\n";
  const struct Case {
    const char* what;
    std::string input;
    bool output_full;  // standard output on /dev/full, else standard error
  } cases[] = {
      {"the menu's end", "e\n", true},
      {"a mistyped name", "nergens.txt\n\n", true},
      {"a single-file run", "toernooi_paren.txt\n\n", true},
      {"a batch", "b\n\n", true},
      {"a batch that names a page it passes over", "b\n\n", false},
  };
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder w;
    fill(w);
    w.write("overgeslagen.txt", page_like);
    const std::filesystem::path other = w.root() / "console";
    const int status = g.output_full ? start_with_streams_to(w, g.input, "/dev/full", other)
                                     : start_with_streams_to(w, g.input, other, "/dev/full");
    EXPECT_EQ(status, 255);
  }
  // The same runs with the console written whole end with 0.
  for (const Case& g : cases) {
    WorkFolder w;
    fill(w);
    w.write("overgeslagen.txt", page_like);
    EXPECT_EQ(start_with_streams_to(w, g.input, w.root() / "out", w.root() / "err"), 0) << g.what;
  }
}

// A standard stream closed at the start is console text that cannot be written: the run
// ends with 255, and no file that the program opens takes the stream's place, so the files
// are those of the run with every stream open.
TEST(WriteFailure, ClosedStandardStreamsReachNoFileAndEndWith255) {
  const std::map<std::string, std::string> pages = {{"p.txt", fixture("toernooi_paren.txt")},
                                                    {"p (1).txt", fixture("toernooi_paren.txt")}};
  WorkFolder open_streams;
  open_streams.write(pages);
  const E2eResult expected = start_program(open_streams, "b\n\n");
  ASSERT_EQ(expected.status, 0);
  ASSERT_NE(expected.err, "");  // the copy is named on standard error
  for (const std::string closed : {"1", "2", "12"}) {
    SCOPED_TRACE("closed: " + closed);
    WorkFolder w;
    w.write(pages);
    const E2eResult r = start_with_closed_streams(w, "b\n\n", closed);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.files, expected.files);
    EXPECT_EQ(r.out, closed.find('1') == std::string::npos ? expected.out : "");
    EXPECT_EQ(r.err, closed.find('2') == std::string::npos ? expected.err : "");
  }
}

#else

TEST(WriteFailure, NeedsPosixLinksAndMounts) {
  GTEST_SKIP() << "these tests use symbolic links to /dev/full and tmpfs mounts";
}

#endif

}  // namespace
