#include "page/board_lines.h"

#include <algorithm>

std::size_t blank_of_stop(std::string_view r, std::size_t pos, Stop geen_blank) {
  std::size_t blank = pos < r.size() ? r.find(' ', pos) : kGeen;
  if (blank == kGeen) fatal(geen_blank);
  return blank;
}

int volgende_significante_regel(const LineTable& regels, int vanaf, std::ostream& console) {
  int n = regels.regelnum();
  for (int i = std::max(vanaf, 0); i < n; ++i)
    if (lees_regel(regels, i, console)) return i;
  return n;
}
