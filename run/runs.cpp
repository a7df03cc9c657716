/*
 * Drives a run from start-up to exit status: set-up, menu, the chosen run, closing of the output
 * files and the last wait. The steps share RunState, which tells a batch from a single page and
 * carries the file names and streams. A FatalError from any of them lands in one catch, which
 * writes the report and returns -1.
 */
#include "run/runs.h"

#include <iostream>

#include "counting/catalogue.h"
#include "run/fatal.h"
#include "run/output_file.h"
#include "run/programma.h"
#include "run/run_modes.h"
#include "run/strings.h"

namespace {

// Every output file still open is closed; one that did not get all its bytes stops with 40.
void sluit_uitvoerbestanden(RunState& run) {
  run.fl = run.fc = run.fsel = nullptr;
  sluit_uitvoer(run.fh);
  sluit_uitvoer(run.fl_file);
  sluit_uitvoer(run.fc_file);
  sluit_uitvoer(run.fsel_file);
}

}  // namespace

void enkel_bestand_run(Programma& prog) {
  RunState& run = prog.run;
  s0200_sessie(prog);
  if (prog.sessie.skip_bestand) {
    // A page passed over has no session files to name.
    *run.out << "\n\nBestand " << run.file_in
             << " niet geconverteerd: geen pagina met een persoonlijk resultaat.\n";
    return;
  }
  *run.out << strprintf("\n\nBestand geconverteerd - %d spellen.\n", run.totaal_spel);
  *run.out << "\nIn de folder output: \n";
  // The name is changed in place, so each call replaces the ending the one before left:
  // "avond.pbn" first, then "avond.txt".
  zet_extensie(run.file_out, "pbn");
  *run.out << "- Bestand " << run.file_out << " met spellen in PBN formaat.\n";
  zet_extensie(run.file_out, "txt");
  *run.out << "- Bestand " << run.file_out
           << " met een overzicht frequentie en scores van bijzonderheden.\n\n\n";
}

void schrijf_foutrapport(RunState& run, int code) {
  *run.out << strprintf("\nError(%0d)", code);
  // Flushed first, so that on a shared console the text on standard error comes after "Error(N)".
  run.out->flush();
  std::cerr << fatal_tekst(code) << std::flush;
  run.fh.close();
  *run.out << "\n\nEnter om programma af te sluiten.";
  wacht_op_enter(run);
}

int kaartlens_main(Programma& prog) {
  RunState& run = prog.run;
  try {
    s0090_initialiseer(prog.cat, run);
    if (!s0100_input(prog)) return 0;
    s0110_start(prog);
    if (run.batch) {
      batch_run(prog);
    } else {
      enkel_bestand_run(prog);
    }
    // Done inside the try and before the prompt, so that a file that lost bytes ends in the error
    // report and not as a normal end.
    sluit_uitvoerbestanden(run);
    *run.out << "Enter om programma af te sluiten .... ";
    wacht_op_enter(run);
    return 0;
  } catch (const FatalError& fout) {
    schrijf_foutrapport(run, fout.code);
    return -1;  // Linux reports it as 255
  }
}
