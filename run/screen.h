// Clearing the console window before the menu, and the closing wait of a run that ends.
#pragma once

struct Console;

// Clears the screen, but only when the console is the real standard output and that is a
// terminal; writes nothing otherwise (redirected output stays free of control codes).
void clear_screen(const Console& con);

// The closing wait of a run that ends normally: "Enter om programma af te sluiten .... " and a
// wait for Enter, so that a window opened by a double-click stays open until the player has
// read it.
void wait_before_closing(Console& con);
