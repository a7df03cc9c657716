// The chain of one page run in memory, as the page fuzz target runs it: it writes what the
// file run writes, and pages with absurd numbers or odd lines end normally or with their
// stop code.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "counting/catalogue.h"
#include "counting/partnership_file.h"
#include "counting/settings_file.h"
#include "reports/overview_writers.h"
#include "reports/pbn_writers.h"
#include "run/page_loop.h"
#include "run/program.h"
#include "run/run_writers.h"
#include "support/files.h"
#include "support/memory_program.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace {

// The fixture with one line replaced.
std::string fixture_with(const std::string& old, const std::string& fresh) {
  std::string page = fixture("toernooi_paren.txt");
  const std::size_t pos = page.find(old);
  EXPECT_NE(pos, std::string::npos) << old;
  if (pos != std::string::npos) page.replace(pos, old.size(), fresh);
  return page;
}

TEST(PageChain, InMemoryRunWritesWhatTheFileRunWrites) {
  WorkFolder folder;
  folder.write({{"output/", ""}, {"data/", ""}, {"p.txt", fixture("toernooi_paren.txt")}});
  folder.make_current();

  std::ostringstream console_file;
  auto file = memory_program(console_file);
  file->run.writers = run_writers(RunMode::single_file, file->cat, file->run.con);
  process_page_file(*file);
  close_ledger(*file->files);  // open for the whole run; Windows removes no open file
  std::filesystem::remove_all("data");
  std::filesystem::create_directories("data");

  std::ostringstream console_memory;
  auto memory = memory_program(console_memory);
  process_page_text(*memory, fixture("toernooi_paren.txt"));

  const std::string name = "output/Zondag_middag_toernooi_A20210207_jan_b";
  EXPECT_EQ(report<SessionPbnWriter>(*memory).memory(), read_text(name + ".pbn"));
  EXPECT_EQ(report<SessionOverviewWriter>(*memory).memory(), read_text(name + ".txt"));
  EXPECT_EQ(memory->page.session_file, file->page.session_file);
  EXPECT_EQ(console_memory.str(), console_file.str());
  EXPECT_EQ(memory->run.total_boards, 2);
}

TEST(PageChain, PageCountersStartAgainOnEveryPage) {
  WorkFolder folder;
  folder.write({{"data/", ""}});
  folder.make_current();
  std::ostringstream console;
  auto prog = memory_program(console);
  prog->page.boards = 5;
  // A header without boards: nothing raises the counter again.
  const std::string page = fixture("toernooi_paren.txt");
  process_page_text(*prog, page.substr(0, page.find("Spel ")));
  EXPECT_EQ(prog->page.boards, 0);
}

TEST(PageChainRegression, FormerFindingsEndNormallyOrWithTheirCode) {
  struct Case {
    const char* what;
    std::string page;
    int code;  // -1: the page completes
  } cases[] = {
      // The contract's level plus six would pass the range of int: the trick count stays
      // absurd and the analysis rejects it.
      {"contract level beyond int",
       fixture_with("*Resultaat : 3SA = door O -400", "*Resultaat : 2147483647SA = door O -400"),
       56},
      {"result beyond int",
       fixture_with("*Resultaat : 3SA = door O -400", "*Resultaat : 3SA +2147483647 door O -400"),
       -1},
      {"result below int",
       fixture_with("*Resultaat : 3SA = door O -400", "*Resultaat : -2147483648SA -9 door O -400"),
       -1},
  };
  for (const Case& g : cases) {
    WorkFolder folder;
    folder.write("data/");
    folder.make_current();
    std::ostringstream console;
    auto prog = memory_program(console);
    EXPECT_EQ(stop_code([&] { process_page_text(*prog, g.page); }), g.code) << g.what;
  }
}

}  // namespace
