#include "reports/pbn_writer.h"

void s0430_print_pbn(std::ostream&, int, const Board&, const Session&, int) {}
