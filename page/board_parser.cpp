#include "page/board_parser.h"

#include <string>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "page/auction.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/diagram.h"
#include "page/result_and_play.h"
#include "page/session.h"
#include "page/stops.h"

namespace {

// Clears every board field. Texts and lists are cleared in place, so they keep their storage and a
// page's boards reuse it instead of allocating anew.
void new_board(Board& board) {
  board.number = 0;
  board.dealer = Seat::N;
  board.vulnerable.clear();
  board.contract.clear();
  board.result.clear();
  for (std::string& name : board.name) name.clear();
  board.owner = board.partner = board.lho = board.rho = Seat::N;
  for (auto& hand : board.hand)
    for (std::string& suit : hand) suit.clear();
  board.holder = {};
  board.calls.clear();
  board.calls_pbn.clear();
  board.notes = 0;
  board.outcome = Outcome::played;
  board.declarer.reset();
  board.tricks_bid = 0;
  board.tricks_made = 0;
  board.score.clear();
  board.owner_score_text.clear();
  board.score_value = 0;
  board.datum_score.clear();
  board.played.clear();
  board.trick_lines = 0;
}

void sa_becomes_nt(std::string& text) {
  std::size_t sa = text.find("SA");
  if (sa != std::string::npos) text.replace(sa, 2, "NT");
}

// The whole board from its marker line lines.current on.
void read_board(LineTable& lines, const Session& session, Board& board, std::ostream& console) {
  const int marker = lines.current;
  board.vulnerability_line = marker + 1;
  read_diagram(lines, marker, board);

  int auction_end = read_auction(lines, marker + kDiagramLines - 1, board);
  make_pbn_calls(board);
  TextPosition after_score = read_result_and_score(lines, auction_end, session, board, console);
  // A passed-out board has no play; it ends where the score was read, and the page goes on
  // after its score line.
  int last = after_score.line;
  if (board.outcome != Outcome::passed_out)
    last = read_play(lines, after_score, board);
  else if (board.result_line + 2 >= lines.line_count())
    stop_board_cut_short(lines);
  sa_becomes_nt(board.contract);
  lines.current = next_significant_line(lines, last + 1, console);
}

}  // namespace

void parse_board(LineTable& lines, const Session& session, Board& board, std::ostream& console) {
  if (lines.current < 0 || lines.current >= lines.line_count()) fatal(PageStop::board_missing);
  new_board(board);
  try {
    read_board(lines, session, board, console);
  } catch (FatalError& error) {
    // The number comes first on the marker line: every fault of the board comes after it.
    if (!error.location.board) error.location.board = board.number;
    throw;
  }
}
