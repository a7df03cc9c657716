// Clearing the console window before the menu.
#pragma once

struct Console;

// Clears the screen, but only when the console is the real standard output and that is a
// terminal; writes nothing otherwise (redirected output stays free of control codes).
void clear_screen(const Console& con);
