// The counting of one board: partnership load, analysis, trace, every situation rule
// through f_add_stat, partnership save, and the trace pause.
#pragma once

struct RunState;
struct Session;
struct Board;
struct Facts;
struct Catalogue;
struct Tallies;

void s0420_spel_tellingen(RunState& run, Session& sessie, Board& spel, Facts& f,
                          const Catalogue& cat, Tallies& tal);
