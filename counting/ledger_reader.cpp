#include "counting/ledger_reader.h"

#include <string>
#include <vector>

#include "base/unicode.h"

namespace {

// The lines without their line ends (CR LF read as LF), the last one possibly cut short.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// A line of an earlier version: partnership, page, digest. The partnership name holds no tab
// (control characters in names become '-') and the digest none: the page name between them may
// hold anything.
void read_earlier_line(std::string_view line, LedgerContents& contents) {
  const std::size_t first = line.find('\t'), last = line.rfind('\t');
  if (first == std::string_view::npos || first == last) return;
  contents.earlier_lines.emplace_back(to_utf8(line.substr(0, first)),
                                      std::string(line.substr(last + 1)));
  contents.pages.emplace(line.substr(first + 1, last - first - 1));
}

}  // namespace

LedgerContents parse_ledger(std::string_view text) {
  LedgerContents contents;
  contents.ends_mid_line = !text.empty() && text.back() != '\n';
  const std::vector<std::string_view> lines = lines_of(text);
  const std::string_view begun = kBatchBegun.substr(0, kBatchBegun.size() - 1);
  const std::string_view done = kBatchDone.substr(0, kBatchDone.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line == begun) {
      contents.batch_begun = true;
      contents.batch_done = false;
    } else if (line == done) {
      contents.batch_done = contents.batch_begun;
    } else if (line.starts_with("pagina\t")) {
      std::size_t used = 0;
      std::optional<PageRecord> record = read_record(lines, i, used);
      if (!record) continue;
      i += used - 1;
      record->partnership = to_utf8(record->partnership);
      apply_merge(contents, merge_page(contents, *record));
    } else if (line.starts_with("basis\t")) {
      std::string partnership, bytes;
      if (read_base(line, partnership, bytes)) contents.bases[to_utf8(partnership)] = bytes;
    } else {
      read_earlier_line(line, contents);
    }
  }
  return contents;
}
