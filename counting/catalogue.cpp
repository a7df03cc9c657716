#include "counting/catalogue.h"

#include "run/run_state.h"

void s0090_initialiseer(Catalogue&, RunState&) {}
void s0150_print_lijst(const Catalogue&, char, std::ostream&) {}
