#include "base/output_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/fatal.h"
#include "base/listing.h"
#include "base/paths.h"
#include "base/platform.h"

namespace {

constexpr std::string_view kAchtervoegsel = ".tmp";

void verwijder(const std::string& pad) {
  std::error_code genegeerd;
  std::filesystem::remove(pad_van(pad), genegeerd);
}

void verwijder_gewoon_bestand(const std::string& pad) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::symlink_status(pad_van(pad), ec).type() == fs::file_type::regular)
    fs::remove(pad_van(pad), ec);
}

// Writes `inhoud` to the file `pad`: created or truncated, or with `in_plaats` written over
// the file's own bytes from its start without truncating it (made when missing). When the
// file cannot be made, nothing was made and the run stops; when it cannot be written
// completely, it is removed and the run stops.
void schrijf(const std::string& pad, std::string_view inhoud, std::ios::openmode modus,
             bool in_plaats) {
  std::ofstream f;
  if (in_plaats) f.open(pad_van(pad), modus | std::ios::in);
  if (!f.is_open()) f.open(pad_van(pad), modus | std::ios::trunc);
  if (!f.is_open()) fatal(Stop::uitvoer_niet_geopend);
  f.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  f.close();
  if (!f.fail()) return;
  verwijder(pad);
  fatal(Stop::uitvoer_onvolledig);
}

}  // namespace

void sluit_uitvoer(std::ofstream& f) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  if (!alles_geschreven || f.fail()) fatal(Stop::uitvoer_onvolledig);
}

bool open_uitvoer(std::ofstream& f, const std::string& pad, std::vector<char>& buffer,
                  std::size_t grootte) {
  if (buffer.size() < grootte) buffer.resize(grootte);
  f.close();
  f.clear();
  f.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  f.open(pad_van(pad));
  return f.is_open();
}

std::string tijdelijk_pad(const std::string& doel) {
  return doel + std::string(kAchtervoegsel);
}

void zet_op_plaats_of_stop(const std::string& tijdelijk, const std::string& doel) {
  if (zet_op_plaats(pad_van(tijdelijk), pad_van(doel))) return;
  verwijder(tijdelijk);
  fatal(Stop::uitvoer_niet_op_plaats);
}

void vervang_bestand(std::string_view doel, std::string_view inhoud, bool tekst) {
  const std::string tijdelijk = tijdelijk_pad(std::string(doel));
  schrijf(tijdelijk, inhoud, tekst ? std::ios::out : std::ios::out | std::ios::binary, false);
  zet_op_plaats_of_stop(tijdelijk, std::string(doel));
}

void vervang_bestand_telkens(const std::string& doel, std::string_view inhoud) {
  if (!kan_omwisselen()) return vervang_bestand(doel, inhoud);
  const std::string tijdelijk = tijdelijk_pad(doel);
  // Written over in place: the kept file has the size of these contents, and truncating it
  // would free its blocks.
  schrijf(tijdelijk, inhoud, std::ios::out | std::ios::binary, true);
  // A target that does not exist yet, or a file system that cannot swap: a plain replace.
  if (!wissel_om(pad_van(tijdelijk), pad_van(doel))) zet_op_plaats_of_stop(tijdelijk, doel);
}

void verwijder_tijdelijk(const std::string& doel) {
  verwijder_gewoon_bestand(tijdelijk_pad(doel));
}

void verwijder_tijdelijke_bestanden(const std::string& map) {
  for (const std::string& naam : lijst_bestanden(map, kAchtervoegsel))
    verwijder_gewoon_bestand(pad(map, naam));
}
