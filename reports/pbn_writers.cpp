/*
 * Turns page and board events into PBN games: the session file is opened and closed around each
 * page's boards, while the selection writer adds just the boards whose result has to_selection
 * set.
 */
#include "reports/pbn_writers.h"

#include "counting/board_count.h"
#include "reports/pbn_writer.h"

void SessionPbnWriter::begin_page(const PageContext& page) {
  open_replacing(file_, storage_, page.session_file);
}

void SessionPbnWriter::board_counted(const PageContext& page, const CountedBoard& counted) {
  write_pbn_game(game_, file_.out(), false, counted.board, page.session, counted.index);
}

void SessionPbnWriter::end_page(const PageContext&, const Tallies&, int) {
  file_.close();
}

void SelectionPbnWriter::board_counted(const PageContext& page, const CountedBoard& counted) {
  if (counted.result.to_selection)
    write_pbn_game(game_, file().out(), true, counted.board, page.session, counted.index);
}
