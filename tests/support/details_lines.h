// Single lines of the batch details logs, built the way the counting builds them per board.
#pragma once

#include <string>
#include <string_view>

#include "reports/details_lines.h"

// One line, appended by `append` to an empty text from this board's parts.
inline std::string details_line(void (*append)(std::string&, const DetailsParts&, std::string_view,
                                               int),
                                const Session& session, const Board& board,
                                std::string_view description, int index) {
  DetailsParts parts;
  make_details_txt_parts(parts, session, board);
  make_details_csv_parts(parts, session, board);
  std::string line;
  append(line, parts, description, index);
  return line;
}

// "dd-mm-jjjj spel=   b  i=   n =<description> - <event> - <naam_1> & <naam_2> - paren".
inline std::string details_line_txt(const Session& session, const Board& board,
                                    std::string_view description, int index) {
  return details_line(append_details_line_txt, session, board, description, index);
}

// "n;<description>;dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;".
inline std::string details_line_csv(const Session& session, const Board& board,
                                    std::string_view description, int index) {
  return details_line(append_details_line_csv, session, board, description, index);
}
