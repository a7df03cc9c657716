// Run-wide state: the menu input, the current page and output names, the run mode, the
// counters, the console and the output streams.
#pragma once

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "base/console.h"
#include "counting/details_log.h"
#include "reports/html_report.h"

// The exit status of a run ended by the test hook test_stop_after_board.
inline constexpr int kTestStopStatus = 137;

struct RunState {
  std::string input;                   // the menu line, lower-cased and trimmed
  std::string page_file;               // the session page being processed
  std::vector<std::string> page_list;  // a batch's pages, as data/dir.lst lists them
  std::string session_file;            // session PBN file name, later the same name ending in .txt
  bool batch = false;                  // a batch run
  bool test = false;                   // trace switch
  int total_pages = 0;
  int total_boards = 0;
  int board_index = 0;     // boards processed so far on the current page
  int boards_on_page = 0;  // boards on the current page, for the batch console line
  bool print_pbn = false;  // the current board goes to the selection PBN file
  // Test hook (environment variable KAARTLENS_TEST_STOP_NA_SPEL): after this board of the
  // run the process ends at once, as a killed one would, with kTestStopStatus. 0: never.
  int test_stop_after_board = 0;

  Console con;  // tests may point it at string streams

  // The write buffers of the output streams below (declared first, so they outlive them),
  // made at the stream's first open: a session file fits its buffer whole, and the
  // batch-wide files fill theirs a few times in a whole batch, so each file is written in
  // few calls.
  static constexpr std::size_t kSessionBuffer = 256 * 1024;
  static constexpr std::size_t kDetailsBuffer = 1024 * 1024;
  std::vector<char> fh_buffer, fl_buffer, fc_buffer, fsel_buffer;

  // Output streams. fh is the session PBN file, then the session overview file, and at the
  // end of a batch overzicht.txt. The batch-wide files: details.txt and details.csv (their
  // streams in `details` point at them while they are open, null otherwise) and
  // selectie.pbn (fsel likewise). Tests may point the stream pointers at string streams.
  std::ofstream fh;
  std::ofstream fl_file, fc_file, fsel_file;
  DetailsOutput details;
  std::ostream* fsel = nullptr;
  HtmlReport html;  // output/overzicht.html, open during a batch

  // Scratch text for the PBN games: each is built here and written in one piece; the buffer
  // keeps its storage, so no board allocates for it.
  std::string game_buffer;
};
