/*
 * Searches forward for the board parser: a missing blank is fatal, a missing significant line
 * yields line_count.
 */
#include "page/board_lines.h"
#include "page/stops.h"

#include <algorithm>

std::size_t blank_of_stop(std::string_view r, std::size_t pos, PageStop no_blank) {
  std::size_t blank = pos < r.size() ? r.find(' ', pos) : kNo;
  if (blank == kNo) fatal(no_blank);
  return blank;
}

int next_significant_line(const LineTable& lines, int from, std::ostream& console) {
  int n = lines.line_count();
  // Testing a "spel" line writes to `console`, so rescanning repeats output.
  for (int i = std::max(from, 0); i < n; ++i)
    if (is_significant_line(lines, i, console)) return i;
  return n;
}
