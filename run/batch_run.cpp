#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "run/batch_run.h"

#include "base/fatal.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "reports/totals.h"
#include "run/page_loop.h"
#include "run/programma.h"

namespace {

// Opens one batch-wide output file; a batch cannot run without it.
void open_batchbestand(std::ofstream& bestand, std::vector<char>& buffer, std::size_t grootte,
                       std::ostream*& stroom, const char* naam) {
  if (!open_uitvoer(bestand, pad("output", naam), buffer, grootte))
    fatal(Stop::uitvoer_niet_geopend);
  stroom = &bestand;
}

// Partnership totals never span more than one batch: every data/*.dat goes first (and the
// ledger of the pages they held, below).
void verwijder_partnershipbestanden() {
  for (const std::string& naam : lijst_bestanden("data", ".dat")) {
    std::error_code ec;
    std::filesystem::remove(pad_van(pad("data", naam)), ec);
  }
}

std::vector<std::string> lees_paginalijst() {
  std::vector<std::string> namen;
  std::ifstream fb(pad_van(paginalijst_pad()));
  std::string regel;
  while (std::getline(fb, regel)) {
    trim_rechts_behalve_eerste(regel);
    namen.push_back(regel);
  }
  return namen;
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
  return pad("data", "dir.lst");
}

bool schrijf_paginalijst() {
  std::ofstream fb(pad_van(paginalijst_pad()));
  if (!fb.is_open()) return false;
  for (const std::string& naam : lijst_bestanden(".", ".txt")) fb << naam << '\n';
  fb.close();
  return !fb.fail();
}

void s0110_start(Programma& prog) {
  RunState& run = prog.run;
  if (!run.batch) return;
  open_batchbestand(run.fl_file, run.fl_buffer, RunState::kDetailsBuffer, run.details.txt,
                    "details.txt");
  open_batchbestand(run.fc_file, run.fc_buffer, RunState::kDetailsBuffer, run.details.csv,
                    "details.csv");
  open_batchbestand(run.fsel_file, run.fsel_buffer, RunState::kSessieBuffer, run.fsel,
                    "selectie.pbn");
  run.html.open();
  *run.details.csv << "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";
}

void batch_run(Programma& prog) {
  RunState& run = prog.run;
  verwijder_partnershipbestanden();
  begin_grootboek_opnieuw(prog.grootboek);
  for (const std::string& naam : lees_paginalijst()) {
    run.file_in = naam;
    s0200_sessie(prog);
  }
  // The partnership files are complete: the temporaries their replaces kept go.
  verwijder_tijdelijke_bestanden("data");
  s0600_alle_totalen_per_paar(*run.con.out, run.fh, prog.sessie, prog.cat, prog.tal, &run.html);
  run.html.sluit();
  // All batch files are complete before the summary reports success.
  run.details.txt = run.details.csv = run.fsel = nullptr;
  sluit_uitvoer(run.fh);
  sluit_uitvoer(run.fl_file);
  sluit_uitvoer(run.fc_file);
  sluit_uitvoer(run.fsel_file);
  schrijf_samenvatting(run);
}
