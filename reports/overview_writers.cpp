/*
 * Writes the overview blocks to text files, one per page as it ends and one for the batch, filled
 * from the partnership totals after the last page.
 */
#include "reports/overview_writers.h"

#include "base/output_file.h"
#include "base/paths.h"
#include "counting/catalogue.h"
#include "page/session.h"
#include "reports/overview.h"

void SessionOverviewWriter::end_page(const PageContext& page, const Tallies& tallies, int) {
  open_replacing(file_, storage_, with_extension(page.session_file, "txt"));
  write_session_header(file_.out(), page.session);
  write_overview_block(file_.out(), tallies.session, cat_, page.session);
  file_.close();
}

std::string TotalsWriter::path() {
  return join_path("output", "overzicht.txt");
}

void TotalsWriter::begin_batch() {
  // A run in memory leaves a file from an earlier run on disk.
  if (storage_ == Storage::files) remove_plain_file(path());
}

void TotalsWriter::end_batch(PartnershipTotals& totals) {
  if (storage_ == Storage::memory) {
    file_.open_in_memory();
  } else {
    file_.open(path());
  }
  totals.for_each([this](const PartnershipTotal& total) {
    // Reaching the minimum is enough: at 100, a count of 99 is skipped and 100 written.
    if (total.table[0].count < static_cast<float>(cat_.minimum_partnership)) return;
    // The names also carry the scoring form, which sets the column layout.
    write_overview_block(file_.out(), total.table, cat_, total.names);
    file_.out().flush();  // blocks already written survive a later stop
  });
  file_.close();
}
