#include "page/line_table.h"

namespace {

bool begint_met(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

int lees_regel(const LineTable& regels, int index, std::ostream& console) {
  if (index < 0 || index >= static_cast<int>(regels.line.size())) return 0;
  std::string_view r = regels.line[static_cast<size_t>(index)];
  if (r.size() <= 1) return 0;
  static constexpr std::string_view kMeubilair[] = {
      "Club:",  "Spellen", "Plaats", "https:", "Gecomp",
      "Vorig ", "Nieuw ",  "<https", "Overzi", "Spel \t"};
  for (std::string_view prefix : kMeubilair)
    if (begint_met(r, prefix)) return 0;
  if (begint_met(r, "spel")) {
    // A line about a board in lower case is furniture, but shows its contract part.
    std::size_t pos = r.find("contract");
    console << "stsrtsr ";
    if (pos != std::string_view::npos) console << r.substr(pos);
    console << '\n';
    return 0;
  }
  if (r.find(" <#") != std::string_view::npos) return 0;
  return 1;
}

std::size_t LeesItem(std::string& dest, std::string_view regel, std::size_t pos) {
  if (pos >= regel.size()) {
    dest.clear();
    return std::string_view::npos;
  }
  std::size_t blank = regel.find(' ', pos);
  dest.assign(
      regel.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos));
  return blank;
}
