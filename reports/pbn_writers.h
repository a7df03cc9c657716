// The PBN files of a run: the session PBN file of every page and, in a batch, the selection
// file output/selectie.pbn with the boards of the selected situations.
#pragma once

#include <string>

#include "base/output_file.h"
#include "reports/batch_file_writer.h"
#include "reports/writer.h"

// output/<event><date>_<owner>.pbn, one game per board.
class SessionPbnWriter : public Writer {
 public:
  explicit SessionPbnWriter(Storage storage = Storage::files) : storage_(storage) {}
  void begin_page(const PageContext& page) override;
  void board_counted(const PageContext& page, const CountedBoard& counted) override;
  void end_page(const PageContext& page, const Tallies& tallies, int boards) override;
  void abandon() override { file_.abandon(); }
  // The last page's games, in memory.
  std::string memory() const { return file_.memory(); }

 private:
  Storage storage_;
  OutputFile file_{256 * 1024};  // a session file fits the buffer whole: one write
  std::string game_;             // one game, built here and written in one piece
};

// output/selectie.pbn: every board with a selected situation, dated on every game.
class SelectionPbnWriter : public BatchFileWriter {
 public:
  explicit SelectionPbnWriter(Storage storage = Storage::files)
      : BatchFileWriter("selectie.pbn", storage, 256 * 1024) {}
  void board_counted(const PageContext& page, const CountedBoard& counted) override;

 private:
  std::string game_;
};
