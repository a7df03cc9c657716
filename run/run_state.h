// Run-wide state: the console, the counters of the run, and the reports of its run mode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/console.h"
#include "counting/ledger.h"
#include "reports/writer.h"

struct RunState {
  Console con;           // tests may point it at string streams
  int total_pages = 0;   // pages converted so far
  int total_boards = 0;  // their boards
  // The reports of the run mode (run/run_writers.h), each handed every event in this order.
  std::vector<std::unique_ptr<Writer>> writers;
  Storage storage = Storage::files;  // where the reports write
  // The batch runs without the double-dummy analysis that it was to make: the solver's
  // library could not be loaded.
  bool double_dummy_skipped = false;
};

// What the menu chose.
enum class RunMode {
  single_file,  // the page typed at the menu
  batch,        // every page of the folder
  trace_batch,  // the same with the trace of every board on the console
};

struct RunChoice {
  RunMode mode = RunMode::single_file;
  std::string page_file;               // single file: the page
  std::vector<std::string> page_list;  // batch: its pages, as data/dir.lst lists them
};

// The page being processed.
struct PageState {
  std::string page_file;     // the page's file name as the run uses it
  std::string session_file;  // its session PBN file, once the header is read
  int boards = 0;            // its boards counted so far
  std::int64_t saved = 0;    // batch: its modification time (what the newest save decides)
  // Once the page is committed: what that did for each of its partnerships (commit_page).
  std::vector<PartnershipCommit> commits;
};

// Test hook (environment variable KAARTLENS_TEST_STOP_AFTER_BOARD): after this board of the
// run the process ends at once, as a killed one would, with kTestStopStatus. 0: never.
struct TestHook {
  int stop_after_board = 0;
};
inline constexpr int kTestStopStatus = 137;
