/*
 * Compares the trace output with literal Dutch text, so a changed space, column or line break
 * fails a test. The board tests start from one hand-made board, change only the fields under test,
 * run trace_board into a string and compare either the whole text or chosen lines by index. The
 * facts are set by hand instead of being derived from the board, so a test that changes the board
 * must change the matching facts too. The situation and pause tests build their own tallies and
 * streams.
 */
#include "reports/trace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/console.h"
#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"
#include "support/board_builder.h"

using namespace std::string_literals;

namespace {

// Owner South, partner North, West dealer; we play 4H after a five-call auction.
struct TraceBoard {
  std::string session_file;
  Session session;
  Board board;
  // Filled in by the constructor and not recomputed: clearing board.calls, for instance, leaves
  // the opener and the opening as they were.
  Facts f;

  TraceBoard() {
    session_file = "output/Zomerdrive20240611_Jan.pbn";
    session.owner_name = "Jan";
    session.partner_name = "Piet";
    session.scoring = Scoring::pairs;
    board.number = 7;
    // With South as owner the trace names S speler_1, N speler_2, E rho and W lho. The expected
    // texts rest on this call, which the tests do not repeat when they move the dealer or
    // declarer.
    test_board::set_roles(board, Seat::S);
    board.dealer = Seat::W;
    board.calls = {"pas", "1H", "pas", "4H", "pas"};
    board.declarer = Seat::S;
    board.contract = "4H";
    board.tricks_bid = 10;
    board.tricks_made = 11;
    board.result = "+1";
    board.score = "450";
    board.score_value = 62.5f;
    // The trace shows SK as the lead (uitkomst), so the second entry counts there and not CA, the
    // first.
    board.played = {"CA", "SK", "S2", "S5"};
    // In the order North, East, South, West: the expected text gives S 14, N 11, E 6 and W 9.
    f.hcp = {11, 6, 14, 9};
    f.vulnerability = Vulnerability::we;
    f.opener = Seat::S;
    f.opening = "1H";
    f.strain = 'H';
  }

  std::string trace() const {
    std::ostringstream con;
    trace_board(con, session_file, session, board, f);
    return con.str();
  }
};

// getline drops the newlines, and a final newline adds no empty entry. The trace begins with a
// newline, so r[0] is empty and the file_out line is r[1].
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> r;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) r.push_back(line);
  return r;
}

// Brings a description to the 41 characters of its column; a longer one would be cut to that
// width.
std::string padded(std::string s) {
  s.resize(41, ' ');
  return s;
}

const std::string kHeadings =
    "                                                    aantal\n"
    "   nr omschrijving                              sessie     totaal\n";

}  // namespace

TEST(TraceBoard, PlayedBoardWithFiveCalls) {
  TraceBoard b;
  EXPECT_EQ(b.trace(),
            "\n"
            "file_out=output/Zomerdrive20240611_Jan.pbn, board=7, Jan - Piet - paren\n"
            "rondpas=0, stilzit=0, arbitrage=0\n"
            "speler_1=S (14 hcp), speler_2=N (11 hcp), rho=E (6 p), lho=W (9 p)\n"
            "dealer=W (lho), kwetsbaarheid=w \n"
            "openaar=S (speler_1 - Jan), opening=1H (14 p)\n"
            "Aantal biedingen=5\n"
            "bod[1]=pas  bod[2]=1H  bod[3]=pas  bod[4]=4H  \n"
            "bod[5]=pas  \n"
            "leider=S (speler_1 - Jan) \n"
            "Wij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK\n"
            "Resultaat '+1' (11 slagen) =450, score=62.50%\n"
            "\n" +
                kHeadings);
}

