/*
 * Writes boards with write_pbn_game into a string stream and compares the text exactly. Most tests
 * start from example(), change the few fields they are about, and look at the whole game or at the
 * piece part_between() cuts out. write() also sends each game through the PBN checker, so a
 * changed board must still give a well-formed game. Boards that make the writer stop go through
 * stop() instead, which keeps the unfinished text.
 */
#include "reports/pbn_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/notation.h"
#include "page/session.h"
#include "support/board_builder.h"
#include "support/example_game.h"
#include "support/pbn_check.h"
#include "support/pbn_game.h"
#include "support/stop.h"

namespace {

// Splits on white space, so extra blanks give no empty entries and an empty text gives an empty
// list. bid(b, "") therefore means a board without calls.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Deals the hands N, E, S, W given as "spades.hearts.diamonds.clubs" each.
void part(Board& b, const std::string& hands) {
  // Clears the owners of an earlier deal first; otherwise a card missing from the new deal would
  // keep its old holder.
  b.holder.fill(std::nullopt);
  const std::vector<std::string> h = words(hands);
  for (Seat seat : kSeats) {
    // The seat's numeric value picks the word, so `hands` needs four words, in the order of Seat.
    std::istringstream in(h[static_cast<size_t>(seat)]);
    for (int suit = 0; suit < 4; ++suit) {
      std::string holding;
      // An empty piece between dots is a void. For a hand ending in a dot, such as
      // "AKQT982.KQ2.AKQ.", the fourth getline finds nothing to read and the holding stays empty,
      // which is the void in clubs.
      std::getline(in, holding, '.');
      b.hand[seat][suit] = holding;
      // Hand and holder describe the same deal and must agree: the hand holds the text per suit,
      // the holder gives the seat for a card, at 13 places per suit.
      for (char c : holding) b.holder[static_cast<size_t>(suit * 13 + rank_index(c))] = seat;
    }
  }
}

void bid(Board& b, const std::string& calls) {
  b.calls_pbn = words(calls);
}

// Cards are given in playing order. The number of tricks is passed separately because the last one
// may be incomplete: ten cards can stand for three tricks.
void play(Board& b, const std::string& cards, int tricks) {
  b.played = words(cards);
  b.trick_lines = tricks;
}

// Board 1 of a pairs page (pairs_session): 4H by South made, the owner Zuid at South; trick 2 is
// written on the page in playing order (South led), not in column order.
Board example() {
  Board b;
  b.number = 1;
  b.dealer = Seat::N;
  b.vulnerable = "Niemand";
  b.contract = "4H";
  b.result = "=";
  b.name = {"Noord", "Oost", "Zuid", "West"};
  test_board::set_roles(b, Seat::S);
  part(b, "AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32");
  bid(b, "1S pass 2H pass 3H pass 4H pass pass pass");
  b.declarer = Seat::S;
  b.tricks_bid = 10;
  b.tricks_made = 10;
  b.score = "420";
  b.owner_score_text = "56.25%";
  b.score_value = 56.25f;
  play(b, "CQ C4 C7 CA HA H3 H4 H2", 2);
  return b;
}

Session pairs_session() {
  Session s;
  s.owner_name = "Zuid";
  s.partner_name = "Noord";
  s.scoring = Scoring::pairs;
  s.kind = PageKind::tournament;
  s.event = "Zomerdrive";
  s.year = "2020";
  s.month = "11";
  s.day = "05";
  return s;
}

Session butler_session() {
  Session s = pairs_session();
  s.owner_name = "Oost";
  s.partner_name = "West";
  s.scoring = Scoring::butler;
  return s;
}

// Writes one game and checks that it reads back as well-formed PBN.
std::string write(const Board& b, const Session& s, bool selection = false, int board_index = 1) {
  std::ostringstream out;
  write_pbn_game(out, selection, b, s, board_index);
  // This expectation does not end the test, so the text is still returned and the caller's own
  // comparison runs as well.
  EXPECT_EQ(pbn_problems(out.str()), std::vector<std::string>{}) << out.str();
  return out.str();
}

// The stop code, and in `written` what was written before it.
int stop(const Board& b, const Session& s, std::string& written) {
  std::ostringstream out;
  // The stream lives outside the lambda, so what was written before the stop can still be read
  // afterwards.
  const int code = stop_code([&] { write_pbn_game(out, false, b, s, 1); });
  written = out.str();
  return code;
}

// The text between `of` and `to` (both excluded), or up to the end when `to` is "".
std::string part_between(const std::string& text, const std::string& of, const std::string& to) {
  const size_t begin = text.find(of);
  // A missing start gives a marker text instead of an empty one, so a comparison with an empty
  // expectation cannot pass by accident.
  if (begin == std::string::npos) return "<" + of + " missing>";
  // The search for the end starts behind `of`. If `to` does not occur, the rest of the text is
  // returned, just as for an empty `to`.
  const size_t end = to.empty() ? std::string::npos : text.find(to, begin + of.size());
  return text.substr(begin + of.size(),
                     end == std::string::npos ? std::string::npos : end - begin - of.size());
}

}  // namespace

