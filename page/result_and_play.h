// The end of a board: its result line, the owner's score and the played cards.
#pragma once

#include <cstddef>
#include <ostream>

#include "page/line_table.h"

struct Board;
struct Session;

// A place in the line table: a line and a position in it.
struct TextPosition {
  int line = 0;
  std::size_t pos = 0;
};

// Reads the result line (the first significant line from `from` on, which must contain
// "*Resultaat") and the score line right after it into `board`: the kind of result, the
// contract, tricks, declarer and score, and the owner's score (pairs or butler by
// `session`). Returns where the search for the play begins: after the score on the score
// line, or the next non-empty line when the score line ends there (line_count when
// the page ends). Stops with 29 for a missing or malformed line, 2 for a declarer letter
// that is no seat.
TextPosition read_result_and_score(const LineTable& lines, int from, const Session& session,
                                   Board& board, std::ostream& console);

// Finds the first "*Slagen" from `start` on and reads the trick lines after it up to an empty
// line into board.played and board.trick_lines, turning the Dutch suit and rank letters into
// English ones. Returns the index of that empty line. Stops with 1 for a card that is not a
// suit letter and a rank, or for more than 52 cards; with 30 when the page has no "*Slagen"
// though text follows the score line (board.result_line + 1); with board_cut_short (43) when
// the page ends before "*Slagen" or before the empty line after the trick lines.
int read_play(const LineTable& lines, TextPosition start, Board& board);
