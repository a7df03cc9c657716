// Writes the current board as one PBN game.
#pragma once

#include <ostream>
#include <string>

struct Board;
struct Session;

// Appends one game to `file`, building it in `buffer` (cleared first), which a caller reuses
// so that no game allocates. `selection` false: the session PBN file (Event and Date tags on
// the first board of the page); true: the selection file (an Event tag with the date on
// every game). Stops with 31 (vulnerability word), 32 (a played board without
// declarer) or 1 (a played
// card's suit) after writing the start of the tag line concerned.
void write_pbn_game(std::string& buffer, std::ostream& file, bool selection, const Board& board,
                    const Session& session, int board_index);
