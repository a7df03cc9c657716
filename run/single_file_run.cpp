#include "run/single_file_run.h"

#include "base/paths.h"
#include "base/strings.h"
#include "run/page_loop.h"
#include "run/program.h"

void single_file_run(Program& prog) {
  RunState& run = prog.run;
  std::ostream& con = *run.con.out;
  prog.page.page_file = prog.choice.page_file;
  process_page_file(prog);
  if (prog.session.pass_over) {
    // A page passed over has no session files to name.
    con << "\n\nBestand " << prog.page.page_file
        << " niet geconverteerd: geen pagina met een persoonlijk resultaat.\n";
    return;
  }
  con << strprintf("\n\nBestand geconverteerd - %d spellen.\n", run.total_boards);
  for (const PartnershipTallies& p : prog.tallies.page.list)
    if (p.already_counted)
      con << "Bestand " << prog.page.page_file << " is al eerder geteld voor " << p.owner_name
          << " - " << p.partner_name << "; de partnertelling is niet nog eens opgehoogd.\n";
  con << "\nIn de folder output: \n";
  con << "- Bestand " << with_extension(prog.page.session_file, "pbn")
      << " met spellen in PBN formaat.\n";
  con << "- Bestand " << with_extension(prog.page.session_file, "txt")
      << " met een overzicht frequentie en scores van bijzonderheden.\n\n\n";
}
