#include "counting/rules.h"

Tellingen tel_wij_openen(const Board&, const Facts&) { return {}; }
