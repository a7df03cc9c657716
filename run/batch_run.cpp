#include "run/batch_run.h"

#include <fstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/strings.h"
#include "counting/batch_ledger.h"
#include "counting/data_folder.h"
#include "counting/partnership_totals.h"
#include "reports/overview.h"
#include "reports/overview_writers.h"
#include "run/double_dummy_run.h"
#include "run/page_loop.h"
#include "run/program.h"

namespace {

// The line of the pages that the ledger listed before the batch and that are missing from the
// folder (`gone`, at least 1).
std::string gone_line(int gone) {
  return strprintf(gone == 1 ? "Let op: %d eerder getelde pagina staat niet meer in de map; de "
                               "vorige partnertellingen staan in %s.\n"
                             : "Let op: %d eerder getelde pagina's staan niet meer in de map; de "
                               "vorige partnertellingen staan in %s.\n",
                   gone, data_path("vorige").c_str());
}

// `gone`: the pages that the ledger listed before the batch and that are missing from the
// folder; `why_empty`: overzicht.txt explains why it holds no partnership, with `minimum`;
// `solved`: what the double-dummy analysis solved.
void write_summary(const RunState& run, int gone, bool double_dummy, bool why_empty, int minimum,
                   const DdSolved& solved) {
  const char* form = run.total_pages == 1
                         ? "\n\n%d bestand succesvol geconverteerd - %d spellen.\n"
                         : "\n\n%d bestanden succesvol geconverteerd - %d spellen.\n";
  std::ostream& con = *run.con.out;
  con << strprintf(form, run.total_pages, run.total_boards);
  con << solved_summary(solved);
  if (gone > 0) con << gone_line(gone);
  con << "\nIn de folder output: \n"
         "- Overzichten per toernooi/sessie bestanden -> '<event_datum>.txt'.\n"
         "- Spellen in PBN formaat per toernooi/sessie in de bestanden -> "
         "'<event_datum>.pbn'.\n"
         "- Cijfermatig overzicht van spellen en scores en de frequentie van "
         "bijzonderheden -> 'overzicht.txt'.\n";
  if (why_empty)
    con << "  Geen enkel partnership heeft " << boards_text(minimum)
        << " of meer; in overzicht.txt staat hoe je dat verandert.\n";
  con << "- Overzicht van alle gesignaleerde bijzonderheden per spel met naam sessie en "
         "spelnummer -> 'details.txt' en 'details.csv'.\n"
         "- Overzicht om te bekijken in de browser, met grafieken en de spellen achter elke "
         "telling -> 'overzicht.html'.\n";
  if (double_dummy)
    con << "- Dubbeldummy-analyse per spel (slagen, par, uitkomst) -> 'dubbeldummy.csv'.\n";
  if (run.double_dummy_skipped)
    con << "- Geen dubbeldummy-analyse: de bibliotheek van de solver kon niet worden geladen "
           "(zie boven).\n";
  con << '\n';
}

}  // namespace

std::vector<std::string> write_page_list(Console& con) {
  const std::string list = list_path();
  FileStream fb;
  open_output(fb, list);
  for (const std::string& name : list_files(".", ".txt")) {
    if (name.find_first_of("\n\r") == std::string::npos) {
      fb << name << '\n';
      continue;
    }
    // The list holds a name per line: a name with a line break cannot be in it.
    std::string shown = name;
    for (char& c : shown)
      if (c == '\n' || c == '\r') c = '?';
    con.out->flush();
    *con.err << "Bestand " << shown
             << " overgeslagen: de naam van het bestand bevat een regeleinde.\n"
             << std::flush;
  }
  close_output(fb, list);
  std::vector<std::string> names = read_list(list);
  for (std::string& name : names) trim_right_except_first(name);
  return names;
}

void batch_run(Program& prog) {
  RunState& run = prog.run;
  // Partnership totals never span more than one batch: the ledger and the partnership files
  // begin afresh (a stored file that cannot be read stops first); the batch's own are put in
  // place at its end, what they replace kept in data/vorige.
  const int gone =
      begin_batch_counting(prog.ledger, prog.tallies, *prog.files, prog.choice.page_list);
  const DdSolved solved = analyse_double_dummy(prog);
  for (auto& w : run.writers) w->begin_batch();
  for (const std::string& name : prog.choice.page_list) {
    prog.page.page_file = name;
    process_page_file(prog);
  }
  // Every page is counted: the new ledger, partnership files and data/vorige go in place.
  end_batch_counting(prog.ledger, prog.tallies, *prog.files);
  PartnershipTotals totals(prog.tallies, *run.con.out);
  // All batch files are complete before the summary reports success.
  for (auto& w : run.writers) w->end_batch(totals);
  write_summary(run, gone, prog.dd != nullptr, TotalsWriter::explains_why_empty(totals, prog.cat),
                prog.cat.minimum_partnership, solved);
}
