#include "base/output_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/fatal.h"
#include "base/platform.h"

void sluit_uitvoer(std::ofstream& f) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  if (!alles_geschreven || f.fail()) fatal(Stop::uitvoer_onvolledig);
}

void zet_op_plaats_of_stop(const std::string& tijdelijk, const std::string& doel) {
  if (zet_op_plaats(pad_van(tijdelijk), pad_van(doel))) return;
  std::error_code genegeerd;
  std::filesystem::remove(pad_van(tijdelijk), genegeerd);
  fatal(Stop::uitvoer_niet_op_plaats);
}

void vervang_bestand(std::string_view doel, std::string_view inhoud) {
  const std::string tijdelijk = std::string(doel) + ".tmp";
  std::ofstream f(pad_van(tijdelijk), std::ios::binary | std::ios::trunc);
  if (!f.is_open()) fatal(Stop::uitvoer_niet_geopend);  // nothing was made, so nothing is removed
  f.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  f.close();
  if (f.fail()) {
    std::error_code genegeerd;
    std::filesystem::remove(pad_van(tijdelijk), genegeerd);
    fatal(Stop::uitvoer_onvolledig);
  }
  zet_op_plaats_of_stop(tijdelijk, std::string(doel));
}
