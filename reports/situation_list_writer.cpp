/*
 * Opens the list file when a batch begins, then fills and closes it at its end.
 */
#include "reports/situation_list_writer.h"

#include "base/paths.h"
#include "counting/catalogue.h"

void SituationListWriter::begin_batch() {
  file_.open(join_path("output", "lijst.txt"));
}

void SituationListWriter::end_batch(PartnershipTotals&) {
  write_situation_list('l', file_.out());
  file_.close();
}
