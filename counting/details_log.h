// The lines of the batch details logs output/details.txt and output/details.csv: one per
// counted situation (situation 0 excepted), line end included.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

struct Session;
struct Board;

// The parts of a board's two details lines that are the same for every situation counted
// on it, built once per board so that each line is only its situation plus these.
struct DetailsDelen {
  std::string txt_kop;     // "dd-mm-jjjj spel=   b  i="
  std::string txt_staart;  // " - <event> - <naam_1> & <naam_2> - paren" and the line end
  std::string csv_staart;  // ";dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;" and the line end
};

// The batch details logs as the counting writes them: the two streams (null outside a batch),
// and the board's line parts and one line buffer, which keep their storage across boards so
// that no line allocates.
struct DetailsUitvoer {
  std::ostream* txt = nullptr;
  std::ostream* csv = nullptr;
  DetailsDelen delen;
  std::string regel;
};

// Fills `delen` for this board and session.
void maak_details_delen(DetailsDelen& delen, const Session& sessie, const Board& spel);

// One line of each log, appended to `regel` from the board's parts, so that a caller can
// reuse one buffer for all of them.
// "dd-mm-jjjj spel=   b  i=   n =<description> - <event> - <naam_1> & <naam_2> - paren".
void voeg_details_regel_txt_toe(std::string& regel, const DetailsDelen& delen,
                                std::string_view beschrijving, int index);
// "n;<description>;dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;".
void voeg_details_regel_csv_toe(std::string& regel, const DetailsDelen& delen,
                                std::string_view beschrijving, int index);
