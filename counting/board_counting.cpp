#include "counting/board_counting.h"

#include "counting/analysis.h"
#include "counting/facts.h"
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
  if (run.spelnummer == 1) sessie.naam_2 = spel.naam[static_cast<size_t>(spel.speler_2)];
  partnership_laden(run, sessie, cat, tal);
  analyseer_spel(spel, sessie, f, run.spelnummer);
  if (run.test) s0010_TestPrint(*run.out, run, sessie, spel, f);

  CountContext ctx{run, sessie, spel, cat, tal};
  for (const Telling& t : alle_tellingen(spel, f)) f_add_stat(ctx, t.index, t.type);

  partnership_opslaan(sessie, tal);
  if (run.test) trace_pauze(run);
}
