#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "run/batch_run.h"

#include "base/fatal.h"
#include "base/files.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "reports/html_report.h"
#include "reports/totals.h"
#include "run/page_loop.h"
#include "run/programma.h"

namespace {

constexpr const char* kDetailsTxt = "details.txt";
constexpr const char* kDetailsCsv = "details.csv";
constexpr const char* kSelection = "selectie.pbn";

// Opens one batch-wide output file; a batch cannot run without it.
void open_batch_file(std::ofstream& file, std::vector<char>& buffer, std::size_t size,
                     std::ostream*& stream, const char* name) {
  open_output(file, join_path("output", name), buffer, size);
  stream = &file;
}

// The reports of an earlier batch go before the first page. Only plain files: a folder or a
// link in their place stays, and writing the report at the end of the batch reports it.
void remove_old_reports() {
  for (const std::string& report : {overview_path(), HtmlReport::path()}) {
    std::error_code ec;
    if (std::filesystem::symlink_status(fs_path(report), ec).type() ==
        std::filesystem::file_type::regular)
      std::filesystem::remove(fs_path(report), ec);
  }
}

// Partnership totals never span more than one batch: every data/*.dat goes first (and the
// ledger of the pages they held, below).
void remove_partnership_files() {
  for (const std::string& name : list_files("data", ".dat")) {
    std::error_code ec;
    std::filesystem::remove(fs_path(join_path("data", name)), ec);
  }
}

void write_summary(RunState& run) {
  const char* form = run.total_pages == 1
                         ? "\n\n%d bestand succesvol geconverteerd - %d spellen.\n"
                         : "\n\n%d bestanden succesvol geconverteerd - %d spellen.\n";
  std::ostream& con = *run.con.out;
  con << strprintf(form, run.total_pages, run.total_boards);
  con << "\nIn de folder output: \n"
         "- Overzichten per toernooi/sessie bestanden -> '<event_datum>.txt'.\n"
         "- Spellen in PBN formaat per toernooi/sessie in de bestanden -> "
         "'<event_datum>.pbn'.\n"
         "- Cijfermatig overzicht van spellen en scores en de frequentie van "
         "bijzonderheden -> 'overzicht.txt'.\n"
         "- Overzicht van alle gesignaleerde bijzonderheden per spel met naam sessie en "
         "spelnummer -> 'details.txt' en 'details.csv'.\n"
         "- Overzicht om te bekijken in de browser, met grafieken en de spellen achter elke "
         "telling -> 'overzicht.html'.\n\n";
}

}  // namespace

std::string page_list_path() {
  return join_path("data", "dir.lst");
}

std::vector<std::string> write_page_list() {
  const std::string list = page_list_path();
  std::ofstream fb;
  open_output(fb, list);
  for (const std::string& name : list_files(".", ".txt")) fb << name << '\n';
  close_output(fb, list);
  std::vector<std::string> names = read_list(list);
  for (std::string& name : names) trim_right_except_first(name);
  return names;
}

void open_batch_outputs(Program& prog) {
  RunState& run = prog.run;
  if (!run.batch) return;
  open_batch_file(run.fl_file, run.fl_buffer, RunState::kDetailsBuffer, run.details.txt,
                  kDetailsTxt);
  open_batch_file(run.fc_file, run.fc_buffer, RunState::kDetailsBuffer, run.details.csv,
                  kDetailsCsv);
  open_batch_file(run.fsel_file, run.fsel_buffer, RunState::kSessionBuffer, run.fsel, kSelection);
  run.html.open();
  *run.details.csv << "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";
}

void batch_run(Program& prog) {
  RunState& run = prog.run;
  remove_partnership_files();
  restart_ledger(prog.ledger);
  remove_old_reports();
  for (const std::string& name : run.page_list) {
    run.page_file = name;
    process_page_file(prog);
  }
  // The partnership files are complete: the temporaries their replaces kept go.
  remove_temporary_files("data");
  write_partnership_totals(*run.con.out, run.fh, prog.session, prog.cat, prog.tallies, &run.html);
  run.html.close();
  // All batch files are complete before the summary reports success.
  run.details.txt = run.details.csv = run.fsel = nullptr;
  close_output(run.fh, overview_path());
  close_output(run.fl_file, join_path("output", kDetailsTxt));
  close_output(run.fc_file, join_path("output", kDetailsCsv));
  close_output(run.fsel_file, join_path("output", kSelection));
  write_summary(run);
}
