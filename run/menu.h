// The menu: shown until a run is chosen.
#pragma once

#include <string>

struct Programma;

// Shows the menu until a run is chosen. Returns true when a run is to start (run.batch and
// run.test set, and for a single-file run run.file_in), or false when the program is to end
// with exit status 0 ("e", a missing file, a page list that cannot be made).
bool s0100_input(Programma& prog);

// The name under which a typed page name can be opened: the name itself when that file
// opens, else the working folder's file whose name equals it case-insensitively (ASCII),
// else "".
std::string zoek_paginabestand(const std::string& naam);
