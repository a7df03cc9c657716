/*
 * Moves through the page from lines_.current, parsing a board at each marker line and carrying the
 * partner's name forward in the shared session.
 */
#include "page/page_boards.h"

#include <string>
#include <string_view>

#include "base/strings.h"
#include "page/board.h"
#include "page/board_parser.h"
#include "page/session.h"

bool is_board_marker(std::string_view line) {
  return line.find("Spel ") != std::string_view::npos &&
         line.find("up <#begin>") != std::string_view::npos;
}

std::string partner_after(const Board& board, int index, const std::string& owner_name,
                          const std::string& partner_name) {
  if (index == 1) return board.name[board.partner];
  std::string partner = partner_name;
  // There is no break: with the owner's name at both N and E, the result is W's name, not S's.
  for (Seat seat : kSeats)
    if (equal_text(board.name[seat], owner_name)) partner = board.name[after(seat, 2)];
  return partner;
}

bool PageBoards::next(Board& board) {
  while (lines_.current < lines_.line_count() &&
         !is_board_marker(lines_.line[static_cast<std::size_t>(lines_.current)]))
    ++lines_.current;
  if (lines_.current >= lines_.line_count()) return false;
  parse_board(lines_, session_, board, console_);
  // Counted before the name is updated, because partner_after expects 1 for the first board.
  ++count_;
  session_.partner_name = partner_after(board, count_, session_.owner_name, session_.partner_name);
  // The search for the next marker starts after the line the board left lines.current on.
  ++lines_.current;
  return true;
}
