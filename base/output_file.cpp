#include "base/output_file.h"

#include <filesystem>
#include <system_error>

#include "base/fatal.h"

void sluit_uitvoer(std::ofstream& f) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  if (!alles_geschreven || f.fail()) fatal(40);
}

bool vervang_bestand(const std::string& tijdelijk, const std::string& doel) {
  namespace fs = std::filesystem;
  std::error_code fout;
  fs::rename(tijdelijk, doel, fout);
  if (fout) {  // a platform whose rename does not replace: make way and try once more
    fs::remove(doel, fout);
    fs::rename(tijdelijk, doel, fout);
  }
  if (!fout) return true;
  fs::remove(tijdelijk, fout);
  return false;
}
