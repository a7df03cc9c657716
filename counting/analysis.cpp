#include "counting/analysis.h"

void analyseer_spel(Board&, Session&, Facts&, int) {}
