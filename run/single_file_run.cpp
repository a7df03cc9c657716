#include "run/single_file_run.h"

#include "base/listing.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/ledger.h"
#include "run/page_loop.h"
#include "run/program.h"

void single_file_run(Program& prog) {
  RunState& run = prog.run;
  std::ostream& con = *run.con.out;
  // The page by its name as the folder lists it (on Windows a name typed in another case
  // finds it), so that the ledger and every message hold that name.
  prog.page.page_file = name_in_folder(prog.choice.page_file);
  // The ledger first: one that cannot be read or written stops before anything is changed.
  read_ledger(prog.ledger, *prog.files);
  process_page_file(prog);
  if (prog.session.pass_over) {
    // A page passed over has no session files to name.
    con << "\n\nBestand " << prog.page.page_file
        << " niet geconverteerd: geen pagina met een persoonlijk resultaat.\n";
    return;
  }
  con << strprintf("\n\nBestand geconverteerd - %d spellen.\n", run.total_boards);
  bool unfinished_said = false;
  for (const PartnershipCommit& p : prog.page.commits) {
    const char* page = prog.page.page_file.c_str();
    if (p.outcome == PageOutcome::as_counted) {
      con << "Bestand " << prog.page.page_file << " is al eerder geteld voor " << p.owner_name
          << " - " << p.partner_name << "; de partnertelling is niet nog eens opgehoogd.\n";
    } else if (p.outcome == PageOutcome::replaced) {
      con << strprintf(
          "Bestand %s vervangt de eerder getelde versie van deze sessie voor %s - %s.\n", page,
          p.owner_name.c_str(), p.partner_name.c_str());
    } else if (p.outcome == PageOutcome::unfinished_batch && !unfinished_said) {
      unfinished_said = true;
      con << strprintf(
          "Bestand %s is niet geteld: de partnertellingen zijn van een batch die niet is "
          "afgemaakt. Start eerst een batch (B), die ze opnieuw opbouwt.\n",
          page);
    }
  }
  con << "\nIn de folder output: \n";
  con << "- Bestand " << with_extension(prog.page.session_file, "pbn")
      << " met spellen in PBN formaat.\n";
  con << "- Bestand " << with_extension(prog.page.session_file, "txt")
      << " met een overzicht frequentie en scores van bijzonderheden.\n\n\n";
}
