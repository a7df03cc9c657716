#include "run/single_file_run.h"

#include "base/strings.h"
#include "run/page_loop.h"
#include "run/programma.h"

void enkel_bestand_run(Programma& prog) {
  RunState& run = prog.run;
  std::ostream& con = *run.con.out;
  s0200_sessie(prog);
  if (prog.sessie.skip_bestand) {
    // A page passed over has no session files to name.
    con << "\n\nBestand " << run.file_in
        << " niet geconverteerd: geen pagina met een persoonlijk resultaat.\n";
    return;
  }
  con << strprintf("\n\nBestand geconverteerd - %d spellen.\n", run.totaal_spel);
  for (const PartnershipTallies& p : prog.tal.pagina.lijst)
    if (p.al_geteld)
      con << "Bestand " << run.file_in << " is al eerder geteld voor " << p.naam_1 << " - "
          << p.naam_2 << "; de partnertelling is niet nog eens opgehoogd.\n";
  con << "\nIn de folder output: \n";
  zet_extensie(run.file_out, "pbn");
  con << "- Bestand " << run.file_out << " met spellen in PBN formaat.\n";
  zet_extensie(run.file_out, "txt");
  con << "- Bestand " << run.file_out
      << " met een overzicht frequentie en scores van bijzonderheden.\n\n\n";
}
