#include "counting/dd_cache.h"

#include <cstdint>
#include <vector>

#include "counting/data_folder.h"
#include "counting/line_fields.h"

namespace {

// The answer as text: five fields separated by blanks, "-" for an empty one: the table
// (a digit per strain and seat), the par score, the par contracts (separated by ','), the
// leads (suit digit, rank digit, tricks digit each) and the tricks after each card.
std::string result_text(const DdResult& r) {
  std::string text;
  for (const auto& strain : r.tricks)
    for (int tricks : strain) text += hex_digit(tricks);
  text += ' ' + std::to_string(r.par_score_ns) + ' ';
  if (r.par_contracts.empty()) text += '-';
  for (std::size_t i = 0; i < r.par_contracts.size(); ++i)
    text += (i ? "," : "") + r.par_contracts[i];
  text += ' ';
  if (r.leads.empty()) text += '-';
  for (const DdLead& lead : r.leads) {
    text += hex_digit(lead.card.suit);
    text += hex_digit(lead.card.rank);
    text += hex_digit(lead.declarer_tricks);
  }
  text += ' ';
  if (r.play_tricks.empty()) text += '-';
  for (int tricks : r.play_tricks) text += hex_digit(tricks);
  return text;
}

// The largest par score, either side's: seven redoubled, vulnerable, thirteen down.
constexpr int kLargestParScore = 7600;

// A par contract as the solver writes it: level, strain, "X" or "XX", the declarer's seat, and
// "+n" or "-n" (n from 1 to 13) when it does not make exactly: "3NE+1", "5HXE-2".
bool is_par_contract(std::string_view c) {
  if (c.size() < 3 || c[0] < '1' || c[0] > '7' || std::string_view("SHDCN").find(c[1]) == c.npos)
    return false;
  std::size_t i = 2;
  while (i < c.size() && i < 4 && c[i] == 'X') ++i;
  if (i >= c.size() || std::string_view("NESW").find(c[i]) == c.npos) return false;
  const std::string_view rest = c.substr(i + 1);
  if (rest.empty()) return true;
  if ((rest[0] != '+' && rest[0] != '-') || rest.size() < 2 || rest.size() > 3 || rest[1] == '0')
    return false;
  int tricks = 0;
  for (const char d : rest.substr(1)) {
    if (d < '0' || d > '9') return false;
    tricks = tricks * 10 + (d - '0');
  }
  return tricks <= 13;
}

std::optional<DdResult> read_result(std::string_view text) {
  const std::vector<std::string_view> f = split(text, ' ');
  if (f.size() != 5 || f[0].size() != 20) return std::nullopt;
  DdResult r;
  for (std::size_t i = 0; i < 20; ++i) {
    const auto v = hex_digit_value(f[0][i]);
    if (!v || *v > 13) return std::nullopt;
    r.tricks[i / 4][i % 4] = static_cast<std::uint8_t>(*v);
  }
  if (!read_int(f[1], r.par_score_ns) || r.par_score_ns < -kLargestParScore ||
      r.par_score_ns > kLargestParScore)
    return std::nullopt;
  if (f[2] != "-") {
    for (std::string_view contract : split(f[2], ',')) {
      if (!is_par_contract(contract)) return std::nullopt;
      r.par_contracts.emplace_back(contract);
    }
  }
  if (f[3] != "-") {
    // At most one lead per card of the leader's hand.
    if (f[3].size() % 3 != 0 || f[3].size() > 3 * 13) return std::nullopt;
    for (std::size_t i = 0; i < f[3].size(); i += 3) {
      const auto suit = hex_digit_value(f[3][i]), rank = hex_digit_value(f[3][i + 1]),
                 tricks = hex_digit_value(f[3][i + 2]);
      if (!suit || *suit > 3 || !rank || *rank < 2 || *rank > 14 || !tricks || *tricks > 13)
        return std::nullopt;
      r.leads.push_back(
          DdLead{{static_cast<std::uint8_t>(*suit), static_cast<std::uint8_t>(*rank)}, *tricks});
    }
  }
  if (f[4] != "-") {
    if (f[4].size() > 53) return std::nullopt;  // before the first card and after each of 52
    for (char c : f[4]) {
      const auto tricks = hex_digit_value(c);
      if (!tricks || *tricks > 13) return std::nullopt;
      r.play_tricks.push_back(*tricks);
    }
  }
  return r;
}

}  // namespace

std::string dd_cache_path() {
  return data_path("dubbeldummy.txt");
}

std::string dd_cache_line(std::string_view key, const DdResult& result) {
  std::string line(key);
  line += '\t';
  line += result_text(result);
  // The checksum is computed before anything is appended here, so it covers the key, the tab and
  // the answer but not the tab in front of itself.
  line += '\t' + checksum(line) + '\n';
  return line;
}

std::optional<DdCacheEntry> read_dd_cache_line(std::string_view line) {
  // A carriage return from a Windows line end is not part of the checksum and would make a whole
  // line fail.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The checksum stands after the last tab and is compared before the answer is parsed, so a line
  // cut short normally stops here.
  const std::size_t last = line.rfind('\t');
  if (last == std::string_view::npos || line.substr(last + 1) != checksum(line.substr(0, last)))
    return std::nullopt;
  const std::string_view body = line.substr(0, last);
  const std::size_t first = body.find('\t');
  if (first == std::string_view::npos || first == 0) return std::nullopt;
  std::optional<DdResult> result = read_result(body.substr(first + 1));
  if (!result) return std::nullopt;
  return DdCacheEntry{std::string(body.substr(0, first)), std::move(*result)};
}

std::string dd_cache_without_bad_lines(std::string_view content) {
  std::string kept;
  kept.reserve(content.size());
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    if (end == std::string_view::npos) break;  // cut short
    const std::string_view line = content.substr(0, end + 1);
    if (read_dd_cache_line(line.substr(0, end))) kept += line;
    content.remove_prefix(end + 1);
  }
  return kept;
}
