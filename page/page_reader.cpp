/*
 * Turns a page file's bytes into the line table: the file is read whole, converted to text and cut
 * into lines. A separate check on the finished table tells whether it resembles a page.
 */
#include "page/page_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "base/fatal.h"
#include "base/files.h"
#include "base/unicode.h"
#include "page/session.h"
#include "page/stops.h"

void split_into_lines(LineTable& lines, std::string_view text) {
  lines.line.clear();
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t lf = text.find('\n', begin);
    std::size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::string_view line = text.substr(begin, end - begin);
    // Whatever follows a carriage return on the same line is dropped.
    std::size_t cr = line.find('\r');
    if (cr != std::string_view::npos) line = line.substr(0, cr);
    lines.line.emplace_back(line);
    // A closing LF adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    begin = end + 1;
  }
  lines.current = 0;
}

void read_page_from_text(LineTable& lines, Session& session, std::string content) {
  session = Session{};
  const std::size_t error = text_of_file(content);
  split_into_lines(lines, content);
  lines.unreadable.reset();
  if (error != std::string::npos) {
    // The line the character stands on; one cut off at the very end belongs to the last line.
    const auto line =
        std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(error), '\n');
    // The LFs before the character give its index, since lines are split at the same LFs. With
    // "a\n" and error 2 the count is 1, but the only line is 0, hence the min; an empty table
    // would give -1, hence the max.
    lines.unreadable = std::max(0, std::min(static_cast<int>(line), lines.line_count() - 1));
  }
}

void read_page_file(const PageSource& source, LineTable& lines, Session& session) {
  std::string content;
  int error = 0;
  if (!read_whole_file(source.page_file, content, error))
    stop_at_file(stop_code(PageStop::page_unreadable), source.page_file, error);
  read_page_from_text(lines, session, std::move(content));
}

bool looks_like_page(const LineTable& lines) {
  for (std::string_view r : lines.line) {
    // Searching on from p + 1 lets "Spel x Spel 7 (" match at its second "Spel ".
    for (std::size_t p = r.find("Spel "); p != std::string_view::npos; p = r.find("Spel ", p + 1)) {
      const std::size_t digit = p + 5;
      if (digit < r.size() && r[digit] >= '0' && r[digit] <= '9' &&
          r.find('(', digit) != std::string_view::npos)
        return true;
    }
  }
  return false;
}
