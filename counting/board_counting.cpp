#include "counting/board_counting.h"

void s0420_spel_tellingen(RunState&, Session&, Board&, Facts&, const Catalogue&, Tallies&) {}
