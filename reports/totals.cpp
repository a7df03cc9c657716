#include "reports/totals.h"

void s0600_alle_totalen_per_paar(RunState&, Session&, const Catalogue&, Tallies&) {}
