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
#include "counting/stops.h"

namespace {

// The descriptions padded with spaces to 41 characters.
constexpr auto kPadded = [] {
  std::array<std::array<char, kDescriptionWidth>, kSituations.size()> out{};
  for (std::size_t n = 0; n < out.size(); ++n) {
    const std::string_view text = kSituations[n].description;
    for (std::size_t i = 0; i < out[n].size(); ++i) out[n][i] = i < text.size() ? text[i] : ' ';
  }
  return out;
}();

std::string padded_title(std::string_view title) {
  std::string s(title);
  if (s.size() < kDescriptionWidth) s.append(kDescriptionWidth - s.size(), ' ');
  return s;
}

// The settings file is replaced as a whole: a kill or a full disk leaves the old file.
void write_default_settings() {
  std::ostringstream content;
  write_situation_list('p', content);
  replace_file(kSettingsFile, content.str(), /*text=*/true);
}

void show_rebuild_message(Console& con) {
  *con.out << "\nLet op.\n"
           << "Parameter bestand is niet correct en wordt opnieuw opgebouwd.\n"
           << "Instellingen voor de type spellen waarvoor frequenties en score moeten worden "
              "geteld en de keuze welke\n"
           << "type spellen in een selectie bestand moeten worden verzameld, worden teruggezet "
              "op de standaard instelling\n"
           << "\nEigen voorkeuren kunnen worden ingesteld in 'Init_Kaartlens.csv'.\n"
           << "\n<Enter> om door te gaan ... \n";
  wait_for_enter(con);
}

}  // namespace

constinit const std::array<std::string_view, kTallyRecords> Catalogue::padded_description = [] {
  std::array<std::string_view, kTallyRecords> out{};
  for (std::size_t n = 0; n < kPadded.size(); ++n)
    out[n] = std::string_view(kPadded[n].data(), kPadded[n].size());
  return out;
}();

void start_up(Catalogue& cat, Console& con) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::create_directory(fs_path("output"), ignored);
  fs::create_directory(fs_path("data"), ignored);
  const std::string backup = std::string(kSettingsFile) + ".bak";
  // What a killed run left half written.
  remove_temporary_files("data");
  remove_temporary_files("output");
  remove_temporary(kSettingsFile);
  remove_temporary(backup);

  std::string content;
  int error = 0;
  if (!read_whole_file(kSettingsFile, content, error)) {
    write_default_settings();
  } else if (count_settings_lines(content) != kSettingsLines) {
    // The user's own file is kept, byte for byte, before the defaults replace it; a backup
    // that cannot be written completely stops with 40 and leaves the file as it is.
    replace_file(backup, content);
    write_default_settings();
    show_rebuild_message(con);
  }

  if (!read_whole_file(kSettingsFile, content, error))
    stop_at_file(stop_code(CountingStop::settings_not_read), kSettingsFile, error);
  read_settings(content, cat, *con.out);
}

void write_situation_list(char mode, std::ostream& fl) {
  if (mode != 'l' && mode != 'p') return;
  if (mode == 'p') {
    fl << "parameter 1;24;;Minimum aantal spellen dat een partnership gespeeld moet hebben om "
          "een totaaltelling te maken.\n"
       << "parameter 2;1;;Minimum aantal spellen om frequenties en scores van een situatie te "
          "printen.\n"
       << "nr;in overzicht;in geselecteerde pbn;omschrijving\n";
  }
  for (int n = 0; n <= Catalogue::last_situation; ++n) {
    if (const GroupHeading* g = group_heading_at(n)) {
      if (mode == 'l')
        fl << '\n' << padded_title(g->title) << '\n';
      else
        fl << "- " << padded_title(g->title) << '\n';
    }
    const std::string_view description = Catalogue::padded_description[static_cast<size_t>(n)];
    if (mode == 'l')
      fl << strprintf("%d ", n) << description << '\n';
    else
      fl << strprintf("%d;x; ;", n) << description << '\n';
  }
}
