// Console helpers of the driver.
#pragma once

struct RunState;

// Clears the screen, but only when the console stream is the real standard output and that
// is a terminal; writes nothing otherwise (redirected output stays free of control codes).
void wis_scherm(RunState& run);
