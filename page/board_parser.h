// The board parser: one board of the line table into the board record.
#pragma once

#include <ostream>

#include "page/line_table.h"

struct Session;
struct Board;

// Parses the board whose marker line is lines.current into `board` (every board field is
// rewritten; the event and date fields of board.record are kept) and updates session.partner_name
// when the owner's name stands in the diagram. Leaves lines.current on the first significant
// line after the board. Stops through fatal with the layout codes.
void parse_board(LineTable& lines, Session& session, Board& board, std::ostream& console);
