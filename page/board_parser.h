// The board parser: one board of the line table into the board record.
#pragma once

#include <ostream>

#include "page/line_table.h"

struct Session;
struct Board;

// Parses the board whose marker line is lines.current into `board` (every board field is
// rewritten) on a page whose header is `session`. Leaves lines.current on the first
// significant line after the board. Stops through fatal with the layout codes.
void parse_board(LineTable& lines, const Session& session, Board& board, std::ostream& console);
