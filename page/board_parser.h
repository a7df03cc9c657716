// The board parser: one board of the line table into the board record.
#pragma once

#include <ostream>

#include "page/line_table.h"

struct Session;
struct Board;

// Parses the board whose marker line is regels.lnum into `board` (every board field is
// rewritten; the event and date fields of spel.record are kept) and updates sessie.naam_2
// when the owner's name stands in the diagram. Leaves regels.lnum on the first significant
// line after the board. Stops through fatal with the layout codes.
void parse_board(LineTable& lines, Session& session, Board& board, std::ostream& console);
