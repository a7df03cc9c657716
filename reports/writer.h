// The reports of a run, each a writer of its own: the run hands every writer the same few
// events in run order, and each writer owns its file (or the console) and writes what it
// needs from them. A new output file is one more writer in the run mode's list
// (run/run_writers.cpp).
#pragma once

#include <string>

#include "base/output_file.h"
#include "counting/partnership_totals.h"
#include "counting/tallies.h"

struct Board;
struct BoardResult;
struct Session;

// Where a writer's bytes go: its files, or memory (tests and the fuzz target).
enum class Storage { files, memory };

// Opens `file` for a writer of `storage`: in memory, or on a temporary beside `path` that the
// close puts in its place.
inline void open_replacing(OutputFile& file, Storage storage, const std::string& path) {
  if (storage == Storage::memory) return file.open_in_memory();
  file.open_replacing(path);
}

// A page whose boards are being counted.
struct PageContext {
  const std::string& session_file;  // its session PBN file, output/<event><date>_<owner>.pbn
  const Session& session;           // its header; the partner's name follows the boards
};

// One board, counted.
struct CountedBoard {
  const Board& board;
  const BoardResult& result;
  int index = 0;           // its place on the page, from 1
  const Tallies& tallies;  // with the board added
};

class Writer {
 public:
  virtual ~Writer() = default;
  // A batch begins, before its first page.
  virtual void begin_batch() {}
  // A page that is no page to pass over begins: its header has been read.
  virtual void begin_page(const PageContext&) {}
  // A board of the page has been counted.
  virtual void board_counted(const PageContext&, const CountedBoard&) {}
  // The page's last board has been counted; `tallies` holds the page's session tallies and
  // its partnerships, `boards` its number of boards.
  virtual void end_page(const PageContext&, const Tallies& /*tallies*/, int /*boards*/) {}
  // The batch ends after its last page, with the partnership files read back for the totals:
  // every file is complete and in place when this returns.
  virtual void end_batch(PartnershipTotals& /*totals*/) {}
  // The run stops: files are closed as they are, temporaries removed.
  virtual void abandon() {}
};
