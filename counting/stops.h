// The error stops of the counting: the analysis of a board, the settings file and the
// partnership files read back for the totals. Each name's row gives the number the report shows,
// the text it writes to standard error and the explanation of the line that says where
// (base/fatal.h).
#pragma once

#include <cstddef>
#include <utility>

#include "base/fatal.h"

enum class CountingStop {
  // The analysis of a board.
  analysis_declarer_without_role,  // the declarer holds none of the four roles
  analysis_too_many_tricks,        // a contract above seven

  // The settings file.
  settings_unreadable,             // the file is there but cannot be read (no permission, held)
  settings_not_read,               // the file cannot be read back
  settings_unreadable_characters,  // a UTF-16 file with a character cut in half
  settings_parameter,              // a parameter line without its value field
  settings_fields,                 // a situation line without its two switch fields
  settings_number,                 // a situation line whose number is not the next one

  // The partnership totals run.
  totals_file_missing,     // a listed partnership file cannot be read
  totals_scoring_unknown,  // a partnership file name without "p" or "b" before .dat
};

inline constexpr StopRow<CountingStop> kCountingStops[] = {
    // The analysis of a board.
    {CountingStop::analysis_declarer_without_role,
     {41, "",
      "de leider is geen van de vier spelers in het diagram (staat een windrichting er twee "
      "keer?)"}},
    {CountingStop::analysis_too_many_tricks, {56, "", "het contract is hoger dan 7"}},
    // The settings file.
    {CountingStop::settings_unreadable,
     {40, kStopTextOutputFile,
      "het bestand met de instellingen kan niet worden gelezen; er is niets aan veranderd"}},
    {CountingStop::settings_not_read,
     {9, kStopTextInputFile, "het bestand met de instellingen kan niet worden gelezen"}},
    {CountingStop::settings_unreadable_characters,
     {0, "", "het bestand is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken"}},
    {CountingStop::settings_parameter,
     {0, "", "na de naam van de parameter ontbreekt ; en de waarde"}},
    {CountingStop::settings_fields,
     {0, "",
      "een regel met een situatie hoort het nummer en de twee keuzes te hebben, gescheiden door "
      ";"}},
    {CountingStop::settings_number,
     {0, "", "de situaties horen op volgorde te staan, van 0 tot en met 122"}},
    // The partnership totals run.
    {CountingStop::totals_file_missing,
     {1, "", "het bestand met de totalen van dit partnership kan niet worden gelezen"}},
    {CountingStop::totals_scoring_unknown,
     {55, "", "de naam van het bestand hoort te eindigen op _p.dat of _b.dat"}},
};
static_assert(rows_in_order(kCountingStops, CountingStop::totals_scoring_unknown),
              "the table follows the order of the names, one row per name");

inline const StopCode& stop_code(CountingStop name) {
  return kCountingStops[static_cast<std::size_t>(name)].code;
}

[[noreturn]] inline void fatal(CountingStop name, Location location = {}) {
  fatal(stop_code(name), std::move(location));
}
