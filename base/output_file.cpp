#include "base/output_file.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/fatal.h"
#include "base/files.h"
#include "base/platform.h"

void open_uitvoer(std::ofstream& f, const std::string& pad, std::ios::openmode modus) {
  f.close();
  f.clear();
  f.open(pad_van(pad), modus | std::ios::out);
  if (!f.is_open()) stop_bij_bestand(Stop::uitvoer_niet_geopend, pad, errno);
}

void sluit_uitvoer(std::ofstream& f, const std::string& pad) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  // errno as the close left it: a close that fails sets it, and after a failed write the
  // close tries the rest of the buffer again.
  if (!alles_geschreven || f.fail()) stop_bij_bestand(Stop::uitvoer_onvolledig, pad, errno);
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

void vervang_bestand(std::string_view doel, std::string_view inhoud) {
  const std::string tijdelijk = std::string(doel) + ".tmp";
  std::ofstream f;
  open_uitvoer(f, tijdelijk, std::ios::binary | std::ios::trunc);  // nothing made, nothing removed
  f.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  f.close();
  if (f.fail()) stop_na_schrijffout(Stop::uitvoer_onvolledig, tijdelijk, errno);
  zet_op_plaats_of_stop(tijdelijk, std::string(doel));
}
