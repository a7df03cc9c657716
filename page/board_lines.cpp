#include "page/board_lines.h"

#include <algorithm>

#include "run/fatal.h"
#include "run/strings.h"

int regels_in_tabel(const LineTable& regels) {
  return std::clamp(regels.regelnum, 0, static_cast<int>(regels.line.size()));
}

std::string_view regel_of_stop(const LineTable& regels, int index, int code) {
  if (index < 0 || index >= regels_in_tabel(regels)) fatal(code);
  return regels.line[static_cast<std::size_t>(index)];
}

std::size_t sla_wit_over(std::string_view r, std::size_t pos) {
  while (pos < r.size() && i_isspace(r[pos])) ++pos;
  return std::min(pos, r.size());
}

std::size_t blank_of_stop(std::string_view r, std::size_t pos, int code) {
  std::size_t blank = pos < r.size() ? r.find(' ', pos) : kGeen;
  if (blank == kGeen) fatal(code);
  return blank;
}

int volgende_significante_regel(const LineTable& regels, int vanaf, std::ostream& console) {
  int n = regels_in_tabel(regels);
  for (int i = std::max(vanaf, 0); i < n; ++i)
    if (lees_regel(regels, i, console)) return i;
  return n;
}

int is_rang(char rang) {
  switch (rang) {
    case 'A':
    case 'K':
    case 'Q':
    case 'J':
    case 'T':
      return 1;
    default:
      return rang >= '2' && rang <= '9' ? 1 : 0;
  }
}
