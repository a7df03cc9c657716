// The PBN writer with a buffer of its own, for tests that write one game at a time.
#pragma once

#include <ostream>
#include <string>

#include "reports/pbn_writer.h"

// Appends one game to `file` as write_pbn_game does with a caller's buffer.
inline void write_pbn_game(std::ostream& file, int selection, const Board& board,
                           const Session& session, int board_index) {
  std::string buffer;
  write_pbn_game(buffer, file, selection, board, session, board_index);
}
