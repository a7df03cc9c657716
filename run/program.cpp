#include "run/program.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/fatal.h"
#include "base/folder_lock.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/ledger.h"
#include "run/batch_run.h"
#include "run/menu.h"
#include "run/programma.h"
#include "run/single_file_run.h"

namespace {

// The ledger, open in append mode since the first page it recorded, is closed; one that did
// not get all its bytes stops with 40.
void sluit_grootboek(Programma& prog) {
  sluit_uitvoer(prog.grootboek.bestand, grootboek_pad());
}

// One program per working folder, before anything in it is read or made: the lock lives in
// data (made first), under a name that no partnership file or page can have.
void neem_mapslot(Mapslot& slot, RunState& run) {
  std::error_code genegeerd;
  std::filesystem::create_directory(pad_van("data"), genegeerd);
  // A folder where no lock file can be made runs without one, and then meets its own
  // write errors where it writes.
  if (slot.neem(join_path("data", "kaartlens.lock")) != Mapslot::Uitkomst::bezet) return;
  *run.con.out << "Kaartlens is al bezig in deze map; wacht tot het andere venster klaar is.\n";
  fatal(Stop::al_bezig);
}

// The test hook's board number from the environment; 0 (never) when unset or not a number.
int lees_test_stop() {
  const char* waarde = std::getenv("KAARTLENS_TEST_STOP_NA_SPEL");
  return waarde ? tekst_naar_int(waarde) : 0;
}

}  // namespace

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
  run.test_stop_na_spel = lees_test_stop();
  Mapslot slot;              // held until the program returns
  bool map_van_ons = false;  // no other program runs in this folder
  FatalError stop{Stop::interne_fout};
  try {
    neem_mapslot(slot, run);
    map_van_ons = true;
    s0090_initialiseer(prog.cat, run.con);
    if (!s0100_input(prog)) return 0;
    s0110_start(prog);
    if (run.batch) {
      batch_run(prog);
    } else {
      enkel_bestand_run(prog);
    }
    sluit_grootboek(prog);
    *run.con.out << "Enter om programma af te sluiten .... ";
    wacht_op_enter(run.con);
    return 0;
  } catch (const FatalError& fout) {
    stop = fout;
  } catch (...) {
    // Whatever else went wrong (a library exception, an exhausted memory) ends the run
    // through the same report, under a code of its own.
  }
  // A batch that stopped leaves no temporary files of its partnership files behind.
  if (map_van_ons) verwijder_tijdelijke_bestanden("data");
  schrijf_foutrapport(run, stop);
  return -1;  // Linux reports it as 255
}
