#include "counting/catalogue.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "base/console.h"
#include "base/fatal.h"
#include "base/strings.h"
#include "counting/settings_file.h"

namespace {

struct GroepTitel {
  int Catalogue::*start;
  const char* titel;
};

// The group headings of the list and the settings file, in the order they are tested.
constexpr GroepTitel kGroepTitels[] = {
    {&Catalogue::aant_wij_openen, "Wij openen:"},
    {&Catalogue::aant_zij_volgen_na_1x, "Zij bieden na opening 1 in een kleur:"},
    {&Catalogue::aant_zij_volgen_na_1nt, "Zij bieden na 1SA"},
    {&Catalogue::aant_zij_openen, "Zij openen:"},
    {&Catalogue::aant_wij_volgen_na_1x, "Wij bieden na 1 in een kleur:"},
    {&Catalogue::aant_wij_volgen_na_1nt, "Wij bieden na 1SA:"},
    {&Catalogue::aant_wij_spelen, "Wij spelen:"},
    {&Catalogue::aant_zij_spelen, "Zij spelen:"},
    {&Catalogue::aant_overig, "Overig:"},
};

std::string opgevulde_titel(const char* titel) {
  return strprintf("%-*s", kDescriptionWidth, titel);
}

void schrijf_standaard_instellingen(const Catalogue& cat) {
  std::ofstream f(kInstellingenBestand);
  s0150_print_lijst(cat, 'p', f);
  f.close();
  if (!f) fatal(Stop::instellingen_niet_geschreven);
}

// The file's bytes, or false when it cannot be opened.
bool lees_bestand(const char* naam, std::string& inhoud) {
  std::ifstream f(naam, std::ios::binary);
  if (!f) return false;
  inhoud.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

void toon_herbouw_melding(Console& con) {
  *con.out << "\nLet op.\n"
           << "Parameter bestand is niet correct en wordt opnieuw opgebouwd.\n"
           << "Instellingen voor de type spellen waarvoor frequenties en score moeten worden "
              "geteld en de keuze welke\n"
           << "type spellen in een selectie bestand moeten worden verzameld, worden teruggezet "
              "op de standaard instelling\n"
           << "\nEigen voorkeuren kunnen worden ingesteld in 'Init_Kaartlens.csv'.\n"
           << "\n<Enter> om door te gaan ... \n";
  wacht_op_enter(con);
}

}  // namespace

void s0090_initialiseer(Catalogue& cat, Console& con) {
  namespace fs = std::filesystem;
  std::error_code genegeerd;
  fs::create_directory("output", genegeerd);
  fs::create_directory("data", genegeerd);

  bouw_catalogus(cat);

  std::string inhoud;
  if (!lees_bestand(kInstellingenBestand, inhoud)) {
    schrijf_standaard_instellingen(cat);
  } else if (tel_instellingen_regels(inhoud) != verwacht_aantal_regels(cat)) {
    // Keep the user's own file before it is replaced by the defaults. The old backup goes
    // first: copy_file cannot overwrite on every platform's library.
    const std::string backup = std::string(kInstellingenBestand) + ".bak";
    fs::remove(backup, genegeerd);
    fs::copy_file(kInstellingenBestand, backup, genegeerd);
    schrijf_standaard_instellingen(cat);
    toon_herbouw_melding(con);
  }

  if (!lees_bestand(kInstellingenBestand, inhoud)) fatal(Stop::instellingen_niet_gelezen);
  lees_instellingen(inhoud, cat, *con.out);
}

void s0150_print_lijst(const Catalogue& cat, char mode, std::ostream& fl) {
  if (mode != 'l' && mode != 'p') return;
  if (mode == 'p') {
    fl << "parameter 1;24;;Minimum aantal spellen dat een partnership gespeeld moet hebben om "
          "een totaaltelling te maken.\n"
       << "parameter 2;1;;Minimum aantal spellen om frequenties en scores van een situatie te "
          "printen.\n"
       << "nr;in overzicht;in geselecteerde pbn;omschrijving\n";
  }
  for (int n = 0; n <= cat.aant_tellingen; ++n) {
    for (const GroepTitel& g : kGroepTitels) {
      if (cat.*g.start != n) continue;
      if (mode == 'l')
        fl << '\n' << opgevulde_titel(g.titel) << '\n';
      else
        fl << "- " << opgevulde_titel(g.titel) << '\n';
    }
    const std::string& beschrijving = cat.stat_type[static_cast<size_t>(n)];
    if (mode == 'l')
      fl << strprintf("%d %s\n", n, beschrijving.c_str());
    else
      fl << strprintf("%d;x; ;%s\n", n, beschrijving.c_str());
  }
}
