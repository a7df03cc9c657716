// The details logs of a batch, output/details.txt and output/details.csv: a line per counted
// situation of every board (situation 0 excepted).
#pragma once

#include <string>

#include "base/output_file.h"
#include "reports/details_lines.h"
#include "reports/writer.h"

class DetailsTextWriter : public Writer {
 public:
  explicit DetailsTextWriter(Storage storage = Storage::files) : storage_(storage) {}
  void begin_batch() override;
  void board_counted(const PageContext& page, const CountedBoard& counted) override;
  void end_batch(PartnershipTotals& totals) override;
  void abandon() override { file_.abandon(); }
  std::string memory() const { return file_.memory(); }

 private:
  Storage storage_;
  OutputFile file_{1024 * 1024};  // filled a few times in a whole batch
  DetailsParts parts_;  // the board's line parts and one line, kept across boards so that no
  std::string line_;    // line allocates
};

// The same lines for a spreadsheet, fields separated by ';', below a line of column names.
class DetailsCsvWriter : public Writer {
 public:
  explicit DetailsCsvWriter(Storage storage = Storage::files) : storage_(storage) {}
  void begin_batch() override;
  void board_counted(const PageContext& page, const CountedBoard& counted) override;
  void end_batch(PartnershipTotals& totals) override;
  void abandon() override { file_.abandon(); }
  std::string memory() const { return file_.memory(); }

 private:
  Storage storage_;
  OutputFile file_{1024 * 1024};
  DetailsParts parts_;
  std::string line_;
};
