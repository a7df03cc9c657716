// The board analysis: turns the board record into the derived facts.
#pragma once

struct Board;
struct Facts;
struct Session;

// Analyses the current board. `board_index` is 1 on the first board of a page (the partner's
// name is then taken from seat partner). Boards without play get their contract fields
// cleared in `board`. Stops with 41 (declarer in no role) or 56 (more than 13 tricks bid).
void analyse_board(Board& board, Session& session, Facts& f, int board_index);
