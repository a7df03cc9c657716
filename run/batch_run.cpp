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
constexpr const char* kSelectie = "selectie.pbn";

// Opens one batch-wide output file; a batch cannot run without it.
void open_batchbestand(std::ofstream& bestand, std::vector<char>& buffer, std::size_t grootte,
                       std::ostream*& stroom, const char* naam) {
  open_uitvoer(bestand, join_path("output", naam), buffer, grootte);
  stroom = &bestand;
}

// The reports of an earlier batch go before the first page. Only plain files: a folder or a
// link in their place stays, and writing the report at the end of the batch reports it.
void verwijder_oude_rapporten() {
  for (const std::string& rapport : {overzicht_pad(), HtmlRapport::pad()}) {
    std::error_code ec;
    if (std::filesystem::symlink_status(pad_van(rapport), ec).type() ==
        std::filesystem::file_type::regular)
      std::filesystem::remove(pad_van(rapport), ec);
  }
}

// Partnership totals never span more than one batch: every data/*.dat goes first (and the
// ledger of the pages they held, below).
void verwijder_partnershipbestanden() {
  for (const std::string& naam : lijst_bestanden("data", ".dat")) {
    std::error_code ec;
    std::filesystem::remove(pad_van(join_path("data", naam)), ec);
  }
}

void schrijf_samenvatting(RunState& run) {
  const char* vorm = run.totaal_bestand == 1
                         ? "\n\n%d bestand succesvol geconverteerd - %d spellen.\n"
                         : "\n\n%d bestanden succesvol geconverteerd - %d spellen.\n";
  std::ostream& con = *run.con.out;
  con << strprintf(vorm, run.totaal_bestand, run.totaal_spel);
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

std::string paginalijst_pad() {
  return join_path("data", "dir.lst");
}

std::vector<std::string> schrijf_paginalijst() {
  const std::string lijst = paginalijst_pad();
  std::ofstream fb;
  open_uitvoer(fb, lijst);
  for (const std::string& naam : lijst_bestanden(".", ".txt")) fb << naam << '\n';
  sluit_uitvoer(fb, lijst);
  std::vector<std::string> namen = lees_lijst(lijst);
  for (std::string& naam : namen) trim_rechts_behalve_eerste(naam);
  return namen;
}

void s0110_start(Programma& prog) {
  RunState& run = prog.run;
  if (!run.batch) return;
  open_batchbestand(run.fl_file, run.fl_buffer, RunState::kDetailsBuffer, run.details.txt,
                    kDetailsTxt);
  open_batchbestand(run.fc_file, run.fc_buffer, RunState::kDetailsBuffer, run.details.csv,
                    kDetailsCsv);
  open_batchbestand(run.fsel_file, run.fsel_buffer, RunState::kSessieBuffer, run.fsel, kSelectie);
  run.html.open();
  *run.details.csv << "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";
}

void batch_run(Programma& prog) {
  RunState& run = prog.run;
  verwijder_partnershipbestanden();
  begin_grootboek_opnieuw(prog.grootboek);
  verwijder_oude_rapporten();
  for (const std::string& naam : run.paginalijst) {
    run.file_in = naam;
    s0200_sessie(prog);
  }
  // The partnership files are complete: the temporaries their replaces kept go.
  verwijder_tijdelijke_bestanden("data");
  s0600_alle_totalen_per_paar(*run.con.out, run.fh, prog.sessie, prog.cat, prog.tal, &run.html);
  run.html.sluit();
  // All batch files are complete before the summary reports success.
  run.details.txt = run.details.csv = run.fsel = nullptr;
  sluit_uitvoer(run.fh, overzicht_pad());
  sluit_uitvoer(run.fl_file, join_path("output", kDetailsTxt));
  sluit_uitvoer(run.fc_file, join_path("output", kDetailsCsv));
  sluit_uitvoer(run.fsel_file, join_path("output", kSelectie));
  schrijf_samenvatting(run);
}
