// The line table of one session page and the two line tools the parsers share.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct LineTable {
  std::vector<std::string> line;  // the page's lines in file order, without line ends
  int current = 0;                // index of the current line
  // The line holding the first character of a UTF-16 page that could not be read (a
  // surrogate not part of a pair, an odd last byte); none when the page was read whole.
  std::optional<int> unreadable;

  // Number of lines.
  int line_count() const { return static_cast<int>(line.size()); }
};

// Whether line `index` is significant (not page furniture). A line that begins with "spel"
// is furniture and also echoes "stsrtsr ..." on the console stream.
bool is_significant_line(const LineTable& lines, int index, std::ostream& console);

// Copies the word that starts at `pos` of `line` (up to the next blank, character 32, or
// the end of the line) into `dest`. Returns the position of that blank, or npos when no
// blank follows. A `pos` at or past the end gives an empty word and npos.
std::size_t read_word(std::string& dest, std::string_view line, std::size_t pos);
