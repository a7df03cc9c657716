#include "run/program.h"

#include <iostream>

#include "base/fatal.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "run/batch_run.h"
#include "run/menu.h"
#include "run/programma.h"
#include "run/single_file_run.h"

void schrijf_foutrapport(RunState& run, const FatalError& fout) {
  std::ostream& con = *run.con.out;
  con << strprintf("\nError(%0d)", fout.code());
  // On a console both streams show in one window: the lines on standard error stand under
  // "Error(N)".
  con.flush();
  *run.con.err << stop_tekst(fout.stop) << plaatsregel(fout) << std::flush;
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
    *run.con.out << "Enter om programma af te sluiten .... ";
    wacht_op_enter(run.con);
    return 0;
  } catch (const FatalError& fout) {
    schrijf_foutrapport(run, fout);
  } catch (...) {
    // Whatever else went wrong (a library exception, an exhausted memory) ends the run
    // through the same report, under a code of its own.
    schrijf_foutrapport(run, FatalError{Stop::interne_fout});
  }
  return -1;  // Linux reports it as 255
}
