#include "counting/dd_cache.h"

#include <charconv>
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

std::optional<DdResult> read_result(std::string_view text) {
  const std::vector<std::string_view> f = split(text, ' ');
  if (f.size() != 5 || f[0].size() != 20) return std::nullopt;
  DdResult r;
  for (std::size_t i = 0; i < 20; ++i) {
    const auto v = hex_digit_value(f[0][i]);
    if (!v || *v > 13) return std::nullopt;
    r.tricks[i / 4][i % 4] = static_cast<std::uint8_t>(*v);
  }
  const auto [end, error] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), r.par_score_ns);
  if (error != std::errc() || end != f[1].data() + f[1].size()) return std::nullopt;
  if (f[2] != "-")
    for (std::string_view contract : split(f[2], ',')) r.par_contracts.emplace_back(contract);
  if (f[3] != "-") {
    if (f[3].size() % 3 != 0) return std::nullopt;
    for (std::size_t i = 0; i < f[3].size(); i += 3) {
      const auto suit = hex_digit_value(f[3][i]), rank = hex_digit_value(f[3][i + 1]),
                 tricks = hex_digit_value(f[3][i + 2]);
      if (!suit || *suit > 3 || !rank || *rank < 2 || !tricks || *tricks > 13) return std::nullopt;
      r.leads.push_back(
          DdLead{{static_cast<std::uint8_t>(*suit), static_cast<std::uint8_t>(*rank)}, *tricks});
    }
  }
  if (f[4] != "-") {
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
  line += '\t' + checksum(line) + '\n';
  return line;
}

std::optional<DdCacheEntry> read_dd_cache_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
