#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "reports/totals.h"
#include "run/fatal.h"
#include "run/listing.h"
#include "run/output_file.h"
#include "run/paths.h"
#include "run/programma.h"
#include "run/run_modes.h"
#include "run/runs.h"
#include "run/strings.h"

namespace {

// Opens one batch-wide output file; a batch cannot run without it.
void open_uitvoer(std::ofstream& bestand, std::ostream*& stroom, const char* naam) {
  bestand.open(pad("output", naam));
  if (!bestand.is_open()) fatal(40);
  stroom = &bestand;
}

// Partnership totals never span more than one batch: every data/*.dat goes first.
void verwijder_partnershipbestanden() {
  for (const std::string& naam : lijst_bestanden("data", ".dat")) {
    std::error_code ec;
    std::filesystem::remove(pad("data", naam), ec);
  }
}

std::vector<std::string> lees_paginalijst() {
  std::vector<std::string> namen;
  std::ifstream fb(paginalijst_pad());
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
  *run.out << strprintf(vorm, run.totaal_bestand, run.totaal_spel);
  *run.out << "\nIn de folder output: \n"
              "- Overzichten per toernooi/sessie bestanden -> '<event_datum>.txt'.\n"
              "- Spellen in PBN formaat per toernooi/sessie in de bestanden -> "
              "'<event_datum>.pbn'.\n"
              "- Cijfermatig overzicht van spellen en scores en de frequentie van "
              "bijzonderheden -> 'overzicht.txt'.\n"
              "- Overzicht van alle gesignaleerde bijzonderheden per spel met naam sessie en "
              "spelnummer -> 'details.txt' en 'details.csv'.\n\n";
}

}  // namespace

std::string paginalijst_pad() {
  return pad("data", "dir.lst");
}

bool schrijf_paginalijst() {
  std::ofstream fb(paginalijst_pad());
  if (!fb.is_open()) return false;
  for (const std::string& naam : lijst_bestanden(".", ".txt")) fb << naam << '\n';
  fb.close();
  return !fb.fail();
}

void s0110_start(Programma& prog) {
  RunState& run = prog.run;
  if (!run.batch) return;
  open_uitvoer(run.fl_file, run.fl, "details.txt");
  open_uitvoer(run.fc_file, run.fc, "details.csv");
  open_uitvoer(run.fsel_file, run.fsel, "selectie.pbn");
  *run.fc << "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";
}

void batch_run(Programma& prog) {
  RunState& run = prog.run;
  verwijder_partnershipbestanden();
  for (const std::string& naam : lees_paginalijst()) {
    run.file_in = naam;
    s0200_sessie(prog);
  }
  s0600_alle_totalen_per_paar(run, prog.sessie, prog.cat, prog.tal);
  // All batch files are complete before the summary reports success.
  run.fl = run.fc = run.fsel = nullptr;
  sluit_uitvoer(run.fh);
  sluit_uitvoer(run.fl_file);
  sluit_uitvoer(run.fc_file);
  sluit_uitvoer(run.fsel_file);
  schrijf_samenvatting(run);
}
