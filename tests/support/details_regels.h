// Single lines of the batch details logs, built the way the counting builds them per board.
#pragma once

#include <string>
#include <string_view>

#include "counting/details_log.h"

// One line, appended by `voeg_toe` to an empty text from this board's parts.
inline std::string details_regel(void (*voeg_toe)(std::string&, const DetailsDelen&,
                                                  std::string_view, int),
                                 const Session& sessie, const Board& spel,
                                 std::string_view beschrijving, int index) {
  DetailsDelen delen;
  maak_details_delen(delen, sessie, spel);
  std::string regel;
  voeg_toe(regel, delen, beschrijving, index);
  return regel;
}

// "dd-mm-jjjj spel=   b  i=   n =<description> - <event> - <naam_1> & <naam_2> - paren".
inline std::string details_regel_txt(const Session& sessie, const Board& spel,
                                     std::string_view beschrijving, int index) {
  return details_regel(voeg_details_regel_txt_toe, sessie, spel, beschrijving, index);
}

// "n;<description>;dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;".
inline std::string details_regel_csv(const Session& sessie, const Board& spel,
                                     std::string_view beschrijving, int index) {
  return details_regel(voeg_details_regel_csv_toe, sessie, spel, beschrijving, index);
}
