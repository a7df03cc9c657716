/*
 * Takes one board from its page form into the tallies. Whatever needs the untouched board runs
 * first, then the analysis, whose facts yield the list of situations behind the selection flag,
 * the tallies and the partnership's record.
 */
#include "counting/board_count.h"

#include "counting/analysis.h"
#include "counting/catalogue.h"
#include "counting/dd_analysis.h"
#include "counting/ledger.h"
#include "counting/partnership_file.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"

BoardResult count_board(Board& board, const Session& session, Facts& facts, const Catalogue& cat,
                        Tallies& tallies, const DoubleDummyAnalysis* dd) {
  BoardResult result;
  // This and the digest below must precede analyse_board, which empties the declarer and contract
  // of a board whose outcome is not played.
  if (dd) result.dd = dd->figures(board);  // the board as the page has it
  if (session.partnership_counting) {
    result.partnership = load_partnership(session, tallies);
    add_board_to_digest(tallies.page.digest, board);
  }
  analyse_board(board, facts);
  result.facts = facts;
  result.counted = all_counted(board, facts);
  result.score = board.score_value;
  for (const Counted& c : result.counted)
    if (cat.to_selection.at(static_cast<std::size_t>(c.index))) result.to_selection = true;
  add_to_tallies(result, tallies);
  if (result.partnership)
    add_to_record(tallies.page.list.at(*result.partnership).record, session, board, result.counted,
                  result.score);
  return result;
}
