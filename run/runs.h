// The driver: menu, batch-wide files, the page loop, and the whole program.
#pragma once

struct Programma;

// Shows the menu until a run is chosen. Returns 1 when a run is to start (run.batch and
// run.test set), or 0 when the program is to end with exit status 0 ("e", a missing file).
int s0100_input(Programma& prog);

// Batch run only: opens output/details.txt, output/details.csv (with its header line) and
// output/selectie.pbn.
void s0110_start(Programma& prog);

// Processes the page named in run.file_in from start to end.
void s0200_sessie(Programma& prog);

// The whole program from start-up to the last message; returns the exit status (0, or -1
// after an error stop) and turns an error stop into its report.
int kaartlens_main(Programma& prog);
