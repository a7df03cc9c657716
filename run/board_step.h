// The counting of one board: partnership load, the board added to the page's digest,
// analysis, trace, every situation rule through f_add_stat, and the trace pause. The
// partnership files are written when the page is done (run/page_loop).
#pragma once

struct RunState;
struct Session;
struct Board;
struct Facts;
struct Catalogue;
struct Tallies;

void s0420_spel_tellingen(RunState& run, Session& sessie, Board& spel, Facts& f,
                          const Catalogue& cat, Tallies& tal);
