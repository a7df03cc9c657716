// The commit of counted pages through a file system that ends the run after any of its
// operations, as a crash would, or fails any one of them: whatever is left, the next run finds
// each page counted once and recorded, or neither, and a failing operation stops the run with
// 40 at its file (a failing read before anything is changed). Proven by running on from every
// such point to the end of the scenario and comparing the folder data with that of the run
// without faults, byte for byte. A batch that stops anywhere leaves the ledger, the
// partnership files and data/vorige as they were before it, or, once the next run's start has
// finished its end, as the batch leaves them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "counting/batch_ledger.h"
#include "counting/data_folder.h"
#include "counting/ledger.h"
#include "counting/partnership_file.h"
#include "run/batch_run.h"
#include "run/program.h"
#include "run/single_file_run.h"
#include "support/file_systems.h"
#include "support/files.h"
#include "support/memory_program.h"
#include "support/text.h"
#include "support/work_folder.h"

namespace {

// The ria page (13 boards of ria and bert at pairs) on another date: another session.
std::string ria_on(const std::string& date) {
  return replace(fixture("ria_paren_toernooi.txt"), "Datum : 01-03-2021", "Datum : " + date);
}

// A run: a single-file run of `page`, or a batch over `batch`.
struct Step {
  std::string page;
  std::vector<std::string> batch;
};

struct Outcome {
  std::string console;  // standard output and standard error
};

// One run in the current folder, its commit through `operations`. A killed run's temporaries
// are removed first, as the program's start does.
Outcome run_step(const Step& step, FileOperations& operations) {
  remove_temporary_files(kDataFolder);
  std::ostringstream console;
  auto prog = memory_program(console, step.batch.empty() ? RunMode::single_file : RunMode::batch);
  prog->run.con.err = &console;
  prog->files = std::make_unique<TestFileSystem>(operations);
  if (step.batch.empty()) {
    prog->choice.page_file = step.page;
    single_file_run(*prog);
  } else {
    prog->choice.page_list = step.batch;
    batch_run(*prog);
  }
  close_ledger(*prog->files);
  return {console.str()};
}

Outcome run_step(const Step& step) {
  FileOperations none;
  return run_step(step, none);
}

// The folder data as the counting leaves it for the next run (the page list and the
// temporaries, which the program's start removes, aside).
std::map<std::string, std::string> data_files(const WorkFolder& folder) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : folder.files())
    if (name.starts_with("data/") && name != "data/dir.lst" && !name.ends_with(".tmp"))
      out[name] = bytes;
  return out;
}

// The ledger of `data`, or an empty one.
LedgerContents ledger_of(const std::map<std::string, std::string>& data) {
  const auto found = data.find("data/geteld.txt");
  return parse_ledger(found == data.end() ? "" : found->second);
}

struct Scenario {
  const char* what;
  std::map<std::string, std::string> pages;
  std::vector<Step> before;                      // runs without faults that make the folder
  std::vector<Step> steps;                       // the runs of which every operation is tried
  std::map<std::string, std::string> left = {};  // files put in the folder after `before`
};

std::vector<Scenario> scenarios() {
  const std::string z = ria_on("01-03-2021");
  return {
      {"single-file runs: a page, another session, the first page corrected, a new session",
       {{"z.txt", z},
        {"y.txt", ria_on("08-03-2021")},
        {"z2.txt", replace(z, "Score: 79,17%", "Score: 80,17%")},
        {"w.txt", ria_on("15-03-2021")}},
       {{"z.txt", {}}, {"y.txt", {}}},
       {{"z2.txt", {}}, {"w.txt", {}}}},
      {"a two-page batch over single-file runs, then a single-file run",
       {{"z.txt", z},
        {"a.txt", ria_on("15-03-2021")},
        {"b.txt", ria_on("22-03-2021")},
        {"c.txt", ria_on("29-03-2021")}},
       {{"z.txt", {}}},
       {{"", {"a.txt", "b.txt"}}, {"c.txt", {}}}},
  };
}

// Makes `folder` the current folder with the pages of `g`, counted as its runs before the
// steps count them.
void prepare(WorkFolder& folder, const Scenario& g) {
  folder.write(g.pages);
  folder.write("data/");
  folder.make_current();
  for (const Step& s : g.before) run_step(s);
  folder.write(g.left);
}

