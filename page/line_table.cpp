#include "page/line_table.h"

namespace {

// The first characters are compared before the rest: most lines differ from most
// prefixes there, and then no library comparison is needed.
bool starts_with(std::string_view s, std::string_view prefix) {
  return !s.empty() && s[0] == prefix[0] && s.substr(0, prefix.size()) == prefix;
}

// Whether the line holds " <#", the start of a link. Searched for by its '<', which is
// rare, rather than by its blank, which most lines have many of.
bool contains_link(std::string_view r) {
  for (std::size_t p = r.find('<', 1); p != std::string_view::npos; p = r.find('<', p + 1))
    if (r[p - 1] == ' ' && r.substr(p + 1, 1) == "#") return true;
  return false;
}

}  // namespace

bool is_significant_line(const LineTable& lines, int index, std::ostream& console) {
  if (index < 0 || index >= lines.line_count()) return false;
  std::string_view r = lines.line[static_cast<size_t>(index)];
  if (r.size() <= 1) return false;
  static constexpr std::string_view kFurniture[] = {
      "Club:",  "Spellen", "Plaats", "https:", "Gecomp",
      "Vorig ", "Nieuw ",  "<https", "Overzi", "Spel \t"};
  for (std::string_view prefix : kFurniture)
    if (starts_with(r, prefix)) return false;
  if (starts_with(r, "spel")) {
    // A line about a board in lower case is furniture, but shows its contract part.
    std::size_t pos = r.find("contract");
    console << "stsrtsr ";
    if (pos != std::string_view::npos) console << r.substr(pos);
    console << '\n';
    return false;
  }
  if (contains_link(r)) return false;
  return true;
}

std::size_t read_word(std::string& dest, std::string_view line, std::size_t pos) {
  if (pos >= line.size()) {
    dest.clear();
    return std::string_view::npos;
  }
  std::size_t blank = line.find(' ', pos);
  dest.assign(
      line.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos));
  return blank;
}
