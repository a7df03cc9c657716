#include "run/program.h"

#include <iostream>

#include "base/fatal.h"
#include "base/output_file.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "run/batch_run.h"
#include "run/menu.h"
#include "run/programma.h"
#include "run/single_file_run.h"

namespace {

// Every output file still open is closed; one that did not get all its bytes stops with 40.
void sluit_uitvoerbestanden(RunState& run) {
  run.details.txt = run.details.csv = run.fsel = nullptr;
  sluit_uitvoer(run.fh);
  sluit_uitvoer(run.fl_file);
  sluit_uitvoer(run.fc_file);
  sluit_uitvoer(run.fsel_file);
}

}  // namespace

void schrijf_foutrapport(RunState& run, Stop stop) {
  std::ostream& con = *run.con.out;
  con << strprintf("\nError(%0d)", stop_nummer(stop));
  con.flush();
  std::cerr << stop_tekst(stop) << std::flush;
  run.fh.close();
  con << "\n\nEnter om programma af te sluiten.";
  // A console that cannot be read ends the wait, as the end of its input does: the report
  // must end the program whatever stopped it.
  try {
    wacht_op_enter(run.con);
  } catch (...) {
  }
}

int kaartlens_main(Programma& prog) {
  RunState& run = prog.run;
  try {
    s0090_initialiseer(prog.cat, run.con);
    if (!s0100_input(prog)) return 0;
    s0110_start(prog);
    if (run.batch) {
      batch_run(prog);
    } else {
      enkel_bestand_run(prog);
    }
    sluit_uitvoerbestanden(run);
    *run.con.out << "Enter om programma af te sluiten .... ";
    wacht_op_enter(run.con);
    return 0;
  } catch (const FatalError& fout) {
    schrijf_foutrapport(run, fout.stop);
  } catch (...) {
    // Whatever else went wrong (a library exception, an exhausted memory) ends the run
    // through the same report, under a code of its own.
    schrijf_foutrapport(run, Stop::interne_fout);
  }
  return -1;  // Linux reports it as 255
}
