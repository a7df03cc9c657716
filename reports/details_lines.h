// The lines of the batch details logs output/details.txt and output/details.csv: one per
// counted situation (situation 0 excepted), line end included.
#pragma once

#include <string>
#include <string_view>

struct Session;
struct Board;

// The parts of a board's two details lines that are the same for every situation counted
// on it, built once per board so that each line is only its situation plus these.
struct DetailsParts {
  std::string txt_head;  // "dd-mm-jjjj spel=   b  i="
  std::string txt_tail;  // " - <event> - <naam_1> & <naam_2> - paren" and the line end
  std::string csv_tail;  // ";dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;" and the line end
};

// Fills the parts of one log in `parts` for this board and session: txt_head and txt_tail
// for details.txt, csv_tail for details.csv.
void make_details_txt_parts(DetailsParts& parts, const Session& session, const Board& board);
void make_details_csv_parts(DetailsParts& parts, const Session& session, const Board& board);

// One line of each log, appended to `line` from the board's parts, so that a caller can
// reuse one buffer for all of them.
// "dd-mm-jjjj spel=   b  i=   n =<description> - <event> - <naam_1> & <naam_2> - paren".
void append_details_line_txt(std::string& line, const DetailsParts& parts,
                             std::string_view description, int index);
// "n;<description>;dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;".
void append_details_line_csv(std::string& line, const DetailsParts& parts,
                             std::string_view description, int index);
