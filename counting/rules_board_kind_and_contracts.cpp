#include "counting/rules.h"

Tellingen tel_soort_spel(const Board&, const Facts&) { return {}; }
Tellingen tel_contracten(const Board&, const Facts&) { return {}; }
