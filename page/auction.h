// The auction of a board, in the page's notation and in PBN notation.
#pragma once

#include "page/line_table.h"

struct Board;

// Reads the auction that follows the diagram ending on line `last_diagram_line`: one
// line not examined, empty lines, two heading lines, then the calls as words over as many
// lines as needed up to an empty line. Words that begin with "-" are passed over; trailing
// white space adds no call. Fills board.calls and returns the index of the empty line that ends
// the auction. Stops with board_cut_short (43) when the page ends first.
int read_auction(const LineTable& lines, int last_diagram_line, Board& board);

// Fills board.calls_pbn and board.notes from board.calls: pas, dbl, rdbl become pass, X, XX; the
// first "SA" becomes "NT" (in calls too); an alert mark "*" becomes the note reference
// "=n=" with the whole note number and ends the call; calls keeps the call without it.
void make_pbn_calls(Board& board);
