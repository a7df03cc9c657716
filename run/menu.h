// The menu: shown until a run is chosen.
#pragma once

#include <string>

struct Program;

// Shows the menu until a run is chosen. Returns true when a run is to start (prog.choice set:
// its mode, and the page of a single-file run or the pages of a batch), or false
// when the program is to end with exit status 0 ("e", or a missing file, whose message waits
// for Enter). A page list that cannot be written stops with 40.
bool run_menu(Program& prog);

// The name of the page that a typed page name means: the name itself when that file exists,
// else the working folder's file whose name equals it case-insensitively (ASCII), else "".
// A file that exists but cannot be read is found: reading it stops with the reason.
std::string find_page_file(const std::string& name);
