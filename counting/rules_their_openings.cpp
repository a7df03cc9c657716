#include "counting/rules.h"

Tellingen tel_zij_openen(const Board&, const Facts&) { return {}; }