TEST(PbnWriter, ExampleGameInEachFileForm) {
  // In a session file the heading depends on the board index and comes with index 1 only. In a
  // selection each game carries its own Event tag, whatever the index, with the date put together
  // as day-month-year.
  struct Case {
    bool selection;
    int board_index;
    std::string heading;
  } cases[] = {
      {false, 1, kHeader},
      {false, 2, ""},  // later boards of the session file start at the Board tag
      {true, 1, "[Event \"Zomerdrive - 05-11-2020\"]\n"},
      {true, 7, "[Event \"Zomerdrive - 05-11-2020\"]\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(write(example(), pairs_session(), c.selection, c.board_index),
              c.heading + kExampleRest)
        << c.selection << " " << c.board_index;
}

TEST(PbnWriter, SessionFileOfTwoBoards) {
  Board second = example();
  second.number = 2;
  // Both games go into one stream, which write() cannot do because it starts a new one for each
  // game. The heading must appear once, and the second game follows directly on the first.
  std::ostringstream out;
  write_pbn_game(out, false, example(), pairs_session(), 1);
  write_pbn_game(out, false, second, pairs_session(), 2);
  EXPECT_EQ(out.str(),
            kHeader + kExampleRest + replace(kExampleRest, "[Board \"1\"]", "[Board \"2\"]"));
  EXPECT_EQ(pbn_problems(out.str()), std::vector<std::string>{});
}

TEST(PbnWriter, ButlerGameWithOwnerAtEast) {
  Board b = example();
  // The roles on the board and the names in the session have to move together: the owner now sits
  // East and the session names that pair.
  test_board::set_roles(b, Seat::E);
  b.owner_score_text = "-3 IMP";
  b.datum_score = "1.50";
  EXPECT_EQ(write(b, butler_session()), kHeader + example_rest_butler());
}

TEST(PbnWriter, PassedOutBoardDealerEast) {
  Board b = example();
  b.number = 2;
  b.dealer = Seat::E;
  b.vulnerable = "NZ";
  b.contract = "";
  b.result = "";
  b.outcome = Outcome::passed_out;
  b.declarer.reset();
  b.tricks_bid = b.tricks_made = 0;
  b.score = "";
  b.owner_score_text = "50.00%";
  bid(b, "pass pass pass pass");
  play(b, "", 7);  // the trick count of an earlier board is not read
  // Index 2 leaves out the heading. Without a declarer the tag holds one blank, and neither a
  // Result tag nor a Play section is written. The line break after the third call leaves the
  // fourth pass on a line of its own.
  EXPECT_EQ(write(b, pairs_session(), 0, 2),
            "[Board \"2\"]\n"
            "[North \"Noord\"]\n"
            "[East \"Oost\"]\n"
            "[South \"Zuid\"]\n"
            "[West \"West\"]\n"
            "[Dealer \"E\"]\n"
            "[Vulnerable \"NS\"]\n"
            "[Deal \"N:AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32\"]\n"
            "[Scoring \"MP\"]\n"
            "[Declarer \" \"]\n"
            "[Contract \"\"]\n"
            "{Score NZ = 50.00%}\n"
            "[Score \"\"]\n"
            "[Auction \"E\"]\n"
            "pass pass pass\n"
            "pass \n"
            "\n");
}

TEST(PbnWriter, BoardsWithoutPlayEndAfterTheAuction) {
  // Not played and artificial score: Result 0, and the tricks read from the page are not
  // written; without calls the Auction tag is followed by two empty lines.
  for (Outcome outcome : {Outcome::not_played, Outcome::artificial}) {
    Board b = example();
    b.outcome = outcome;
    b.vulnerable = "Allen";
    b.contract = "";
    b.declarer.reset();
    b.tricks_made = 0;
    b.score = "";
    b.owner_score_text = "60.00%";
    bid(b, "");
    EXPECT_EQ(part_between(write(b, pairs_session()), "[Vulnerable ", "[Deal"), "\"All\"]\n");
    // Cuts up to the end of the output, so a Play section written after the auction would show up
    // here; example() still has its two tricks on the board.
    EXPECT_EQ(part_between(write(b, pairs_session()), "[Declarer ", ""),
              "\" \"]\n"
              "[Contract \"\"]\n"
              "[Result \"0\"]\n"
              "{Score NZ = 60.00%}\n"
              "[Score \"\"]\n"
              "[Auction \"N\"]\n"
              "\n"
              "\n");
  }
}

TEST(PbnWriter, AuctionLineBreaksAfterThirdSeventhEleventhCall) {
  // The first line holds three calls and later lines four. A break takes the place of the blank
  // after a call, but the last call keeps its blank: three calls give "1C pass pass \n", while
  // with a fourth call the third is followed by the line break directly.
  struct Case {
    std::string calls, lines;
  } cases[] = {
      {"pass", "pass \n"},
      {"1C pass pass", "1C pass pass \n"},
      {"1C pass pass pass", "1C pass pass\npass \n"},
      {"1C=1= X 1H pass 1S pass 2C", "1C=1= X 1H\npass 1S pass 2C \n"},
      {"1C X 1H pass 1S pass 2C pass", "1C X 1H\npass 1S pass 2C\npass \n"},
      {"1C 1D 1H 1S 1NT 2C 2D 2H 2S 2NT 3C", "1C 1D 1H\n1S 1NT 2C 2D\n2H 2S 2NT 3C \n"},
  };
  for (const Case& c : cases) {
    Board b = example();
    bid(b, c.calls);
    EXPECT_EQ(part_between(write(b, pairs_session()), "[Auction \"N\"]\n", "[Play"), c.lines)
        << c.calls;
  }
}

TEST(PbnWriter, ScoreCommentFollowsTheOwnersSeat) {
  // The owner's name from the page header need not stand in the diagram (blanks, case).
  struct Case {
    Seat owner;
    std::string owner_name, line;
  } cases[] = {
      {Seat::N, "Noord", "{Score NZ = 56.25%}\n"},       {Seat::S, "Zuid", "{Score NZ = 56.25%}\n"},
      {Seat::E, "Oost", "{Score OW = 56.25%}\n"},        {Seat::W, "West", "{Score OW = 56.25%}\n"},
      {Seat::S, "Jan de Zuid", "{Score NZ = 56.25%}\n"}, {Seat::W, "west", "{Score OW = 56.25%}\n"},
      {Seat::E, "Zuid", "{Score OW = 56.25%}\n"},
  };
  for (const Case& c : cases) {
    Board b = example();
    b.owner = c.owner;
    Session s = pairs_session();
    s.owner_name = c.owner_name;
    EXPECT_EQ(part_between(write(b, s), "[Result \"10\"]\n", "[Score "), c.line) << c.owner_name;
  }
}

TEST(PbnWriter, ContractWritesDoublingMarksInUpperCase) {
  struct Case {
    std::string contract, tag;
  } cases[] = {
      {"4Hx", "[Contract \"4HX\"]\n"},
      {"3NTxx", "[Contract \"3NTXX\"]\n"},
      {"2SX", "[Contract \"2SX\"]\n"},
      {"1NT", "[Contract \"1NT\"]\n"},
  };
  for (const Case& c : cases) {
    Board b = example();
    b.contract = c.contract;
    EXPECT_EQ(part_between(write(b, pairs_session()), "[Declarer \"S\"]\n", "[Result"), c.tag);
  }
}

TEST(PbnWriter, PlayColumnsStartWithTheOpeningLeader) {
  // The same two tricks, on the page in playing order, for each declarer.
  struct Case {
    Seat declarer;
    std::string play;
  } cases[] = {
      {Seat::S, "[Play \"W\"]\nCQ C4 C7 CA  \nH3 H4 H2 HA  \n"},
      {Seat::W, "[Play \"N\"]\nC4 C7 CA CQ  \nH4 H2 HA H3  \n"},
      {Seat::N, "[Play \"E\"]\nC7 CA CQ C4  \nH2 HA H3 H4  \n"},
      {Seat::E, "[Play \"S\"]\nCA CQ C4 C7  \nHA H3 H4 H2  \n"},
  };
  for (const Case& c : cases) {
    Board b = example();
    b.declarer = c.declarer;
    EXPECT_EQ(part_between(write(b, pairs_session()),
                           "[Auction \"N\"]\n1S pass 2H\n"
                           "pass 3H pass 4H\npass pass pass \n",
                           ""),
              c.play + "\n\n")
        << letter(c.declarer);
  }
}

TEST(PbnWriter, ClaimedLastTrickLeavesMissingCardsAsHyphens) {
  Board b = example();
  // Ten cards over three tricks leave two for the last one, held by West and North. East and South
  // get a hyphen, padded to the width of a card so that the columns stay aligned.
  play(b, "CQ C4 C7 CA HA H3 H4 H2 S3 SK", 3);
  EXPECT_EQ(part_between(write(b, pairs_session()), "[Play \"W\"]\n", ""),
            "CQ C4 C7 CA  \n"
            "H3 H4 H2 HA  \n"
            "S3 SK  -  -  \n"
            "\n\n");
}

TEST(PbnWriter, VoidLeavesNothingBetweenTheDots) {
  Board b = example();
  // North and East have exchanged four spades for four clubs, so each hand still has 13 cards and
  // the deal passes the check in write(). One void stands at the start of a hand, the other at its
  // end.
  part(b, ".J94.T87.T987654 AKQT982.KQ2.AKQ. J76.A8765.432.AK 543.T3.J965.QJ32");
  play(b, "CQ C4 S2 CA", 1);
  const std::string out = write(b, pairs_session());
  EXPECT_EQ(part_between(out, "[Deal \"", "\"]"),
            "N:.J94.T87.T987654 AKQT982.KQ2.AKQ. J76.A8765.432.AK 543.T3.J965.QJ32");
  EXPECT_EQ(part_between(out, "[Play \"W\"]\n", ""), "CQ C4 S2 CA  \n\n\n");
}

TEST(PbnWriter, StopsLeaveThePartialTagLine) {
  // Cuts the expected game just before the value that cannot be written, so the text ends inside
  // an opened tag.
  const std::string tot_vulnerable = kExampleRest.substr(0, kExampleRest.find("-\"]\n[Deal"));
  const std::string tot_play = kExampleRest.substr(0, kExampleRest.find("W\"]\nCQ"));
  struct Case {
    const char* name;
    void (*damage)(Board&);
    int code;
    std::string out;
  } cases[] = {
      {"vulnerability", [](Board& b) { b.vulnerable = "niemand"; }, 31, kHeader + tot_vulnerable},
      {"declarer", [](Board& b) { b.declarer.reset(); }, 32,
       kHeader + replace(tot_play, "[Declarer \"S\"]", "[Declarer \" \"]")},
      {"suit of a played card", [](Board& b) { b.played[2] = "R7"; }, 1,
       kHeader + tot_play + "W\"]\nCQ C4 "},
  };
  for (const Case& c : cases) {
    Board b = example();
    c.damage(b);
    std::string out;
    EXPECT_EQ(stop(b, pairs_session(), out), c.code) << c.name;
    EXPECT_EQ(out, c.out) << c.name;
  }
}

TEST(PbnWriter, CardOfNoRankIsHeldByNoSeat) {
  // A ten written "10" on the page gives the card "1"; it must not index past the deal.
  Board b = example();
  // C1 belongs to nobody, so North's column gets a hyphen although four cards were read, and the
  // other three cards keep their places.
  play(b, "CQ C1 C7 CA", 1);
  EXPECT_EQ(part_between(write(b, pairs_session()), "[Play \"W\"]\n", ""), "CQ  - C7 CA  \n\n\n");
}
