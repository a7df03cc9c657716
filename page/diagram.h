// The first half of a board: its marker line and the deal diagram.
#pragma once

#include "page/line_table.h"

struct Board;

// Number of lines of a board's marker and diagram together.
inline constexpr int kDiagramLines = 14;

// Reads the marker line `marker` and the thirteen diagram lines after it into `board`:
// board number, dealer, vulnerability, roles, names by seat, holdings (Dutch rank letters
// turned into English ones, a void "-" empty) and the card owners. `board` must be freshly
// reset (no card held). Each layout fault of a line stops with that line's code; a wrong
// seat letter stops with 2. A page that ends inside the diagram stops with board_cut_short (43),
// as does a fault on the page's last line.
void read_diagram(const LineTable& lines, int marker, Board& board);
