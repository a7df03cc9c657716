// A folder of pages for one club: partnerships that recur across the pages, each page with
// its own date, kind, scoring form and opponents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/page_generator/page_generator.h"

namespace genpage {

struct PlannedPage {
  std::string file_name;  // ends in ".txt"; names sort in page order
  PageOptions options;
};

// `pages` pages of `boards` boards each, from one seed. The partnerships take turns, so
// every partnership recurs once there are more pages than partnerships.
std::vector<PlannedPage> plan_pages(std::uint64_t seed, int pages, int boards);

}  // namespace genpage
