#include "run/board_step.h"

#include "counting/analysis.h"
#include "counting/facts.h"
#include "counting/ledger.h"
#include "counting/partnership_file.h"
#include "counting/rules.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/trace.h"
#include "run/run_state.h"

void s0420_spel_tellingen(RunState& run, Session& sessie, Board& spel, Facts& f,
                          const Catalogue& cat, Tallies& tal) {
  // The partner of a page is known from its first board on. Taking the name before the
  // partnership load keeps the first board in the same partnership file as the others when
  // the owner's name is not in the diagram (a name with blanks, or in another case).
  if (run.spelnummer == 1) sessie.naam_2 = spel.naam[spel.speler_2];
  partnership_laden(sessie, tal, run.print_pbn);
  if (sessie.totaal_telling) voeg_spel_toe(tal.pagina.digest, spel);  // as the page has it
  analyseer_spel(spel, sessie, f, run.spelnummer);
  std::ostream& con = *run.con.out;
  if (run.test) s0010_TestPrint(con, run.file_out, sessie, spel, f);

  CountContext ctx{sessie, spel, cat, tal, run.details, run.print_pbn};
  const Tellingen tellingen = alle_tellingen(spel, f);
  for (const Telling& t : tellingen) {
    if (run.test) trace_situatie_begin(con, t.index);
    f_add_stat(ctx, t.index, t.type);
    if (run.test) trace_situatie_eind(con, tal, t.index);
  }
  if (sessie.totaal_telling) run.html.spel(sessie, spel, tellingen, tal.file_stat());

  if (run.test) trace_pauze(run.con);
}
