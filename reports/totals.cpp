#include "reports/totals.h"

#include <fstream>
#include <string>

#include "base/fatal.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/partnership_file.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/overview.h"

namespace {

// Writes data/dir.lst afresh with the bare names of the partnership files, one per line.
// A list that cannot be created is reported when it is read; one cut short stops.
void schrijf_namenlijst(const std::string& lijst) {
  std::ofstream fb(lijst);
  if (!fb.is_open()) return;
  for (const std::string& naam : lijst_bestanden("data", ".dat")) fb << naam << '\n';
  sluit_uitvoer(fb);
}

void knip_witruimte_rechts(std::string& s) {
  while (!s.empty() && i_isspace(s.back())) s.pop_back();
}

// naam_1_naam_2_x.dat: the text before the first '_' and the text between the first and
// the second '_'. A missing separator leaves the rest of the name.
void namen_uit_bestandsnaam(const std::string& naam, Session& sessie) {
  const std::size_t eerste = naam.find('_');
  sessie.naam_1 = naam.substr(0, eerste);
  if (eerste == std::string::npos) {
    sessie.naam_2.clear();
    return;
  }
  const std::size_t tweede = naam.find('_', eerste + 1);
  sessie.naam_2 = naam.substr(
      eerste + 1, tweede == std::string::npos ? std::string::npos : tweede - eerste - 1);
}

// The letter before ".dat" gives the scoring form: p for pairs, b for butler.
void spelvorm_uit_pad(const std::string& pad_naam, Session& sessie) {
  const char letter = pad_naam.size() >= 5 ? pad_naam[pad_naam.size() - 5] : '\0';
  if (letter == 'p') {
    sessie.paren = 1;
    sessie.butler = 0;
  } else if (letter == 'b') {
    sessie.butler = 1;
    sessie.paren = 0;
  } else {
    fatal(Stop::totalen_scorevorm_onbekend);
  }
}

}  // namespace

void s0600_alle_totalen_per_paar(std::ostream& con, std::ofstream& fh, Session& sessie,
                                 const Catalogue& cat, Tallies& tal) {
  sluit_uitvoer(fh);
  fh.clear();
  fh.open(pad("output", "overzicht.txt"));
  if (!fh.is_open()) fatal(Stop::uitvoer_niet_geopend);

  const std::string lijst = pad("data", "dir.lst");
  schrijf_namenlijst(lijst);
  std::ifstream fb(lijst);
  if (!fb.is_open()) {
    con << "Geen data gevonden";
    fatal(Stop::totalen_geen_namenlijst);
  }

  std::string naam;
  while (std::getline(fb, naam)) {
    knip_witruimte_rechts(naam);
    namen_uit_bestandsnaam(naam, sessie);
    const std::string bestand = pad("data", naam);
    spelvorm_uit_pad(bestand, sessie);
    if (!lees_tallies(bestand, tal.stat)) {
      con << strprintf("Bestand %s niet gevonden\n", bestand.c_str());
      fatal(Stop::totalen_bestand_ontbreekt);
    }
    if (tal.stat[0].count >= static_cast<float>(cat.minimum_partnership)) {
      s0650_print_overzicht(fh, tal.stat, cat, sessie);
      fh.flush();  // blocks already written survive a later stop
    }
  }
}
