// output/lijst.txt of the menu's L command: every situation with its group titles.
#pragma once

#include "base/output_file.h"
#include "reports/writer.h"

class SituationListWriter : public Writer {
 public:
  void begin_batch() override;
  void end_batch(PartnershipTotals& totals) override;
  void abandon() override { file_.abandon(); }

 private:
  OutputFile file_;
};
