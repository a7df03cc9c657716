// The details logs of a batch, output/details.txt and output/details.csv: a line per counted
// situation of every board (situation 0 excepted).
#pragma once

#include <string>

#include "reports/batch_file_writer.h"
#include "reports/details_lines.h"

// The write buffer of a details log: filled a few times in a whole batch.
constexpr std::size_t kDetailsBuffer = 1024 * 1024;

class DetailsTextWriter : public BatchFileWriter {
 public:
  explicit DetailsTextWriter(Storage storage = Storage::files)
      : BatchFileWriter("details.txt", storage, kDetailsBuffer) {}
  void board_counted(const PageContext& page, const CountedBoard& counted) override;

 private:
  DetailsParts parts_;  // the board's line parts and one line, kept across boards so that no
  std::string line_;    // line allocates
};

// The same lines for a spreadsheet, fields separated by ';', below a line of column names.
class DetailsCsvWriter : public BatchFileWriter {
 public:
  explicit DetailsCsvWriter(Storage storage = Storage::files)
      : BatchFileWriter("details.csv", storage, kDetailsBuffer) {}
  void board_counted(const PageContext& page, const CountedBoard& counted) override;

 private:
  void write_header() override;
  DetailsParts parts_;
  std::string line_;
};
