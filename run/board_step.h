// The counting of one board: partnership load, the board added to the page's digest,
// analysis, trace, every situation rule through add_situation, and the trace pause. The
// partnership files are written when the page is done (run/page_loop).
#pragma once

struct RunState;
struct Session;
struct Board;
struct Facts;
struct Catalogue;
struct Tallies;

void count_board(RunState& run, Session& session, Board& board, Facts& f, const Catalogue& cat,
                 Tallies& tallies);
