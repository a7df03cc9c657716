// The error stops of the reports: a board the PBN writer cannot write. Each name's row gives the
// number the report shows, the text it writes to standard error and the explanation of the line
// that says where (base/fatal.h).
#pragma once

#include <cstddef>
#include <utility>

#include "base/fatal.h"

enum class ReportStop {
  // The PBN writer.
  pbn_vulnerability,  // a vulnerability word none of the four
  pbn_declarer,       // a declarer letter none of N, E, S, W
};

inline constexpr StopRow<ReportStop> kReportStops[] = {
    // The PBN writer.
    {ReportStop::pbn_vulnerability,
     {31, "", "de kwetsbaarheid hoort Niemand, NZ, OW of Allen te zijn"}},
    {ReportStop::pbn_declarer, {32, "", "de leider hoort N, O, Z of W te zijn"}},
};
static_assert(rows_in_order(kReportStops, ReportStop::pbn_declarer),
              "the table follows the order of the names, one row per name");

inline const StopCode& stop_code(ReportStop name) {
  return kReportStops[static_cast<std::size_t>(name)].code;
}

[[noreturn]] inline void fatal(ReportStop name, Location location = {}) {
  fatal(stop_code(name), std::move(location));
}
