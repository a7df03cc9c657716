#include "reports/totals.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "base/files.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/partnership_file.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/html_report.h"
#include "reports/overview.h"

namespace {

// The bare names of the partnership files in data, in listing order. A file that this run
// counted into is named by the text its name was made from, so that the list and the blocks
// show the names as the pages wrote them: on Windows the listing alone cannot tell whether
// the file René_... came from a page in UTF-8 or from one in Windows-1252. Any other file
// keeps the listing's name.
std::vector<std::string> partnership_bestanden(const Tallies& tal) {
  std::map<std::filesystem::path, std::string> eigen;
  for (const std::string& naam : tal.partnership_namen) eigen.emplace(pad_van(naam), naam);
  std::vector<std::string> namen = lijst_bestanden("data", ".dat");
  for (std::string& naam : namen) {
    const auto gevonden = eigen.find(pad_van(naam));
    if (gevonden != eigen.end()) naam = gevonden->second;
  }
  std::sort(namen.begin(), namen.end(), lijst_volgorde);
  return namen;
}

// Writes data/dir.lst afresh with the bare names of the partnership files, one per line; stops
// with 40 when it cannot be written whole.
void schrijf_namenlijst(const std::string& lijst, const Tallies& tal) {
  std::ofstream fb;
  open_uitvoer(fb, lijst);
  for (const std::string& naam : partnership_bestanden(tal)) fb << naam << '\n';
  sluit_uitvoer(fb, lijst);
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
    sessie.scoring = Scoring::paren;
  } else if (letter == 'b') {
    sessie.scoring = Scoring::butler;
  } else {
    fatal(Stop::totalen_scorevorm_onbekend, Plaats{.bestand = pad_naam});
  }
}

}  // namespace

std::string overzicht_pad() {
  return join_path("output", "overzicht.txt");
}

void s0600_alle_totalen_per_paar(std::ostream& con, std::ofstream& fh, Session& sessie,
                                 const Catalogue& cat, Tallies& tal, HtmlRapport* html) {
  open_uitvoer(fh, overzicht_pad());

  const std::string lijst = join_path("data", "dir.lst");
  schrijf_namenlijst(lijst, tal);
  for (std::string naam : lees_lijst(lijst)) {
    knip_witruimte_rechts(naam);
    namen_uit_bestandsnaam(naam, sessie);
    const std::string bestand = join_path("data", naam);
    spelvorm_uit_pad(bestand, sessie);
    if (!lees_tallies(bestand, tal.session)) {
      const int fout = errno;  // the failed open is the last call lees_tallies made
      con << strprintf("Bestand %s niet gevonden\n", bestand.c_str());
      stop_bij_bestand(Stop::totalen_bestand_ontbreekt, bestand, fout);
    }
    if (tal.session[0].count >= static_cast<float>(cat.minimum_partnership)) {
      s0650_print_overzicht(fh, tal.session, cat, sessie);
      fh.flush();  // blocks already written survive a later stop
      if (html) html->partnership(bestand, tal.session, cat, sessie);
    }
  }
}
