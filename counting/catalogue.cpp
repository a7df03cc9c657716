#include "counting/catalogue.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/console.h"
#include "base/fatal.h"
#include "base/files.h"
#include "base/output_file.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/settings_file.h"

namespace {

// The descriptions padded with spaces to 41 characters.
constexpr auto kOpgevuld = [] {
  std::array<std::array<char, kDescriptionWidth>, kSituaties.size()> uit{};
  for (std::size_t n = 0; n < uit.size(); ++n) {
    const std::string_view tekst = kSituaties[n].beschrijving;
    for (std::size_t i = 0; i < uit[n].size(); ++i) uit[n][i] = i < tekst.size() ? tekst[i] : ' ';
  }
  return uit;
}();

std::string opgevulde_titel(std::string_view titel) {
  std::string s(titel);
  if (s.size() < kDescriptionWidth) s.append(kDescriptionWidth - s.size(), ' ');
  return s;
}

// The settings file is replaced as a whole: a kill or a full disk leaves the old file.
void schrijf_standaard_instellingen() {
  std::ostringstream inhoud;
  s0150_print_lijst('p', inhoud);
  vervang_bestand(kInstellingenBestand, inhoud.str(), /*tekst=*/true);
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

constinit const std::array<std::string_view, kTallyRecords> Catalogue::stat_type = [] {
  std::array<std::string_view, kTallyRecords> uit{};
  for (std::size_t n = 0; n < kOpgevuld.size(); ++n)
    uit[n] = std::string_view(kOpgevuld[n].data(), kOpgevuld[n].size());
  return uit;
}();

void s0090_initialiseer(Catalogue& cat, Console& con) {
  namespace fs = std::filesystem;
  std::error_code genegeerd;
  fs::create_directory(pad_van("output"), genegeerd);
  fs::create_directory(pad_van("data"), genegeerd);
  const std::string backup = std::string(kInstellingenBestand) + ".bak";
  // What a killed run left half written.
  verwijder_tijdelijke_bestanden("data");
  verwijder_tijdelijke_bestanden("output");
  verwijder_tijdelijk(kInstellingenBestand);
  verwijder_tijdelijk(backup);

  std::string inhoud;
  int fout = 0;
  if (!lees_heel_bestand(kInstellingenBestand, inhoud, fout)) {
    schrijf_standaard_instellingen();
  } else if (tel_instellingen_regels(inhoud) != kInstellingenRegels) {
    // The user's own file is kept, byte for byte, before the defaults replace it; a backup
    // that cannot be written completely stops with 40 and leaves the file as it is.
    vervang_bestand(backup, inhoud);
    schrijf_standaard_instellingen();
    toon_herbouw_melding(con);
  }

  if (!lees_heel_bestand(kInstellingenBestand, inhoud, fout))
    stop_bij_bestand(Stop::instellingen_niet_gelezen, kInstellingenBestand, fout);
  lees_instellingen(inhoud, cat, *con.out);
}

void s0150_print_lijst(char mode, std::ostream& fl) {
  if (mode != 'l' && mode != 'p') return;
  if (mode == 'p') {
    fl << "parameter 1;24;;Minimum aantal spellen dat een partnership gespeeld moet hebben om "
          "een totaaltelling te maken.\n"
       << "parameter 2;1;;Minimum aantal spellen om frequenties en scores van een situatie te "
          "printen.\n"
       << "nr;in overzicht;in geselecteerde pbn;omschrijving\n";
  }
  for (int n = 0; n <= Catalogue::aant_tellingen; ++n) {
    if (const Groepskop* g = groepskop_bij(n)) {
      if (mode == 'l')
        fl << '\n' << opgevulde_titel(g->titel) << '\n';
      else
        fl << "- " << opgevulde_titel(g->titel) << '\n';
    }
    const std::string_view beschrijving = Catalogue::stat_type[static_cast<size_t>(n)];
    if (mode == 'l')
      fl << strprintf("%d ", n) << beschrijving << '\n';
    else
      fl << strprintf("%d;x; ;", n) << beschrijving << '\n';
  }
}