// Makes the folder of `g`, runs its runs without faults and returns what they leave, with
// every operation of its steps in `operations` and the number of operations up to the end of
// each step in `ends`.
std::map<std::string, std::string> without_faults(const Scenario& g, FileOperations& operations,
                                                  std::vector<std::size_t>* ends = nullptr) {
  WorkFolder folder;
  prepare(folder, g);
  for (const Step& s : g.steps) {
    run_step(s, operations);
    if (ends) ends->push_back(operations.done.size());
  }
  return data_files(folder);
}

// Each partnership file as the ledger makes it: what the next load finds.
void expect_files_follow_the_ledger(const std::map<std::string, std::string>& data) {
  const LedgerContents ledger = parse_ledger(data.at("data/geteld.txt"));
  for (const auto& [name, bytes] : data) {
    if (!name.ends_with(".dat") || name.starts_with("data/vorige/")) continue;
    EXPECT_EQ(tallies_to_bytes(table_from_ledger(ledger, name.substr(5))), bytes) << name;
  }
}

TEST(Commit, FaultFreeRunsCountEverySessionOnce) {
  for (const Scenario& g : scenarios()) {
    SCOPED_TRACE(g.what);
    FileOperations operations;
    const auto data = without_faults(g, operations);
    expect_files_follow_the_ledger(data);
    const LedgerContents ledger = parse_ledger(data.at("data/geteld.txt"));
    std::size_t standing = 0;
    for (const PageRecord& r : ledger.records) standing += r.stands ? 1 : 0;
    EXPECT_EQ(standing, 3u) << "three sessions";
  }
}

TEST(Commit, AKillOrAPowerCutAfterAnyOperationLeavesEachPageCountedOnceOrNot) {
  for (const Scenario& g : scenarios()) {
    for (const bool power_cut : {false, true}) {
      SCOPED_TRACE(g.what);
      FileOperations all;
      std::vector<std::size_t> ends;
      const auto expected = without_faults(g, all, &ends);
      for (std::size_t crash = 1; crash <= all.done.size(); ++crash) {
        SCOPED_TRACE((power_cut ? "power cut after " : "kill after ") + all.done[crash - 1]);
        WorkFolder folder;
        prepare(folder, g);
        FileOperations operations;
        operations.crash_after = crash;
        operations.power_cut = power_cut;
        std::size_t crashed = g.steps.size();
        for (std::size_t i = 0; i < g.steps.size() && crashed == g.steps.size(); ++i) {
          try {
            run_step(g.steps[i], operations);
          } catch (const SimulatedCrash&) {
            crashed = i;
          }
        }
        ASSERT_LT(crashed, g.steps.size());
        // A run that got to its last operation has reported success: what it committed stays,
        // even through a power cut, and it is not run again. Nor is a batch that finished
        // before the crash (that would make the next generation).
        const auto after_crash = data_files(folder);
        const LedgerContents ledger = ledger_of(after_crash);
        if (crash == ends[crashed] || (!g.steps[crashed].batch.empty() && ledger.batch_done))
          ++crashed;
        // The user runs again what stopped, and what came after it.
        for (std::size_t i = crashed; i < g.steps.size(); ++i) run_step(g.steps[i]);
        EXPECT_EQ(data_files(folder), expected);
      }
    }
  }
}

TEST(Commit, AnyFailingOperationStopsWith40AtItsFile) {
  for (const Scenario& g : scenarios()) {
    SCOPED_TRACE(g.what);
    FileOperations all;
    const auto expected = without_faults(g, all);
    for (std::size_t failing = 1; failing <= all.done.size(); ++failing) {
      const std::string& what = all.done[failing - 1];
      SCOPED_TRACE("failing " + what);
      WorkFolder folder;
      prepare(folder, g);
      FileOperations operations;
      operations.fail_at = failing;
      std::size_t stopped = g.steps.size();
      for (std::size_t i = 0; i < g.steps.size() && stopped == g.steps.size(); ++i) {
        const auto before = data_files(folder);
        try {
          run_step(g.steps[i], operations);
        } catch (const FatalError& e) {
          stopped = i;
          EXPECT_EQ(e.code(), 40);
          EXPECT_FALSE(e.location.file.empty());
          EXPECT_NE(what.find(e.location.file), std::string::npos) << e.location.file;
          if (what.starts_with("read ")) {
            EXPECT_EQ(data_files(folder), before) << "changed";
          }
        }
      }
      ASSERT_LT(stopped, g.steps.size()) << "no stop";
      if (!g.steps[stopped].batch.empty() && ledger_of(data_files(folder)).batch_done) ++stopped;
      for (std::size_t i = stopped; i < g.steps.size(); ++i) run_step(g.steps[i]);
      EXPECT_EQ(data_files(folder), expected);
    }
  }
}

