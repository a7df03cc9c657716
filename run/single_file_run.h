// The single-file run: the one page typed at the menu.
#pragma once

struct Programma;

// Converts the page run.file_in and writes the end messages (the closing wait excluded).
void enkel_bestand_run(Programma& prog);
