// The double-dummy analysis of a batch with the real solver: output/dubbeldummy.csv, the cache
// data/dubbeldummy.txt that a next batch reads instead of solving, the progress on a terminal,
// and the switch KAARTLENS_DD=0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/e2e_harness.h"
#include "support/platform.h"

namespace {

const std::string kBatchLine =
    "Bestand toernooi_paren.txt  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  jan.b-piet "
    "(paren)\n";

// Board 1: 3SA by East made exactly, the double-dummy result; the play record holds two tricks,
// after which no card of either side gave a trick away, and the claim then gave nothing
// either. Board 2 was passed out: the table and the par only, here a part score of
// North-South.
const std::string kCsv =
    "datum;event;spel nr;naam(1);naam2;contract;leider;slagen;slagen dubbeldummy;par contract;"
    "par score;uitkomst;kosten uitkomst;verloren door leider;verloren door tegenspel;"
    "claim tegen dubbeldummy;\n"
    "07-02-2021;Zondag_middag_toernooi A;1;jan.b;piet;3SA;O;9;9;3SA O, 3SA W;-400;KV;0;0;0;0;\n"
    "07-02-2021;Zondag_middag_toernooi A;2;jan.b;piet;;;;;2C N, 2C Z, 1SA N, 1SA Z;90;;;;;;\n";

std::size_t lines_of(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

TEST(DoubleDummy, BatchWritesTheFiguresOfEveryBoardAndTheNextBatchReadsThemBack) {
  ScopedEnvironment on("KAARTLENS_DD", "1");
  WorkFolder folder;
  folder.write("toernooi_paren.txt", fixture("toernooi_paren.txt"));
  const E2eResult first = start_program(folder, "b\n\n");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(first.out, menu_screen() + "\n" + kBatchLine + batch_summary(1, 2, true) + kClose)
      << "no progress line when the output is no terminal";
  EXPECT_EQ(first.files.at("output/dubbeldummy.csv"), kCsv);
  const std::string cache = first.bytes.at("data/dubbeldummy.txt");
  EXPECT_EQ(lines_of(cache), 2u);

  const E2eResult second = start_program(folder, "b\n\n");
  EXPECT_EQ(second.files.at("output/dubbeldummy.csv"), kCsv);
  EXPECT_EQ(second.bytes.at("data/dubbeldummy.txt"), cache) << "nothing solved again";
}

TEST(DoubleDummy, SwitchedOffLeavesNoTraceOfIt) {
  ScopedEnvironment off("KAARTLENS_DD", "0");
  const E2eResult r =
      run_kaartlens({{"toernooi_paren.txt", fixture("toernooi_paren.txt")}}, "b\n\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" + kBatchLine + batch_summary(1, 2) + kClose);
  EXPECT_EQ(r.files.count("output/dubbeldummy.csv"), 0u);
  EXPECT_EQ(r.files.count("data/dubbeldummy.txt"), 0u);
}

#ifndef _WIN32
// On a terminal (script(1) gives the program one) the progress stands on one line, rewritten in
// place, and is wiped when the analysis is done.
TEST(DoubleDummy, ProgressShowsOnATerminalAndIsWipedAfterwards) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  if (std::system("script -qfec true /dev/null >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no pseudo-terminal (no /dev/pts)";
  WorkFolder folder;
  folder.write("toernooi_paren.txt", fixture("toernooi_paren.txt"));
  const std::string typescript = (folder.root() / "terminal").string();
  const std::string command = "cd '" + folder.folder().string() +
                              "' && printf 'b\\n\\n' | KAARTLENS_DD=1 '" +
                              kaartlens_program().string() + "'";
  ASSERT_EQ(
      std::system(("script -qfec \"" + command + "\" '" + typescript + "' >/dev/null").c_str()), 0);
  const std::string shown = read_file(typescript);
  const std::size_t first = shown.find("\rDubbeldummy-analyse: 0 van 2 spellen");
  const std::size_t done = shown.find("\rDubbeldummy-analyse: 2 van 2 spellen, nog ongeveer ");
  ASSERT_NE(first, std::string::npos) << shown;
  ASSERT_NE(done, std::string::npos) << shown;
  const std::size_t end = shown.find('\r', done + 1);
  ASSERT_NE(end, std::string::npos);
  const std::string wiped = "\r" + std::string(end - done - 1, ' ') + "\r";
  EXPECT_EQ(shown.substr(end, wiped.size()), wiped);
  EXPECT_LE(end + wiped.size(), shown.find("Bestand toernooi_paren.txt"));
}
#endif
