#include "counting/rules.h"

Tellingen tel_zij_bieden(const Board&, const Facts&) { return {}; }
Tellingen tel_wij_bieden(const Board&, const Facts&) { return {}; }
