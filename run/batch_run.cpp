#include "run/batch_run.h"

#include <fstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/strings.h"
#include "counting/data_folder.h"
#include "counting/partnership_file.h"
#include "counting/partnership_totals.h"
#include "run/double_dummy_run.h"
#include "run/page_loop.h"
#include "run/program.h"

namespace {

// `gone`: the pages that the ledger listed before the batch and that are missing from the
// folder.
void write_summary(const RunState& run, int gone, bool double_dummy, const DdSolved& solved) {
  const char* form = run.total_pages == 1
                         ? "\n\n%d bestand succesvol geconverteerd - %d spellen.\n"
                         : "\n\n%d bestanden succesvol geconverteerd - %d spellen.\n";
  std::ostream& con = *run.con.out;
  con << strprintf(form, run.total_pages, run.total_boards);
  con << solved_summary(solved);
  if (gone > 0)
    con << strprintf(
        "Let op: %d eerder getelde pagina's staan niet meer in de map; de vorige "
        "partnertellingen staan in data/vorige.\n",
        gone);
  con << "\nIn de folder output: \n"
         "- Overzichten per toernooi/sessie bestanden -> '<event_datum>.txt'.\n"
         "- Spellen in PBN formaat per toernooi/sessie in de bestanden -> "
         "'<event_datum>.pbn'.\n"
         "- Cijfermatig overzicht van spellen en scores en de frequentie van "
         "bijzonderheden -> 'overzicht.txt'.\n"
         "- Overzicht van alle gesignaleerde bijzonderheden per spel met naam sessie en "
         "spelnummer -> 'details.txt' en 'details.csv'.\n"
         "- Overzicht om te bekijken in de browser, met grafieken en de spellen achter elke "
         "telling -> 'overzicht.html'.\n";
  if (double_dummy)
    con << "- Dubbeldummy-analyse per spel (slagen, par, uitkomst) -> 'dubbeldummy.csv'.\n";
  con << '\n';
}

}  // namespace

std::vector<std::string> write_page_list() {
  const std::string list = list_path();
  std::ofstream fb;
  open_output(fb, list);
  for (const std::string& name : list_files(".", ".txt")) fb << name << '\n';
  close_output(fb, list);
  std::vector<std::string> names = read_list(list);
  for (std::string& name : names) trim_right_except_first(name);
  return names;
}

void batch_run(Program& prog) {
  RunState& run = prog.run;
  // Partnership totals never span more than one batch: the ledger and the partnership files
  // begin afresh, before anything else changes (a stored file that cannot be read stops
  // first), what they replace kept in data/vorige.
  const int gone =
      begin_batch_counting(prog.ledger, prog.tallies, *prog.files, prog.choice.page_list);
  const DdSolved solved = analyse_double_dummy(prog);
  for (auto& w : run.writers) w->begin_batch();
  for (const std::string& name : prog.choice.page_list) {
    prog.page.page_file = name;
    process_page_file(prog);
  }
  // The partnership files are complete: synced, and the ledger says the batch is done.
  end_batch_counting(prog.tallies, *prog.files);
  PartnershipTotals totals(prog.tallies, *run.con.out);
  // All batch files are complete before the summary reports success.
  for (auto& w : run.writers) w->end_batch(totals);
  write_summary(run, gone, prog.dd != nullptr, solved);
}
