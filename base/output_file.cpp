#include "base/output_file.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/fatal.h"
#include "base/files.h"
#include "base/listing.h"
#include "base/paths.h"
#include "base/platform.h"

namespace {

constexpr std::string_view kAchtervoegsel = ".tmp";

void verwijder_gewoon_bestand(const std::string& pad) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::symlink_status(pad_van(pad), ec).type() == fs::file_type::regular)
    fs::remove(pad_van(pad), ec);
}

// Writes `inhoud` to the temporary file `pad`: created or emptied, or with `in_plaats` written
// over the file's own bytes from its start without emptying it (made when missing). When it
// cannot be made, nothing was made and the run stops; when it cannot be written completely,
// it is removed and the run stops.
void schrijf(const std::string& pad, std::string_view inhoud, std::ios::openmode modus,
             bool in_plaats) {
  std::ofstream f;
  if (in_plaats) f.open(pad_van(pad), modus | std::ios::out | std::ios::in);
  if (!f.is_open()) open_uitvoer(f, pad, modus | std::ios::trunc);
  f.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  f.close();
  if (f.fail()) stop_na_schrijffout(Stop::uitvoer_onvolledig, pad, errno);
}

}  // namespace

void open_uitvoer(std::ofstream& f, const std::string& pad, std::ios::openmode modus) {
  f.close();
  f.clear();
  f.open(pad_van(pad), modus | std::ios::out);
  if (!f.is_open()) stop_bij_bestand(Stop::uitvoer_niet_geopend, pad, errno);
}

void open_uitvoer(std::ofstream& f, const std::string& pad, std::vector<char>& buffer,
                  std::size_t grootte) {
  if (buffer.size() < grootte) buffer.resize(grootte);
  f.close();
  f.clear();
  f.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  open_uitvoer(f, pad);
}

void sluit_uitvoer(std::ofstream& f, const std::string& pad) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  // errno as the close left it: a close that fails sets it, and after a failed write the
  // close tries the rest of the buffer again.
  if (!alles_geschreven || f.fail()) stop_bij_bestand(Stop::uitvoer_onvolledig, pad, errno);
}

std::string tijdelijk_pad(const std::string& doel) {
  return doel + std::string(kAchtervoegsel);
}

void stop_na_schrijffout(Stop stop, const std::string& tijdelijk, int fout) {
  std::error_code genegeerd;
  std::filesystem::remove(pad_van(tijdelijk), genegeerd);
  stop_bij_bestand(stop, tijdelijk, fout);
}

void zet_op_plaats_of_stop(const std::string& tijdelijk, const std::string& doel) {
  if (zet_op_plaats(pad_van(tijdelijk), pad_van(doel))) return;
  const int fout = errno;
  std::error_code genegeerd;
  std::filesystem::remove(pad_van(tijdelijk), genegeerd);
  stop_bij_bestand(Stop::uitvoer_niet_op_plaats, doel, fout);
}

void vervang_bestand(std::string_view doel, std::string_view inhoud, bool tekst) {
  const std::string tijdelijk = tijdelijk_pad(std::string(doel));
  schrijf(tijdelijk, inhoud, tekst ? std::ios::out : std::ios::out | std::ios::binary, false);
  zet_op_plaats_of_stop(tijdelijk, std::string(doel));
}

void vervang_bestand_telkens(const std::string& doel, std::string_view inhoud) {
  if (!kan_omwisselen()) return vervang_bestand(doel, inhoud);
  const std::string tijdelijk = tijdelijk_pad(doel);
  // Written over in place: the kept file has the size of these contents, and emptying it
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
    verwijder_gewoon_bestand(join_path(map, naam));
}
