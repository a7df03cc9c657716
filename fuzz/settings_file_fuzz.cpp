// Fuzz target: arbitrary bytes as the settings file Init_Kaartlens.csv: the line count that
// decides a rebuild, the reading of switches and parameters, and an overview and the
// situation list made with what was read. An input may end normally or in the error stop;
// anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "base/fatal.h"
#include "counting/catalogue.h"
#include "counting/settings_file.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/overview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view inhoud(reinterpret_cast<const char*>(data), size);
  Catalogue cat;
  std::ostringstream console, uitvoer;
  static_cast<void>(tel_instellingen_regels(inhoud));
  try {
    lees_instellingen(inhoud, cat, console);
  } catch (const FatalError&) {
    return 0;  // a settings file in the wrong shape ends in the error stop
  }
  TallyTable table{};
  table[0].count = 1;
  Session sessie;
  sessie.scoring = Scoring::paren;
  s0650_print_overzicht(uitvoer, table, cat, sessie);
  s0150_print_lijst('l', uitvoer);
  return 0;
}
