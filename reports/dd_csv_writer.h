// output/dubbeldummy.csv of a batch with the double-dummy analysis: a line per board for a
// spreadsheet, fields separated by ';' as in details.csv, below a line of column names. Seats,
// contracts and cards are written as the pages write them: seats N O Z W, contracts as "3SA"
// or "4CX", cards with the suits S H R K and the ranks A H V B T 9 .. 2.
#pragma once

#include "reports/batch_file_writer.h"

class DdCsvWriter : public BatchFileWriter {
 public:
  explicit DdCsvWriter(Storage storage = Storage::files)
      : BatchFileWriter("dubbeldummy.csv", storage, 1024 * 1024) {}
  void board_counted(const PageContext& page, const CountedBoard& counted) override;

 private:
  void write_header() override;
};
