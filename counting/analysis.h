// The board analysis: turns the board record into the derived facts.
#pragma once

struct Board;
struct Facts;

// Analyses the current board. Boards without play get their contract fields cleared in
// `board`. Stops with 41 (declarer in no role) or 56 (more than 13 tricks bid).
void analyse_board(Board& board, Facts& f);
