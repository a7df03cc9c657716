/*
 * Writes the overview texts at two moments: a page's own tallies when that page ends, and the
 * partnership totals when the batch ends. Both go through write_overview_block, which formats a
 * table with the names and scoring form handed to it. The batch file takes one walk over the
 * totals, and a second one for the explanation when partnerships were seen but none got a block.
 */
#include "reports/overview_writers.h"

#include <algorithm>
#include <string>

#include "base/output_file.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/partnership_totals.h"
#include "page/session.h"
#include "reports/overview.h"

namespace {

// Entry 0 of the table is the "Totaal" row. The bound is inclusive: with a minimum of 40, a count
// of 40 gets a block and 39 does not.
bool reaches_minimum(const PartnershipTotal& total, const Catalogue& cat) {
  return total.table[0].count >= static_cast<float>(cat.minimum_partnership);
}

// In place of the blocks when no partnership reaches the minimum: which partnerships there
// are with how many boards ("Totaal", the count the minimum is held against), the setting,
// and the value that would let the largest of them in.
void write_why_empty(std::ostream& out, PartnershipTotals& totals, const Catalogue& cat) {
  const std::string minimum = boards_text(cat.minimum_partnership);
  out << "Dit overzicht is leeg: geen enkel partnership heeft " << minimum << " of meer.\n"
      << "\n"
      << "Een partnership komt in dit overzicht vanaf " << minimum << "; dat minimum is\n"
      << "parameter 1 in Init_Kaartlens.csv. In deze batch:\n"
      << "\n";
  int largest = 0, partnerships = 0;
  totals.for_each([&](const PartnershipTotal& total) {
    // The cast drops any fraction, so the value suggested below never exceeds the real count and,
    // as a new minimum, lets that partnership in. Counts of 12 and 31 under a minimum of 40 give
    // the advice 31.
    const int boards = static_cast<int>(total.table[0].count);
    largest = std::max(largest, boards);
    ++partnerships;
    out << "  " << total.names.owner_name << " - " << total.names.partner_name << " ("
        << scoring_word(total.names.scoring) << "): " << boards_text(boards) << '\n';
  });
  // The bare number, without "spel" or "spellen", because it is quoted as it stands in the
  // settings line.
  const std::string m = std::to_string(cat.minimum_partnership);
  out << "\n"
      << (partnerships == 1 ? "Verwerk meer pagina's van dit partnership"
                            : "Verwerk meer pagina's van deze partnerships")
      << " in een batch, of zet parameter 1\n"
      << "lager; bij " << largest
      << (partnerships == 1 ? " komt het erin."
                            : " komt het partnership met de meeste spellen erin.")
      << "\n"
      << "Open daarvoor Init_Kaartlens.csv in Kladblok of in een spreadsheetprogramma,\n"
      << "verander in de regel \"parameter 1;" << m << ";...\" het getal " << m
      << ", sla het bestand op\n"
      << "en start opnieuw een batch (B).\n";
}

}  // namespace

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
  // In memory mode the disk stays untouched, so an earlier file is kept.
  if (storage_ == Storage::files) remove_plain_file(path());
}

void TotalsWriter::end_batch(PartnershipTotals& totals) {
  if (storage_ == Storage::memory) {
    file_.open_in_memory();
  } else {
    file_.open(path());
  }
  // Two flags keep "no partnerships at all", which leaves the file empty, apart from "none large
  // enough", which gets the explanation.
  bool any = false, reported = false;
  totals.for_each([&](const PartnershipTotal& total) {
    any = true;
    if (!reaches_minimum(total, cat_)) return;
    reported = true;
    write_overview_block(file_.out(), total.table, cat_, total.names);
    file_.out().flush();  // blocks already written survive a later stop
  });
  if (any && !reported) write_why_empty(file_.out(), totals, cat_);
  file_.close();
}

// Applies the same test as end_batch without writing, so the two must change together.
bool TotalsWriter::explains_why_empty(PartnershipTotals& totals, const Catalogue& cat) {
  bool any = false, reported = false;
  totals.for_each([&](const PartnershipTotal& total) {
    any = true;
    reported = reported || reaches_minimum(total, cat);
  });
  return any && !reported;
}