// A batch over a folder whose stored files hold two generations (a single-file run, a batch,
// and a file of an earlier version that no ledger knows), with a page gone and one new.
Scenario batch_over_two_generations() {
  const std::string z = ria_on("01-03-2021");
  return {
      "a batch over two generations",
      {{"z.txt", z},
       {"a.txt", ria_on("15-03-2021")},
       {"b.txt", ria_on("22-03-2021")},
       {"c.txt", replace(z, "Score: 79,17%", "Score: 80,17%")}},
      {{"z.txt", {}}, {"", {"z.txt", "a.txt"}}},
      {{"", {"a.txt", "b.txt", "c.txt"}}},
      // A file that no ledger knows, and one that a power cut after the last batch spoilt.
      {{"data/oud_p.dat", std::string(kPartnershipFileSize, '\x01')}, {"data/ria_bert_p.dat", ""}}};
}

// `data` with each partnership file that its ledger knows as the ledger makes it.
std::map<std::string, std::string> as_loaded(std::map<std::string, std::string> data) {
  const LedgerContents ledger = ledger_of(data);
  for (auto& [name, bytes] : data)
    if (name.ends_with(".dat") && !name.starts_with("data/vorige/") && ledger.knows(name.substr(5)))
      bytes = tallies_to_bytes(table_from_ledger(ledger, name.substr(5)));
  return data;
}

TEST(Commit, ABatchStoppedAfterAnyOperationLeavesTheStoredFilesAsBeforeOrAsItsEnd) {
  const Scenario g = batch_over_two_generations();
  FileOperations all;
  const auto after = without_faults(g, all);
  // The file that no ledger knows goes into data/vorige with the rest of what the batch replaced.
  EXPECT_EQ(after.count("data/oud_p.dat"), 0u);
  EXPECT_EQ(after.at("data/vorige/oud_p.dat"), g.left.at("data/oud_p.dat"));
  // The spoilt one is kept as the ledger it belongs to makes it.
  EXPECT_EQ(after.at("data/vorige/ria_bert_p.dat"),
            tallies_to_bytes(table_from_ledger(parse_ledger(after.at("data/vorige/geteld.txt")),
                                               "ria_bert_p.dat")));
  for (const bool power_cut : {false, true}) {
    for (std::size_t crash = 1; crash <= all.done.size(); ++crash) {
      SCOPED_TRACE((power_cut ? "power cut after " : "kill after ") + all.done[crash - 1]);
      WorkFolder folder;
      prepare(folder, g);
      const auto before = data_files(folder);
      FileOperations operations;
      operations.crash_after = crash;
      operations.power_cut = power_cut;
      EXPECT_THROW(run_step(g.steps[0], operations), SimulatedCrash);
      // What the next run finds, once its start has finished or undone the batch's end.
      FileOperations none;
      TestFileSystem files(none);
      finish_interrupted_batch(files);
      // A power cut may spoil a partnership file, which is not synced: the next load finds it
      // as the ledger makes it.
      const auto found = power_cut ? as_loaded(data_files(folder)) : data_files(folder);
      if (found != (power_cut ? as_loaded(before) : before)) {
        EXPECT_EQ(found, after) << "neither as before nor as after the batch";
      }
    }
  }
}

TEST(Commit, ABatchWhoseOperationFailsStopsWith40AndLeavesTheStoredFilesAsBeforeOrAsItsEnd) {
  const Scenario g = batch_over_two_generations();
  FileOperations all;
  const auto after = without_faults(g, all);
  for (std::size_t failing = 1; failing <= all.done.size(); ++failing) {
    SCOPED_TRACE("failing " + all.done[failing - 1]);
    WorkFolder folder;
    prepare(folder, g);
    const auto before = data_files(folder);
    FileOperations operations;
    operations.fail_at = failing;
    try {
      run_step(g.steps[0], operations);
      ADD_FAILURE() << "no stop";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.code(), 40);
    }
    FileOperations none;
    TestFileSystem files(none);
    finish_interrupted_batch(files);
    const auto found = data_files(folder);
    if (found != before) {
      EXPECT_EQ(found, after) << "neither as before nor as after the batch";
    }
  }
}

}  // namespace
