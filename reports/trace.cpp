#include "reports/trace.h"

void s0010_TestPrint(std::ostream&, const RunState&, const Session&, const Board&,
                     const Facts&) {}
void trace_situatie_begin(std::ostream&, const Catalogue&, int) {}
void trace_situatie_eind(std::ostream&, const Tallies&, int) {}
void trace_pauze(RunState&) {}
