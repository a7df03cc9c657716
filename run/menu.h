// The menu: shown until a run is chosen.
#pragma once

#include <string>

struct Program;

// Shows the menu until a run is chosen. Returns true when a run is to start (run.batch and
// run.test set, for a single-file run run.page_file, for a batch run.page_list), or false
// when the program is to end with exit status 0 ("e", a missing file). A page list that
// cannot be written stops with 40.
bool run_menu(Program& prog);

// The name of the page that a typed page name means: the name itself when that file exists,
// else the working folder's file whose name equals it case-insensitively (ASCII), else "".
// A file that exists but cannot be read is found: reading it stops with the reason.
std::string find_page_file(const std::string& name);
