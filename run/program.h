// The whole program from start-up to the last message, and the error report. Program holds all
// state of one run, one member per owner; only the driver holds it whole, every other
// function takes the parts it reads or writes.
#pragma once

#include <memory>

#include "base/fatal.h"
#include "base/platform.h"
#include "counting/catalogue.h"
#include "counting/dd_analysis.h"
#include "counting/facts.h"
#include "counting/ledger.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/line_table.h"
#include "page/session.h"
#include "run/run_state.h"

struct Program {
  RunState run;
  RunChoice choice;
  PageState page;
  LineTable lines;
  Session session;
  Board board;
  Facts facts;
  Catalogue cat;
  Tallies tallies;
  Ledger ledger;
  TestHook hook;
  // The double-dummy analysis of a batch; none in a single-file run or when switched off.
  std::unique_ptr<DoubleDummyAnalysis> dd;
  // The file operations of the counting's commit (base/platform.h); tests put their own here.
  std::unique_ptr<FileSystem> files = std::make_unique<DiskFileSystem>();
};

// Returns the exit status (0, or -1 after an error stop or when the console output could not
// all be written) and turns an error stop into its report; any other exception ends the run through
// the same report as the stop internal_error. First of all it takes the working folder's lock: a
// second program started in the same folder stops at once with 42, before the menu, changing
// nothing.
int kaartlens_main(Program& prog);

// Makes the folders data and output of the working folder where they are missing, through
// `files`, then syncs the working folder when it made one, so that a power cut after the run
// keeps the folders with what the run put into them. A sync that fails leaves the run as it
// would be without it.
void make_working_folders(FileSystem& files);

// Writes the error report of an error stop and waits for Enter: "Error(N)" on standard output,
// the code's own text and the line that says where (location_line) on standard error.
void write_error_report(Console& con, const FatalError& error);
