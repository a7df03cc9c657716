/*
 * Gathers the stop codes of the five layers' tables into one list of pointers into those tables,
 * without copying a code.
 */
#include "run/stops.h"

namespace {

template <class Name, std::size_t N>
void append(std::vector<const StopCode*>& codes, const StopRow<Name> (&table)[N]) {
  // The row is bound by reference because the address of a copy would dangle after its turn of the
  // loop.
  for (const StopRow<Name>& row : table) codes.push_back(&row.code);
}

}  // namespace

std::vector<const StopCode*> all_stop_codes() {
  std::vector<const StopCode*> codes;
  append(codes, kPageStops);
  append(codes, kCountingStops);
  append(codes, kReportStops);
  append(codes, kFileStops);
  append(codes, kRunStops);
  return codes;
}
