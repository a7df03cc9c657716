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

void count_board(RunState& run, Session& session, Board& board, Facts& f, const Catalogue& cat,
                 Tallies& tallies) {
  // The partner of a page is known from its first board on. Taking the name before the
  // partnership load keeps the first board in the same partnership file as the others when
  // the owner's name is not in the diagram (a name with blanks, or in another case).
  if (run.board_index == 1) session.partner_name = board.name[board.partner];
  load_partnership(session, tallies, run.print_pbn);
  if (session.partnership_counting)
    add_board_to_digest(tallies.page.digest, board);  // as the page has it
  analyse_board(board, session, f, run.board_index);
  std::ostream& con = *run.con.out;
  if (run.test) trace_board(con, run.session_file, session, board, f);

  CountContext ctx{session, board, cat, tallies, run.details, run.print_pbn};
  const CountedList counted = all_counted(board, f);
  for (const Counted& t : counted) {
    if (run.test) trace_situation_begin(con, t.index);
    add_situation(ctx, t.index, t.type);
    if (run.test) trace_situation_end(con, tallies, t.index);
  }
  if (session.partnership_counting)
    run.html.board(session, board, counted, tallies.partnership_path());

  if (run.test) trace_pause(run.con);
}
