// Run-wide state: the menu input, the current page and output names, the run mode,
// the counters and the batch-wide output streams.
#pragma once

#include <fstream>
#include <iostream>
#include <string>

#include "counting/details_log.h"

struct RunState {
  std::string invoer;    // the menu line, lower-cased and trimmed
  std::string file_in;   // the session page being processed
  std::string file_out;  // session PBN file name, later the same name ending in .txt
  int batch = 0;         // 1 for a batch run
  int test = 0;          // trace switch
  int totaal_bestand = 0;
  int totaal_spel = 0;
  int spelnummer = 0;    // boards processed so far on the current page
  int aant_spellen = 0;  // boards on the current page, for the batch console line
  int print_pbn = 0;     // the current board goes to the selection PBN file

  // Console. Tests may point these at string streams.
  std::ostream* out = &std::cout;
  std::istream* in = &std::cin;

  // Output streams. fh is the session PBN file, then the session overview file, and at
  // the end of a batch overzicht.txt. fl, fc and fsel point at the batch-wide details
  // and selection files while they are open (null otherwise); tests may point them at
  // string streams.
  std::ofstream fh;
  std::ofstream fl_file, fc_file, fsel_file;
  std::ostream* fl = nullptr;
  std::ostream* fc = nullptr;
  std::ostream* fsel = nullptr;

  // Scratch text for the details lines and PBN games: each is built here and written in
  // one piece; the buffer keeps its storage, so no board allocates for them.
  std::string schrijfbuffer;
  // The current board's details line parts (see CountContext), kept across boards for the
  // same reason.
  DetailsDelen details;
};

// Waits for Enter: reads one character from the console input; returns at once at end of input.
void wacht_op_enter(RunState& run);
