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
#include "base/stops.h"
#include "base/strings.h"
#include "counting/data_folder.h"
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

// The backups of the settings file, newest first.
const std::array<std::string, 3> kBackups = {std::string(kSettingsFile) + ".bak",
                                             std::string(kSettingsFile) + ".bak2",
                                             std::string(kSettingsFile) + ".bak3"};

// Keeps `content`, the player's settings file byte for byte, as the newest backup, the earlier
// ones each one place further (the oldest of three is dropped). The new backup is written
// completely beside its place first: when it cannot be, the run stops with 40 and every backup
// stays as it was.
void keep_backup(std::string_view content) {
  const std::string temporary = temporary_path(kBackups[0]);
  write_temporary(temporary, content, false);
  for (std::size_t k = kBackups.size() - 1; k > 0; --k) {
    std::error_code ignored;
    if (!std::filesystem::exists(fs_path(kBackups[k - 1]), ignored)) continue;
    if (put_in_place(fs_path(kBackups[k - 1]), fs_path(kBackups[k]))) continue;
    const int error = errno;
    std::filesystem::remove(fs_path(temporary), ignored);
    stop_at_file(stop_code(FileStop::output_not_in_place), kBackups[k - 1], error);
  }
  put_in_place_or_stop(temporary, kBackups[0]);
}

void show_rebuild_message(Console& con) {
  *con.out << "\nLet op.\n"
           << "Parameter bestand is niet correct en wordt opnieuw opgebouwd.\n"
           << "Instellingen voor de type spellen waarvoor frequenties en score moeten worden "
              "geteld en de keuze welke\n"
           << "type spellen in een selectie bestand moeten worden verzameld, worden teruggezet "
              "op de standaard instelling\n"
           << "\nEigen voorkeuren kunnen worden ingesteld in 'Init_Kaartlens.csv'.\n"
           << "Je oude instellingen staan in '" << kBackups[0] << "'.\n"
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
  std::string content;
  int error = 0;
  const bool read = read_whole_file(kSettingsFile, content, error);
  // A settings file that is there but cannot be read (no permission, held by another program)
  // stops before anything changes: the defaults would take the player's settings away.
  if (!read && error != ENOENT)
    stop_at_file(stop_code(CountingStop::settings_unreadable), kSettingsFile, error);

  std::error_code ignored;
  fs::create_directory(fs_path("output"), ignored);
  fs::create_directory(fs_path(kDataFolder), ignored);
  // What a killed run left half written.
  remove_temporary_files(kDataFolder);
  remove_temporary_files("output");
  remove_temporary(kSettingsFile);
  remove_temporary(kBackups[0]);

  bool rebuilt = !read;
  if (!read) {
    write_default_settings();
  } else if (count_settings_lines(content) != kSettingsLines) {
    // The user's own file is kept, byte for byte, before the defaults replace it; a backup
    // that cannot be written completely stops with 40 and leaves the file as it is.
    keep_backup(content);
    write_default_settings();
    show_rebuild_message(con);
    rebuilt = true;
  }

  // A file written anew is read back from the disk: the run goes by what the player finds there.
  if (rebuilt && !read_whole_file(kSettingsFile, content, error))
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
