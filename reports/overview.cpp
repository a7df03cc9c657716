#include "reports/overview.h"

void schrijf_sessie_kop(std::ostream&, const Session&, const Board&) {}
void s0650_print_overzicht(std::ostream&, const TallyTable&, const Catalogue&, const Session&) {}
void print_aant_perc(std::ostream&, int, float, float, const Session&) {}
