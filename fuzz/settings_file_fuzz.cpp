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
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  Catalogue cat;
  std::ostringstream console, output;
  static_cast<void>(count_settings_lines(content));
  try {
    read_settings(content, cat, console);
  } catch (const FatalError&) {
    return 0;  // a settings file in the wrong shape ends in the error stop
  }
  TallyTable table{};
  table[0].count = 1;
  Session session;
  session.scoring = Scoring::pairs;
  write_overview_block(output, table, cat, session);
  write_situation_list('l', output);
  return 0;
}
