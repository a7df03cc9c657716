#include "run/single_file_run.h"

#include <string>

#include "base/listing.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/ledger.h"
#include "page/session.h"
#include "reports/overview.h"
#include "run/page_loop.h"
#include "run/program.h"

namespace {

// What the commit did with the page's boards for the partnership `p`, as a line or two of the
// closing messages; `boards` is the partnership's "Totaal" after it, `said_unfinished` keeps
// the line of an unfinished batch to one for the page.
std::string counted_text(const PartnershipCommit& p, const std::string& page, Scoring scoring,
                         int boards, int minimum, bool& said_unfinished) {
  const std::string pair = p.owner_name + " - " + p.partner_name;
  std::string text;
  switch (p.outcome) {
    case PageOutcome::counted:
      text = "Geteld voor " + pair + " (" + scoring_word(scoring) +
             "): de partnertelling heeft nu " + boards_text(boards) + ".\n";
      break;
    case PageOutcome::as_counted:
      return "Bestand " + page + " is al eerder geteld voor " + pair +
             "; de partnertelling is niet nog eens opgehoogd.\n";
    case PageOutcome::replaced:
      text = strprintf("Bestand %s vervangt de eerder getelde versie van deze sessie voor %s.\n",
                       page.c_str(), pair.c_str()) +
             "De partnertelling van " + pair + " (" + scoring_word(scoring) + ") heeft nu " +
             boards_text(boards) + ".\n";
      break;
    case PageOutcome::older_save:  // a batch's outcome only
      return "";
    case PageOutcome::unfinished_batch:
      if (said_unfinished) return "";
      said_unfinished = true;
      return strprintf(
          "Bestand %s is niet geteld: de partnertellingen zijn van een batch die niet is "
          "afgemaakt. Start eerst een batch (B), die ze opnieuw opbouwt.\n",
          page.c_str());
  }
  if (boards < minimum)
    text += std::string("Voor overzicht.txt ") + (minimum == 1 ? "is " : "zijn ") +
            boards_text(minimum) + " nodig (parameter 1 in Init_Kaartlens.csv).\n";
  return text;
}

}  // namespace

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
  bool said_unfinished = false;
  // The commits stand in the order of the page's partnerships.
  for (std::size_t i = 0; i < prog.page.commits.size(); ++i) {
    const auto table = prog.tallies.committed.find(prog.tallies.page.list[i].record.partnership);
    const int boards =
        table == prog.tallies.committed.end() ? 0 : static_cast<int>(table->second[0].count);
    con << counted_text(prog.page.commits[i], prog.page.page_file, prog.session.scoring, boards,
                        prog.cat.minimum_partnership, said_unfinished);
  }
  con << "Alleen een batch (B) maakt overzicht.txt en overzicht.html, van alle pagina's.\n";
  con << "\nIn de folder output: \n";
  con << "- Bestand " << with_extension(prog.page.session_file, "pbn")
      << " met spellen in PBN formaat.\n";
  con << "- Bestand " << with_extension(prog.page.session_file, "txt")
      << " met een overzicht frequentie en scores van bijzonderheden.\n\n\n";
}
