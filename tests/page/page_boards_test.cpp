#include "page/page_boards.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/header.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "support/files.h"

namespace {

// The numbers and partners of every board of `page`, in the order PageBoards gives them.
std::vector<std::string> boards_of(const std::string& page) {
  LineTable lines;
  Session session;
  std::ostringstream console;
  std::string session_file;
  read_page_from_text(lines, session, page);
  parse_header(PageSource{console, "p.txt", true}, lines, session, session_file);
  PageBoards boards(lines, session, console);
  Board board;
  std::vector<std::string> seen;
  while (boards.next(board))
    seen.push_back(std::to_string(boards.count()) + ": board " + std::to_string(board.number) +
                   " with " + session.partner_name);
  EXPECT_FALSE(boards.next(board)) << "the page stays at its end";
  return seen;
}

}  // namespace

TEST(PageBoards, EveryMarkerLineInPageOrderAndThePartnerAfterEach) {
  const std::string page = fixture("toernooi_paren.txt");
  EXPECT_EQ(boards_of(page),
            (std::vector<std::string>{"1: board 1 with piet", "2: board 2 with piet"}));

  // Without the significant line that follows the first board, the second board's marker line
  // follows the first board at once and is passed over, as the boards of a page are read.
  std::string joined = page;
  const std::size_t second = joined.find("Spel 2 (");
  const std::size_t end_of_first = joined.rfind("\n\n", second);
  joined.erase(end_of_first + 2, second - end_of_first - 2);
  EXPECT_EQ(boards_of(joined), (std::vector<std::string>{"1: board 1 with piet"}));
}

TEST(PageBoards, MarkerLines) {
  EXPECT_TRUE(is_board_marker("Spel 12 (N/Niemand) Terug naar boven up <#begin>"));
  EXPECT_FALSE(is_board_marker("Spel 12 (N/Niemand)"));
  EXPECT_FALSE(is_board_marker("up <#begin>"));
}
