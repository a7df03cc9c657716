#include "counting/tallies.h"

#include "page/board.h"
#include "page/session.h"
#include "run/run_state.h"

void s0405_sessie_initialiseer(Tallies&, const Catalogue&) {}
void f_add_stat(CountContext&, int, int) {}
