// The boards of a page, one after the other in page order: each board starts at its marker
// line, which holds "Spel " and the page's link "up <#begin>", and is parsed into the board
// record; the partner's name of the page follows the boards.
#pragma once

#include <ostream>

#include "page/line_table.h"

struct Board;
struct Session;

class PageBoards {
 public:
  // The boards of the page in `lines`, whose header (lines.current on its last line) has set
  // `session`. Every board is parsed on `session`'s scoring form and names, and updates
  // session.partner_name; `console` receives the echo of lower-case "spel" lines.
  PageBoards(LineTable& lines, Session& session, std::ostream& console)
      : lines_(lines), session_(session), console_(console) {}

  // Parses the next board into `board` and returns true, or returns false when the page holds
  // no further marker line. Stops through fatal with the layout codes of the board parser.
  bool next(Board& board);

  // The boards read so far: 1 after the page's first board.
  int count() const { return count_; }

 private:
  LineTable& lines_;
  Session& session_;
  std::ostream& console_;
  int count_ = 0;
};

// Whether `line` is a board's marker line.
bool is_board_marker(std::string_view line);

// The partner's name after `board`, the `index`th board of its page (from 1): on the first
// board the name at the partner's seat, so that a page whose owner's name is not in the
// diagram (a name with blanks, or in another case) keeps its boards in one partnership; on
// every later board the name opposite a seat whose name equals the owner's name exactly
// (later seats win), else `partner_name` as it was.
std::string partner_after(const Board& board, int index, const std::string& owner_name,
                          const std::string& partner_name);
