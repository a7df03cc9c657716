// The double-dummy analysis of a batch with the real solver: output/dubbeldummy.csv, the cache
// data/dubbeldummy.txt that a next batch reads instead of solving, the progress on a terminal,
// and the switch KAARTLENS_DD=0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/files.h"
#include "support/platform.h"
#include "support/work_folder.h"
#include "tools/page_generator/page_generator.h"
#include "tools/page_generator/page_plan.h"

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

#ifndef _WIN32
namespace {

// The cache's whole lines (each with its line end).
std::vector<std::string> whole_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at + 1));
  return lines;
}

}  // namespace

// A batch killed while it solves keeps what it solved until a few seconds before in the cache;
// the next batch solves only the rest, and its figures are those of a batch never cut short.
TEST(DoubleDummy, AKilledAnalysisGoesOnFromTheCacheInTheNextBatch) {
  std::map<std::string, std::string> pages;
  for (const genpage::PlannedPage& p : genpage::plan_pages(5, 6, 30))
    pages[p.file_name] = genpage::generate_page(p.options);
  WorkFolder folder;
  folder.write(pages);
  const std::string input = (folder.root() / "input").string();
  write_file(input, "b\n\n");
  // Killed as soon as the cache holds its first lines.
  const std::string command =
      "cd '" + folder.folder().string() + "' && { KAARTLENS_DD=1 '" + kaartlens_program().string() +
      "' <'" + input +
      "' >/dev/null 2>&1 & pid=$!; i=0; while [ ! -s data/dubbeldummy.txt ] && "
      "[ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; kill -9 $pid; wait $pid; }";
  std::system(command.c_str());
  const std::vector<std::string> kept = whole_lines(read_file(folder.path("data/dubbeldummy.txt")));
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), 180u) << "killed before the analysis was done";

  ScopedEnvironment on("KAARTLENS_DD", "1");
  const E2eResult next = start_program(folder, "b\n\n");
  ASSERT_EQ(next.status, 0) << next.out;
  const std::vector<std::string> cache = whole_lines(next.bytes.at("data/dubbeldummy.txt"));
  ASSERT_GE(cache.size(), kept.size());
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), cache.begin())) << "the cache kept as it was";
  // A line the kill cut short stays, unread, where the next batch began a line of its own.
  const std::size_t cut = cache.size() - 180;
  EXPECT_LE(cut, 1u) << "every board solved once";

  WorkFolder fresh;
  fresh.write(pages);
  const E2eResult whole = start_program(fresh, "b\n\n");
  ASSERT_EQ(whole.status, 0) << whole.out;
  EXPECT_EQ(next.files.at("output/dubbeldummy.csv"), whole.files.at("output/dubbeldummy.csv"));
}
#endif
