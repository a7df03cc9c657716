// The menu: shown until a run is chosen.
#pragma once

struct Program;

// Shows the menu until a run is chosen. Returns true when a run is to start (prog.choice set:
// its mode, and the page of a single-file run or the pages of a batch), or false when the
// program is to end with exit status 0 ("e", or the end of input). A typed name that finds no
// page (run/page_name.h) names the nearest pages of the folder and shows the menu again after
// Enter. A page list that cannot be written stops with 40.
bool run_menu(Program& prog);
