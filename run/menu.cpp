#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "run/menu.h"

#include "base/fatal.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "run/batch_run.h"
#include "run/programma.h"
#include "run/screen.h"
#include "run/versie.h"

namespace {

constexpr const char* kMenuTekst =
    "Kaartlens - versie " KAARTLENS_VERSIE " - d.d. " KAARTLENS_VERSIE_DATUM
    "\n"
    "----------------------------------------------\n"
    "\n"
    "Conversie van de in Kwintaal gespeelde spellen naar het standaard PBN (Portable Bridge "
    "Notation) format,\n"
    "met een telling van aantallen en scores per type handen en per speler.\n"
    "\n"
    "NB - Keuzes voor selecties die je wilt zien en voor maxima die het.\n"
    "programma moet hanteren kun je instellen in het bestand 'Init_Kaartlens.csv'.\n"
    "\n"
    "Voer in : \n"
    "- de bestandsnaam\n"
    "- B (batch) of  [Enter] (geen invoer) voor verwerking van alle beschikbare bestanden in de "
    "folder,\n"
    "  en het aanmaken van een cijfermatig overzicht van alle gespeelde spellen.\n"
    "- L (list)  voor een overzicht van alle selecties die worden gemaakt\n"
    "- E voor einde \n"
    "\n\nInvoer : ";

// Reads one whole input line, its line break included when there was one. End of input
// before any character counts as the command "e".
std::string lees_invoerregel(RunState& run) {
  run.con.out->flush();
  std::string regel;
  if (!std::getline(*run.con.in, regel)) return "e";
  if (!run.con.in->eof()) regel += '\n';
  return regel;
}

// Lower-cases, echoes the line break, trims and maps the two special inputs.
std::string verwerk_invoer(RunState& run, std::string regel) {
  lcase(regel);
  *run.con.out << '\n';
  trim_rechts_behalve_eerste(regel);
  if (regel == "7381") return "t";
  if (!regel.empty() && regel[0] == '\n') return "b";
  return regel;
}

void toon_lijst(Programma& prog) {
  RunState& run = prog.run;
  const std::string lijst = join_path("output", "lijst.txt");
  std::ofstream fl;
  open_uitvoer(fl, lijst);
  s0150_print_lijst('l', fl);
  sluit_uitvoer(fl, lijst);
  *run.con.out << "\nOverzicht in de output folder in het bestand 'lijst.txt.'\n";
  *run.con.out << "\n\nEnter om door te gaan....";
  wacht_op_enter(run.con);
}

// Prepares the batch run: the page list, written and read back.
bool kies_batch(RunState& run) {
  run.paginalijst = schrijf_paginalijst();
  run.batch = true;
  return true;
}

}  // namespace

bool s0100_input(Programma& prog) {
  RunState& run = prog.run;
  for (;;) {
    wis_scherm(run.con);
    *run.con.out << kMenuTekst;
    run.invoer = verwerk_invoer(run, lees_invoerregel(run));

    if (vgl(run.invoer, "e")) {
      *run.con.out << "Programma beeindigd. \n";
      return false;
    }
    if (vgl(run.invoer, "l")) {
      toon_lijst(prog);
      continue;
    }
    if (vgl(run.invoer, "b")) return kies_batch(run);
    if (vgl(run.invoer, "t")) {
      run.test = true;
      return kies_batch(run);
    }
    run.batch = false;
    std::string gevonden = zoek_paginabestand(run.invoer);
    if (gevonden.empty()) {
      *run.con.out << "Bestand " << run.invoer << " niet gevonden";
      return false;
    }
    run.file_in = gevonden;
    return true;
  }
}

std::string zoek_paginabestand(const std::string& naam) {
  if (naam.empty()) return "";
  auto bestaat = [](const std::string& tekst) {
    std::error_code genegeerd;
    return std::filesystem::exists(pad_van(tekst), genegeerd);
  };
  if (bestaat(naam)) return naam;
  std::string gezocht = naam;
  lcase(gezocht);
  std::error_code ec;
  std::filesystem::directory_iterator it(pad_van("."), ec), einde;
  for (; !ec && it != einde; it.increment(ec)) {
    std::string kandidaat = bestandsnaam_als_tekst(it->path().filename());
    std::string klein = kandidaat;
    lcase(klein);
    if (klein == gezocht && bestaat(kandidaat)) return kandidaat;
  }
  return "";
}
