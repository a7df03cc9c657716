// The double-dummy analysis of a batch with the real solver: output/dubbeldummy.csv, the cache
// data/dubbeldummy.txt that a next batch reads instead of solving, the progress on a terminal,
// and the switch KAARTLENS_DD=0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "counting/dd_cache.h"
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
  EXPECT_EQ(first.out, menu_screen() + "\n" + kBatchLine + batch_summary(1, 2, true, 24) + kClose)
      << "no progress line when the output is no terminal";
  EXPECT_EQ(first.files.at("output/dubbeldummy.csv"), kCsv);
  const std::string cache = first.bytes.at("data/dubbeldummy.txt");
  EXPECT_EQ(lines_of(cache), 2u);

  const E2eResult second = start_program(folder, "b\n\n");
  EXPECT_EQ(second.files.at("output/dubbeldummy.csv"), kCsv);
  EXPECT_EQ(second.bytes.at("data/dubbeldummy.txt"), cache) << "nothing solved again";
}

// A cache line changed by hand, its checksum made right again, holds a value no solver gives:
// the board is solved again, the page and the CSV are those of a fresh cache, and the cache
// keeps the same lines without the changed one.
TEST(DoubleDummy, ACacheLineWithAValueOutOfItsRangeIsSolvedAgain) {
  ScopedEnvironment on("KAARTLENS_DD", "1");
  WorkFolder fresh;
  fresh.write("toernooi_paren.txt", fixture("toernooi_paren.txt"));
  const E2eResult expected = start_program(fresh, "b\n\n");
  const std::string cache = expected.bytes.at("data/dubbeldummy.txt");
  const std::string first = cache.substr(0, cache.find('\n'));
  const std::string second = cache.substr(first.size() + 1);
  const std::optional<DdCacheEntry> entry = read_dd_cache_line(first);
  ASSERT_TRUE(entry);
  const struct Case {
    const char* what;
    void (*change)(DdResult&);
  } cases[] = {
      {"markup in the par",
       [](DdResult& r) { r.par_contracts = {"</script><img src=x onerror=alert(1)>"}; }},
      {"a par seat out of range", [](DdResult& r) { r.par_contracts = {"3NQ"}; }},
      {"a par score that overflows", [](DdResult& r) { r.par_score_ns = 2147483647; }},
  };
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    DdResult changed = entry->result;
    g.change(changed);
    WorkFolder w;
    w.write("toernooi_paren.txt", fixture("toernooi_paren.txt"));
    w.write("data/dubbeldummy.txt", dd_cache_line(entry->key, changed) + second);
    const E2eResult r = start_program(w, "b\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected.out);
    EXPECT_EQ(r.files.at("output/dubbeldummy.csv"), kCsv);
    EXPECT_EQ(r.files.at("output/overzicht.html"), expected.files.at("output/overzicht.html"));
    EXPECT_EQ(r.bytes.at("data/dubbeldummy.txt"), second + first + "\n");
  }
}

TEST(DoubleDummy, SwitchedOffLeavesNoTraceOfIt) {
  ScopedEnvironment off("KAARTLENS_DD", "0");
  const E2eResult r =
      run_kaartlens({{"toernooi_paren.txt", fixture("toernooi_paren.txt")}}, "b\n\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" + kBatchLine + batch_summary(1, 2, false, 24) + kClose);
  EXPECT_EQ(r.files.count("output/dubbeldummy.csv"), 0u);
  EXPECT_EQ(r.files.count("data/dubbeldummy.txt"), 0u);
}

#ifndef _WIN32
// A solver library that cannot be loaded (here a libdds.so.0 that is no library, found first
// through LD_LIBRARY_PATH) says so once, with the reason and what to install; the batch then
// runs as one without the analysis, which the summary says, and writes no dubbeldummy.csv.
TEST(DoubleDummy, ASolverThatCannotBeLoadedIsSaidOnceAndTheBatchRunsWithoutIt) {
  WorkFolder folder;
  folder.write("toernooi_paren.txt", fixture("toernooi_paren.txt"));
  const std::filesystem::path library = folder.root() / "lib";
  std::filesystem::create_directories(library);
  write_file(library / "libdds.so.0", "");
  E2eResult skipped;
  {
    ScopedEnvironment on("KAARTLENS_DD", "1");
    ScopedEnvironment path("LD_LIBRARY_PATH", library.string());
    skipped = start_program(folder, "b\n\n");
  }
  EXPECT_EQ(skipped.status, 0);
  EXPECT_EQ(skipped.err,
            "Dubbeldummy-analyse overgeslagen: de bibliotheek libdds.so.0 kan niet "
            "worden geladen (" +
                (library / "libdds.so.0").string() +
                ": file too short); installeer het pakket libdds0 (sudo apt "
                "install libdds0).\n");
  std::string summary = batch_summary(1, 2, false, 24);
  summary.insert(summary.size() - 1,
                 "- Geen dubbeldummy-analyse: de bibliotheek van de solver kon niet worden "
                 "geladen (zie boven).\n");
  EXPECT_EQ(skipped.out, menu_screen() + "\n" + kBatchLine + summary + kClose);
  EXPECT_EQ(skipped.files.count("output/dubbeldummy.csv"), 0u);
  // Every other file as without the analysis.
  ScopedEnvironment off("KAARTLENS_DD", "0");
  const E2eResult without =
      run_kaartlens({{"toernooi_paren.txt", fixture("toernooi_paren.txt")}}, "b\n\n");
  EXPECT_EQ(skipped.files, without.files);
}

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
