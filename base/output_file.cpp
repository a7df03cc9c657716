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
  if (!alles_geschreven || f.fail()) fatal(40);
}

void vervang_bestand(std::string_view doel, std::string_view inhoud) {
  const std::filesystem::path tijdelijk = pad_van(std::string(doel) + ".tmp");
  std::ofstream f(tijdelijk, std::ios::binary | std::ios::trunc);
  if (!f.is_open()) fatal(40);  // nothing was made, so nothing is removed
  f.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  f.close();
  if (!f.fail() && zet_op_plaats(tijdelijk, pad_van(doel))) return;
  std::error_code genegeerd;
  std::filesystem::remove(tijdelijk, genegeerd);
  fatal(40);
}