// Moves dealer, opener and declarer together around the table while the roles stay put, to check
// the label per seat. The points after the opening follow the opener: West gives 9 p, East 6 p.
// Only South and North get a player name and "Wij".
TEST(TraceBoard, RolesOfDealerOpenerAndDeclarer) {
  struct Case {
    Seat sits;
    const char *dealer, *opener, *declarer, *plays;
  };
  const Case cases[] = {
      {Seat::S, "dealer=S (speler_1), kwetsbaarheid=w ",
       "openaar=S (speler_1 - Jan), opening=1H (14 p)", "leider=S (speler_1 - Jan) ",
       "Wij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
      {Seat::W, "dealer=W (lho), kwetsbaarheid=w ", "openaar=W (lho), opening=1H (9 p)",
       "leider=W (lho) ", "Zij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
      {Seat::E, "dealer=E (rho), kwetsbaarheid=w ", "openaar=E (rho), opening=1H (6 p)",
       "leider=E (rho) ", "Zij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
      {Seat::N, "dealer=N (speler_2), kwetsbaarheid=w ",
       "openaar=N (speler_2 - Piet), opening=1H (11 p)", "leider=N (speler_2 - Piet) ",
       "Wij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
  };
  for (const Case& g : cases) {
    TraceBoard b;
    b.board.dealer = b.f.opener = g.sits;
    b.board.declarer = g.sits;
    const std::vector<std::string> r = lines(b.trace());
    // Stops the test before the lines are indexed. The five calls take two lines, since four fit
    // on one, which puts the declarer at r[9]; with one line of calls it would be at r[8].
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(r[4], g.dealer);
    EXPECT_EQ(r[5], g.opener);
    EXPECT_EQ(r[9], g.declarer);
    EXPECT_EQ(r[10], g.plays);
  }
}

// Passed out at butler: four calls fill exactly one line, the board has no declarer (shown
// as '-', labelled as the partner), no contract, strain or lead, and the opener is the seat
// the analysis leaves (North).
TEST(TraceBoard, PassedOutBoardWithFourCalls) {
  TraceBoard b;
  b.session.scoring = Scoring::butler;
  b.board.calls = {"pas", "pas", "pas", "pas"};
  b.board.outcome = Outcome::passed_out;
  b.board.declarer.reset();
  b.board.contract.clear();
  b.board.result.clear();
  b.board.tricks_bid = 0;
  b.board.tricks_made = 0;
  b.board.score = "0";
  b.board.score_value = -0.4f;
  b.board.played.clear();
  b.f.opener = Seat::N;
  b.f.opening.clear();
  b.f.strain = 0;
  // With no declarer the trace says "Zij spelen". At butler the score has two decimals but no
  // percent sign, unlike the 62.50% at pairs.
  EXPECT_EQ(b.trace(),
            "\n"
            "file_out=output/Zomerdrive20240611_Jan.pbn, board=7, Jan - Piet - butler\n"
            "rondpas=1, stilzit=0, arbitrage=0\n"
            "speler_1=S (14 hcp), speler_2=N (11 hcp), rho=E (6 p), lho=W (9 p)\n"
            "dealer=W (lho), kwetsbaarheid=w \n"
            "openaar=N (speler_2 - Piet), opening= (11 p)\n"
            "Aantal biedingen=4\n"
            "bod[1]=pas  bod[2]=pas  bod[3]=pas  bod[4]=pas  \n"
            "leider=- (speler_2 - Piet) \n"
            "Zij spelen  (0 slagen), speelsoort=-, uitkomst=\n"
            "Resultaat '' (0 slagen) =0, score=-0.40\n"
            "\n"s +
                kHeadings);
}

TEST(TraceBoard, EmptyAuctionStillShowsItsFirstEntry) {
  TraceBoard b;
  b.board.calls.clear();
  const std::vector<std::string> r = lines(b.trace());
  // One line fewer than the five-call board, because the calls take a single line even when there
  // are none.
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[6], "Aantal biedingen=0");
  EXPECT_EQ(r[7], "bod[1]=  ");
  EXPECT_EQ(r[8], "leider=S (speler_1 - Jan) ");
}

TEST(TraceBoard, UnknownVulnerabilityShowsADash) {
  TraceBoard b;
  b.f.vulnerability.reset();
  EXPECT_EQ(lines(b.trace())[4], "dealer=W (lho), kwetsbaarheid=- ");
}

TEST(TraceSituation, OneLineWithSessionAndPartnershipCounts) {
  Tallies tallies;
  // Gives the page one partnership entry before partnership_tallies() is used below to set its
  // counts.
  tallies.page.list.emplace_back();
  tallies.session[33].count = 2;
  tallies.partnership_tallies()[33].count = 15;
  tallies.session[0].count = 1;
  tallies.partnership_tallies()[0].count = 123456;
  std::ostringstream con;
  for (int n : {0, 33}) trace_situation(con, tallies, n);
  // A line is 5 characters of number and space, 41 of description, 6 for the session count and 11
  // for the partnership count: 63 before the newline.
  const std::string expect = "   0 " + padded("Totaal") + "     1     123456\n" + "  33 " +
                             padded("Muiderberg (0-11)") + "     2         15\n";
  EXPECT_EQ(con.str(), expect);
  // Guards the expected text itself, so that a slip in its hand-typed spaces is noticed.
  EXPECT_EQ(expect.find('\n'), 63u);
}

TEST(TracePause, PromptsAndReadsOneCharacter) {
  Console run;
  std::ostringstream con;
  // Two newlines, of which the pause may take only one: the read position must be 1 afterwards.
  std::istringstream keys("\n\n");
  run.out = &con;
  run.in = &keys;
  trace_pause(run);
  EXPECT_EQ(con.str(), "\nEnter om door te gaan....");
  EXPECT_EQ(keys.tellg(), 1);

  std::istringstream empty;
  run.in = &empty;
  trace_pause(run);  // returns at end of input
  // The same output stream is used for both pauses, so the second prompt follows the first.
  EXPECT_EQ(con.str(), "\nEnter om door te gaan....\nEnter om door te gaan....");
}
