// The error stops of the run itself: a second program in the folder, and a fault of the
// program. Each name's row gives the number the report shows,
// the text it writes to standard error and the explanation of the line that says where
// (base/fatal.h).
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "base/stops.h"
#include "counting/stops.h"
#include "page/stops.h"
#include "reports/stops.h"

enum class RunStop {
  // The run itself.
  already_running,  // another program runs in this working folder
  lock_not_taken,   // the lock file of the working folder cannot be made, opened or locked

  // Any exception other than an error stop: a fault of the program, not of its input.
  internal_error,  // the last name: the table's size is checked against it
};

inline constexpr StopRow<RunStop> kRunStops[] = {
    // The run itself.
    {RunStop::already_running,
     {42, "", "Kaartlens werkt al in deze map; sluit eerst het andere venster"}},
    {RunStop::lock_not_taken,
     {42, "",
      "het bestand waarmee Kaartlens deze map voor zich alleen houdt kan niet worden gemaakt of "
      "vergrendeld"}},
    // Not a fault of the input.
    {RunStop::internal_error,
     {99, kStopTextInternalError,
      "dit is een fout in het programma zelf, niet in de pagina's of de instellingen"}},
};
static_assert(rows_in_order(kRunStops, RunStop::internal_error),
              "the table follows the order of the names, one row per name");

inline const StopCode& stop_code(RunStop name) {
  return kRunStops[static_cast<std::size_t>(name)].code;
}

[[noreturn]] inline void fatal(RunStop name, Location location = {}) {
  fatal(stop_code(name), std::move(location));
}

// Every stop of the program, the layers' tables one after the other.
std::vector<const StopCode*> all_stop_codes();

namespace stops_detail {

// The text belongs to the number: names that share a number write the same text, whichever
// layers they belong to.
template <class A, std::size_t N, class B, std::size_t M>
constexpr bool same_text_per_number(const StopRow<A> (&a)[N], const StopRow<B> (&b)[M]) {
  for (const auto& x : a)
    for (const auto& y : b)
      if (x.code.number == y.code.number &&
          std::string_view(x.code.text) != std::string_view(y.code.text))
        return false;
  return true;
}

template <class T>
constexpr bool text_per_number_with(const T& table) {
  return same_text_per_number(table, kPageStops) && same_text_per_number(table, kCountingStops) &&
         same_text_per_number(table, kReportStops) && same_text_per_number(table, kFileStops) &&
         same_text_per_number(table, kRunStops);
}

}  // namespace stops_detail

static_assert(stops_detail::text_per_number_with(kPageStops) &&
                  stops_detail::text_per_number_with(kCountingStops) &&
                  stops_detail::text_per_number_with(kReportStops) &&
                  stops_detail::text_per_number_with(kFileStops) &&
                  stops_detail::text_per_number_with(kRunStops),
              "names that share a number share its text");
