#include "page/tricks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "support/board_builder.h"
#include "support/files.h"

namespace {

// North holds the spades, East the hearts, South the diamonds, West the clubs.
Board four_suits(const std::string& contract, Seat declarer, const std::vector<std::string>& play) {
  Board b = test_board::board(
      Seat::S, {"AKQJT98765432...", ".AKQJT98765432..", "..AKQJT98765432.", "...AKQJT98765432"});
  test_board::contract(b, contract, declarer, "=");
  test_board::cards(b, play);
  return b;
}

std::string seats_of(const Trick& t) {
  std::string s;
  for (const PlayedCard& c : t.cards) s += letter(c.seat);
  return s + (t.winner ? std::string(" won by ") + letter(*t.winner) : std::string(" claimed"));
}

}  // namespace

TEST(Tricks, LeaderThenClockwiseAndTheWinnerLeadsNext) {
  const struct {
    const char* what;
    Board board;
    std::vector<std::string> expect;
  } cases[] = {
      // East leads against 3NT by North; with nobody able to follow, the card led wins.
      {"notrump",
       four_suits("3NT", Seat::N, {"S2", "HA", "DA", "CA", "HK", "S3", "DK", "CK"}),
       {"ESWN won by E", "ESWN won by E"}},
      // In hearts a heart wins whatever was led; its seat leads the next trick.
      {"a trump wins",
       four_suits("4H", Seat::W, {"SA", "CA", "HA", "DA", "HK", "SK", "CK", "DK"}),
       {"NESW won by E", "ESWN won by E"}},
      // A claim in the middle of the second trick.
      {"claim",
       four_suits("3NT", Seat::W, {"DA", "CA", "SA", "HA", "SK"}),
       {"NESW won by N", "N claimed"}},
  };
  for (const auto& g : cases) {
    const auto tricks = tricks_in_play_order(g.board);
    ASSERT_TRUE(tricks) << g.what;
    std::vector<std::string> seen;
    for (const Trick& t : *tricks) seen.push_back(seats_of(t));
    EXPECT_EQ(seen, g.expect) << g.what;
  }
}

TEST(Tricks, APlayThePageCannotMeanHasNoOrder) {
  // A card no hand holds, a seat twice in one trick, and a gap before the last card of a claim.
  for (const std::vector<std::string>& play :
       {std::vector<std::string>{"S2", "HA", "DA", "C1"},
        std::vector<std::string>{"S2", "S3", "DA", "CA"},
        std::vector<std::string>{"S2", "HA", "DA", "CA", "HK", "CK"}}) {
    EXPECT_FALSE(tricks_in_play_order(four_suits("3NT", Seat::N, play)));
  }
  Board no_declarer = four_suits("3NT", Seat::N, {"S2"});
  no_declarer.declarer.reset();
  EXPECT_FALSE(tricks_in_play_order(no_declarer));
}

// On every played board of the example pages with 13 tricks on the page, the tricks the
// declaring side wins are the tricks made.
TEST(Tricks, TheExamplePagesWinTheTricksTheyMade) {
  int boards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(source_path("examples"))) {
    LineTable lines;
    Session session;
    std::ostringstream console;
    std::string session_file;
    read_page_from_text(lines, session, read_file(entry.path()));
    parse_header(PageSource{console, "p.txt", true}, lines, session, session_file);
    PageBoards page(lines, session, console);
    Board board;
    while (page.next(board)) {
      if (board.outcome != Outcome::played || board.card_count() != 52) continue;
      const auto tricks = tricks_in_play_order(board);
      ASSERT_TRUE(tricks) << entry.path() << " board " << board.number;
      int won = 0;
      for (const Trick& t : *tricks) won += north_south(*t.winner) == north_south(*board.declarer);
      EXPECT_EQ(won, board.tricks_made) << entry.path() << " board " << board.number;
      ++boards;
    }
  }
  EXPECT_GT(boards, 20);
}
