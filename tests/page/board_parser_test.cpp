/*
 * Feeds parse_board a bridge board as page text and checks what it leaves behind: the filled
 * Board, the line the table then points at, and the code, line and reason of a stop. The tests
 * take a valid Fixture, change a few parts, join them with lines() and pass the result on as a
 * LineTable; parse() turns a stop into its code. stop_code_of() serves cases that expect a fault,
 * valid() those that need the Board itself. Expected values follow from the Fixture's cards,
 * auction and play, so changing those shifts line numbers, card counts and owners in many tests.
 */
#include "page/board_parser.h"
#include "page/page_boards.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/session.h"
#include "support/stop.h"

namespace {

using PageLines = std::vector<std::string>;

// One valid board as a page shows it, in parts that the tests change one at a time.
// Dealer East ("O"), North-South vulnerable; the owner Kees sits South ("Z") at the bottom.
struct Fixture {
  PageLines diagram = {
      "Spel 7 (Gever O, NZ kwetsbaar) up <#begin>",
      "O NZ           N - Anna",
      "               S AH52 ",
      "               H VB4 ",
      "               D A973 ",
      "W - Piet      C H6      O - Marie",
      "S VBT9             S 876",
      "H -                H AHT987",
      "D HVBT8            D 65",
      "C A753      Z - Kees      C V2",
      "               S 43 ",
      "               H 6532 ",
      "               D 42 ",
      "               C BT984 ",
  };
  // The columns are N, O, Z, W. Dealer East makes the first call, so North's place on the first
  // row holds a dash, which is no call. An asterisk marks an alerted call.
  PageLines auction = {
      "-      1H     pas    pas",
      "dbl*   2H     pas    pas",
      "2SA*   pas    3SA    pas",
      "pas    pas",
  };
  std::string result = "*Resultaat : 3SA   +1   door   N   630";
  std::string score = "Score: 56,25%";
  std::string tricks_heading = "*Slagen";
  // A card is a suit letter and then a rank letter, both Dutch: R is diamonds and K clubs, while H
  // is hearts as a suit but the king as a rank. So "KH" is read as "CK" and "RB" as "DJ".
  PageLines tricks = {
      " 1. KV K4 KA K6",
      " 2. K3 KH K2 K8",
      " 3. RA R5 R2 RB",
  };
  // The empty line closes the trick list and with it the board; the line after it is where the
  // parser should leave the table.
  PageLines after_the_board = {"", "Naar boven"};

  PageLines lines() const {
    PageLines r = diagram;
    r.insert(r.end(), {"Spelverloop", "", "Bieding", "N      O      Z      W"});
    r.insert(r.end(), auction.begin(), auction.end());
    // The leading empty string ends the auction, so it must follow the last row of calls directly.
    // With the default auction the result line lands at index 25 and the score at 26.
    r.insert(r.end(), {"", "Club: De Kaart", "spel 7: contract 3SA door N", result, score, "",
                       "Kaartspel", tricks_heading});
    r.insert(r.end(), tricks.begin(), tricks.end());
    r.insert(r.end(), after_the_board.begin(), after_the_board.end());
    return r;
  }
};

// Index of the line "Naar boven" in the fixture's page.
constexpr int kToTop = 34;
// Index of the line "Kaartspel", between the score and "*Slagen".
constexpr std::size_t kKaartspel = 28;

// The owner's name must equal the bottom player's name in the diagram, capitals included, for the
// partner to be found by name.
Session pairs() {
  Session s;
  s.owner_name = "Kees";
  s.scoring = Scoring::pairs;
  return s;
}

Session butler() {
  Session s = pairs();
  s.scoring = Scoring::butler;
  return s;
}

LineTable table(PageLines lines) {
  LineTable t;
  t.line = std::move(lines);
  return t;
}

// Parses the board whose marker is the table's first line; the stop code, or -1.
int parse(LineTable& t, Session& session, Board& board, std::ostream& console) {
  t.current = 0;
  return stop_code([&] { parse_board(t, session, board, console); });
}

// Session is taken by value and the Board is new, so nothing one case leaves behind can reach the
// next.
int stop_code_of(const PageLines& lines, Session session = pairs()) {
  LineTable t = table(lines);
  Board board;
  std::ostringstream console;
  return parse(t, session, board, console);
}

// Parses a board that must parse without a stop.
Board valid(const PageLines& lines, Session session = pairs()) {
  LineTable t = table(lines);
  Board board;
  std::ostringstream console;
  int code = parse(t, session, board, console);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns a Board. After a failure the caller goes on with a half-filled board.
  EXPECT_EQ(code, -1) << "unexpected stop";
  return board;
}

// The seat letter of every card, spades A..2, hearts, diamonds, clubs; "-" for no seat.
std::string owners(const Board& board) {
  std::string s;
  for (const std::optional<Seat>& seat : board.holder) s += seat ? letter(*seat) : '-';
  return s;
}

}  // namespace

TEST(BoardParser, ReadsACompletePairsBoard) {
  LineTable t = table(Fixture{}.lines());
  Session session = pairs();
  Board board;
  // A leftover call from an earlier board: the list expected below does not contain it, so the
  // parser has to clear the calls before it adds new ones.
  board.calls = {"oud"};
  std::ostringstream console;
  ASSERT_EQ(parse(t, session, board, console), -1);

  EXPECT_EQ(board.number, 7);
  EXPECT_EQ(board.dealer, Seat::E);
  EXPECT_EQ(letter(board.dealer), 'E');
  EXPECT_EQ(board.vulnerable, "NZ");
  // Names and hands are indexed by seat in the order N, E, S, W, whatever their place in the
  // diagram; within a hand the suits run spades, hearts, diamonds, clubs.
  EXPECT_EQ(board.name, (std::array<std::string, 4>{"Anna", "Marie", "Kees", "Piet"}));
  EXPECT_EQ(board.owner, Seat::S);
  EXPECT_EQ(board.partner, Seat::N);
  EXPECT_EQ(board.lho, Seat::W);
  EXPECT_EQ(board.rho, Seat::E);
  using Hand = std::array<std::string, 4>;
  EXPECT_EQ(board.hand[0], (Hand{"AK52", "QJ4", "A973", "K6"}));
  EXPECT_EQ(board.hand[1], (Hand{"876", "AKT987", "65", "Q2"}));
  EXPECT_EQ(board.hand[2], (Hand{"43", "6532", "42", "JT984"}));
  EXPECT_EQ(board.hand[3], (Hand{"QJT9", "", "KQJT8", "A753"}));
  // In spades, for example, North holds A K 5 2, West Q J T 9, East 8 7 6 and South 4 3, which
  // read from the ace down gives NNWWWWEEENSSN.
  EXPECT_EQ(owners(board),
            "NNWWWWEEENSSN"
            "EENNEEEESSNSS"
            "NWWWWNWNEESNS"
            "WNESSSSWNWSWE");

  EXPECT_EQ(board.calls, (PageLines{"1H", "pas", "pas", "dbl", "2H", "pas", "pas", "2NT", "pas",
                                    "3NT", "pas", "pas", "pas"}));
  // The PBN list runs parallel to the page list, and each alert adds a note number in order of
  // appearance: "dbl*" becomes "X=1=" and "2SA*" becomes "2NT=2=".
  EXPECT_EQ(board.calls_pbn, (PageLines{"1H", "pass", "pass", "X=1=", "2H", "pass", "pass",
                                        "2NT=2=", "pass", "3NT", "pass", "pass", "pass"}));
  EXPECT_EQ(board.call_count(), 13);
  EXPECT_EQ(board.notes, 2);
  // Calls are numbered from 0, so 13 lies just past the last of the thirteen and yields an empty
  // text rather than a failure.
  EXPECT_EQ(board.call(13), "");

  EXPECT_EQ(board.outcome, Outcome::played);
  EXPECT_EQ(board.contract, "3NT");
  EXPECT_EQ(board.result, "+1");
  EXPECT_EQ(board.declarer, Seat::N);
  // Tricks bid are the contract's level plus six, 3 + 6 = 9, and the "+1" makes that 10.
  EXPECT_EQ(board.tricks_bid, 9);
  EXPECT_EQ(board.tricks_made, 10);
  EXPECT_EQ(board.score, "630");
  EXPECT_EQ(board.owner_score_text, "56.25%");
  EXPECT_FLOAT_EQ(board.score_value, 56.25f);
  EXPECT_EQ(board.datum_score, "");

  EXPECT_EQ(board.played,
            (PageLines{"CQ", "C4", "CA", "C6", "C3", "CK", "C2", "C8", "DA", "D5", "D2", "DJ"}));
  EXPECT_EQ(board.card_count(), 12);
  EXPECT_EQ(board.trick_lines, 3);

  // The closing empty line at index 33 has been consumed, so the caller can go on searching for
  // the next board from here.
  EXPECT_EQ(t.current, kToTop);
  EXPECT_EQ(t.line[kToTop], "Naar boven");
  // The console text keeps the page's notation, 3SA, although the contract in the Board is 3NT.
  EXPECT_EQ(console.str(), "stsrtsr contract 3SA door N\n");
}

TEST(BoardParser, EachDiagramFaultStopsWithItsLinesCode) {
  struct Case {
    int line;
    std::string text;
    int code;
  };
  const Case cases[] = {
      {0, "Spel 7 Gever O, NZ kwetsbaar up <#begin>", 4},
      {0, "Spel 7 (Gever O, NZ kwetsbaar up <#begin>", 5},
      {1, "O NZ", 55},
      {1, "O NZ           ", 55},
      {1, "O NZ           N   Anna", 55},
      {1, "O NZ           N -", 55},
      {1, "O NZ           X - Anna", 2},
      {1, "o NZ           N - Anna", 2},
      {2, "", 6},
      {2, "               H AH52 ", 6},
      {2, "               S AH52", 7},
      {2, "               S AX52 ", 6},
      {2, "               S A1052 ", 6},
      {2, "               S :H52 ", 6},
      {2, "               S AHVBT987654322 ", 6},
      {3, "               S VB4 ", 8},
      {3, "               H VB4", 9},
      {4, "               H A973 ", 10},
      {4, "               D A973", 11},
      {5, "W - Piet      C H6", 13},
      {5, "W - Piet      C H6      O   Marie", 13},
      {5, "W - Piet      C HX      O - Marie", 13},
      {5, "W - Piet", 13},
      {5, "X - Piet      C H6      O - Marie", 2},
      {5, "W - Piet      C H6      Q - Marie", 2},
      {6, "H VBT9             S 876", 14},
      {6, "S VBT9", 15},
      {6, "S VBT9             ", 14},
      {6, "S VBT9             S 8X6", 14},
      {7, "S -                H AHT987", 16},
      {7, "H -", 16},
      {8, "S HVBT8            D 65", 17},
      {8, "D HVBT8", 18},
      {9, "C A753", 19},
      {9, "C A7Y3      Z - Kees      C V2", 19},
      {9, "C A753      Z -", 19},
      {9, "C A753      Z - Kees", 20},
      {9, "C A753      Z - Kees      C", 19},
      {9, "C A753      Q - Kees      C V2", 2},
      {10, "               H 43 ", 21},
      {10, "               S 43", 22},
      {11, "               S 6532 ", 23},
      {11, "               H 6532", 24},
      {12, "               C 42 ", 25},
      {12, "               D 42", 26},
      {13, "               D BT984 ", 27},
      {13, "               C BT984", 28},
  };
  for (const Case& g : cases) {
    Fixture f;
    // The other lines stay valid, so the code can come from no line but this one.
    f.diagram[static_cast<size_t>(g.line)] = g.text;
    EXPECT_EQ(stop_code_of(f.lines()), g.code) << "L" << g.line << ": \"" << g.text << "\"";
  }
}

TEST(BoardParser, APageThatEndsInsideTheBoardStops) {
  // Cut after any line before the empty line that closes the board, or in the middle of any
  // line: the stop names the board and the page's last line. The one exception is a page that
  // ends in the text between the score and a whole "*Slagen", as a page does that goes on after
  // a board without play (30).
  const PageLines page = Fixture{}.lines();
  const std::size_t closing = page.size() - 2;  // the empty line after the trick lines
  ASSERT_TRUE(page[closing].empty());
  ASSERT_EQ(page[kKaartspel], "Kaartspel");
  for (std::size_t length = 1; length <= closing; ++length) {
    for (bool in_the_middle : {false, true}) {
      PageLines brief(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(length));
      // Halving rounds down, so "*Slagen" becomes "*Sl"; an empty last line stays empty and both
      // variants are then the same. A cut marker line has lost its closing parenthesis, yet 43 is
      // expected and not the 5 that the same fault gives when more lines follow: the end of the
      // page takes precedence.
      if (in_the_middle) brief.back().resize(brief.back().size() / 2);
      LineTable t = table(brief);
      Session session = pairs();
      Board board;
      std::ostringstream console;
      const std::optional<FatalError> stop = stop_of([&] {
        t.current = 0;
        parse_board(t, session, board, console);
      });
      ASSERT_TRUE(stop) << length << " lines";
      // Length 29 ends at "Kaartspel", whole or cut, and length 30 cut in the middle ends at
      // "*Sl": there is text after the score but no play heading, hence 30. Length 30 uncut has
      // the whole heading and no tricks, which is 43 again.
      const bool no_play_heading =
          length == kKaartspel + 1 || (length == kKaartspel + 2 && in_the_middle);
      const int code = no_play_heading ? 30 : 43;
      EXPECT_EQ(stop->code(), code) << length << " lines, " << in_the_middle;
      EXPECT_EQ(stop->location.line, static_cast<int>(length) - 1) << length << " lines";
      EXPECT_EQ(stop->location.board, 7) << length << " lines";
    }
  }
  // With the closing empty line the board is complete.
  EXPECT_EQ(stop_code_of(
                PageLines(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(closing) + 1)),
            -1);

  LineTable t = table(page);
  // Starts past the last line, where there is no marker to read. parse() cannot be used here
  // because it would set the line back to 0.
  t.current = t.line_count();
  Session session = pairs();
  Board board;
  std::ostringstream console;
  EXPECT_EQ(stop_code([&] { parse_board(t, session, board, console); }), 3)
      << "the stop at the end of the page";
}

TEST(BoardParser, OpponentsWithoutANameGetAnEmptyName) {
  struct Case {
    std::string line;
    std::string left, right;
  };
  const Case cases[] = {
      {"W -           C H6      O - Marie", "", "Marie"},
      {"W - \t\tC H6      O - Marie", "", "Marie"},
      {"W - Piet      C H6      O -", "Piet", ""},
      {"W -           C H6      O - ", "", ""},
  };
  for (const Case& g : cases) {
    Fixture f;
    f.diagram[5] = g.line;
    Board board = valid(f.lines());
    EXPECT_EQ(board.name[3], g.left) << g.line;
    EXPECT_EQ(board.name[1], g.right) << g.line;
    // The clubs and the right player's seat are checked too, since a missing name must not make
    // the parser take the text after it for the name or lose its place in the line.
    EXPECT_EQ(board.hand[0][3], "K6") << g.line;
    EXPECT_EQ(board.rho, Seat::E) << g.line;
  }
}

TEST(BoardParser, DealerZAndVoidsAndDutchRanks) {
  Fixture f;
  // The marker line still says dealer O and NZ vulnerable, so the expected South and "Allen" show
  // that both values are taken from this line.
  f.diagram[1] = "Z Allen        N - Anna";
  f.diagram[2] = "               S - ";
  f.diagram[6] = "S AHVBT9           S 876";
  f.diagram[8] = "D HVB              D 65";  // West keeps thirteen cards
  Board board = valid(f.lines());
  EXPECT_EQ(board.dealer, Seat::S);
  EXPECT_EQ(letter(board.dealer), 'S');
  EXPECT_EQ(board.vulnerable, "Allen");
  EXPECT_EQ(board.hand[0][0], "");
  EXPECT_EQ(board.hand[3][0], "AKQJT9");
  // Nobody holds the 5 and the 2 now that North is void, and North is left with nine cards: a hand
  // short of thirteen is accepted and the cards without a holder stay empty.
  EXPECT_EQ(owners(board).substr(0, 13), "WWWWWWEEE-SS-");
}

TEST(BoardParser, PartnerNameFollowsTheOwnersSeatAcrossBoards) {
  Session session = pairs();
  Board board;
  std::ostringstream console;
  // The partner after a board of the page other than the first.
  auto parse_with = [&](const std::vector<std::pair<int, std::string>>& changes, int index = 2) {
    Fixture f;
    for (const auto& [line, text] : changes) f.diagram[static_cast<size_t>(line)] = text;
    LineTable t = table(f.lines());
    EXPECT_EQ(parse(t, session, board, console), -1);
    // The name found so far goes in and the new one is stored, so each call below starts from the
    // result of the one before and their order matters.
    session.partner_name = partner_after(board, index, session.owner_name, session.partner_name);
    return session.partner_name;
  };
  // The owner's name in another case stands at no seat: nothing known yet on this page.
  EXPECT_EQ(parse_with({{9, "C A753      Z - kees      C V2"}}), "");
  EXPECT_EQ(parse_with({}), "Anna");
  // On the page's first board the partner is the player at the partner's seat, wherever the
  // owner's name stands.
  session.partner_name = "vorige";
  // Kees now sits East, so a search by name would answer Piet; index 1 makes the answer the top
  // player, Anna, and also replaces "vorige".
  EXPECT_EQ(parse_with(
                {{5, "W - Piet      C H6      O - Kees"}, {9, "C A753      Z - Jan      C V2"}}, 1),
            "Anna");
  // Owner not found: the partner of the previous board stays.
  EXPECT_EQ(parse_with({{9, "C A753      Z - Jan      C V2"}}), "Anna");
  // The owner at East: the partner is the player at West.
  EXPECT_EQ(
      parse_with({{5, "W - Piet      C H6      O - Kees"}, {9, "C A753      Z - Jan      C V2"}}),
      "Piet");
}

TEST(BoardParser, AuctionCallsInPageAndPbnNotation) {
  struct Case {
    PageLines auction;
    PageLines calls, calls_pbn;
  };
  // In the second case calls are still read after the line of blanks and a tab, so only a truly
  // empty line ends the auction. Note numbers start again at 1 for each board.
  const Case cases[] = {
      // Words beginning with "-" are passed over wherever they stand.
      {{"- - 1S", "-x pas -", "2C"}, {"1S", "pas", "2C"}, {"1S", "pass", "2C"}},
      // Trailing white space and a white-space-only line add no call.
      {{"1S pas ", "   \t", "dbl rdbl"}, {"1S", "pas", "dbl", "rdbl"}, {"1S", "pass", "X", "XX"}},
      // Alerted passes and doubles are PBN calls with a note reference.
      {{"1C* dbl* rdbl* pas*"},
       {"1C", "dbl", "rdbl", "pas"},
       {"1C=1=", "X=2=", "XX=3=", "pass=4="}},
      // Note numbers are written whole beyond nine.
      {{"1C* 1D* 1H* 1S* 1SA* 2C* 2D* 2H* 2S* 2SA* 3C*"},
       {"1C", "1D", "1H", "1S", "1NT", "2C", "2D", "2H", "2S", "2NT", "3C"},
       {"1C=1=", "1D=2=", "1H=3=", "1S=4=", "1NT=5=", "2C=6=", "2D=7=", "2H=8=", "2S=9=", "2NT=10=",
        "3C=11="}},
      // No calls at all: the empty line right after the headings ends the auction.
      {{}, {}, {}},
  };
  for (const Case& g : cases) {
    Fixture f;
    f.auction = g.auction;
    Board board = valid(f.lines());
    EXPECT_EQ(board.calls, g.calls) << testing::PrintToString(g.auction);
    EXPECT_EQ(board.calls_pbn, g.calls_pbn) << testing::PrintToString(g.auction);
    EXPECT_EQ(board.call_count(), static_cast<int>(g.calls.size()));
  }
}

TEST(BoardParser, TheFourKindsOfResultLine) {
  struct Case {
    std::string line;
    Outcome outcome;
    std::string contract, result;
    std::optional<Seat> declarer;
    int bid, made;
    std::string score;
    int cards;
  };
  // Tricks made are tricks bid plus the result: 4Hx -2 gives 10 and 8, 1SA +2 gives 7 and 9. The x
  // of a doubled contract stays in the text and does not affect the count. All cases keep the
  // Fixture's twelve played cards on the page; a passed-out board ends before them, whereas a
  // board not played or with an artificial score still reads them.
  const Case cases[] = {
      {"*Resultaat : 4Hx  -2   door   O   -500", Outcome::played, "4Hx", "-2", Seat::E, 10, 8,
       "-500", 12},
      {"*Resultaat : 2S   =    door   Z   110", Outcome::played, "2S", "=", Seat::S, 8, 8, "110",
       12},
      {"*Resultaat : 1SA  +2   door   W   -150", Outcome::played, "1NT", "+2", Seat::W, 7, 9,
       "-150", 12},
      {"*Resultaat : Rondpas", Outcome::passed_out, "", "", std::nullopt, 0, 0, "", 0},
      {"*Resultaat : Spel niet gespeeld", Outcome::not_played, "", "", std::nullopt, 0, 0, "", 12},
      {"*Resultaat : Kunstmatige score", Outcome::artificial, "", "", std::nullopt, 0, 0, "", 12},
  };
  for (const Case& g : cases) {
    Fixture f;
    f.result = g.line;
    Board board = valid(f.lines());
    EXPECT_EQ(board.outcome, g.outcome) << g.line;
    EXPECT_EQ(board.contract, g.contract) << g.line;
    EXPECT_EQ(board.result, g.result) << g.line;
    EXPECT_EQ(board.declarer, g.declarer) << g.line;
    EXPECT_EQ(board.tricks_bid, g.bid) << g.line;
    EXPECT_EQ(board.tricks_made, g.made) << g.line;
    EXPECT_EQ(board.score, g.score) << g.line;
    EXPECT_EQ(board.card_count(), g.cards) << g.line;
    EXPECT_EQ(board.owner_score_text, "56.25%") << g.line;
  }
}

TEST(BoardParser, PassedOutBoardEndsAfterItsScoreLine) {
  Fixture f;
  f.result = "*Resultaat : Rondpas";
  f.score = "Score: 50,00%";
  LineTable t = table(f.lines());
  Session session = pairs();
  Board board;
  // Play left over from an earlier board. A passed-out board never reaches the trick lines, so the
  // parser has to empty these fields before that point.
  board.played = {"SA"};
  board.trick_lines = 5;
  std::ostringstream console;
  ASSERT_EQ(parse(t, session, board, console), -1);
  EXPECT_TRUE(board.played.empty());
  EXPECT_EQ(board.trick_lines, 0);
  EXPECT_FLOAT_EQ(board.score_value, 50.0f);
  // The score is at index 26 and the empty line after it is skipped, which leaves the table at 28.
  EXPECT_EQ(t.line[static_cast<size_t>(t.current)], "Kaartspel");

  // A score line that ends where the score should start hands on to the next non-empty
  // line, and the board ends after that one.
  f.score = "Score: ";
  t = table(f.lines());
  ASSERT_EQ(parse(t, session, board, console), -1);
  EXPECT_EQ(board.owner_score_text, "");
  EXPECT_EQ(t.line[static_cast<size_t>(t.current)], "*Slagen");
}

TEST(BoardParser, OwnersScoreOnPairsAndButlerPages) {
  struct Case {
    Session session;
    std::string line;
    std::string text;
    float value;
    std::string date;
  };
  // On a pairs page the decimal comma becomes a point in the text and the value keeps its
  // fraction. On a butler page the text stays as written and the value ends at the comma, so "2,5
  // IMP" gives 2.0. The datum is the number after the equals sign without the side: "OW -90" gives
  // "-90", and the side may be absent.
  const Case cases[] = {
      {pairs(), "Score: 56,25%", "56.25%", 56.25f, ""},
      {pairs(), "Score:   100%", "100%", 100.0f, ""},
      {butler(), "Score: 2,5 IMP   (Datum=NZ 140)", "2,5 IMP", 2.0f, "140"},
      {butler(), "Score: -3 IMP (Datum=OW -90)", "-3 IMP", -3.0f, "-90"},
      {butler(), "Score:  11 IMP    (datum = 220)", "11 IMP", 11.0f, "220"},
  };
  for (const Case& g : cases) {
    Fixture f;
    f.score = g.line;
    Board board = valid(f.lines(), g.session);
    EXPECT_EQ(board.owner_score_text, g.text) << g.line;
    EXPECT_FLOAT_EQ(board.score_value, g.value) << g.line;
    EXPECT_EQ(board.datum_score, g.date) << g.line;
    EXPECT_EQ(board.card_count(), 12) << g.line;
  }
}

TEST(BoardParser, ResultScoreAndPlayFaultsStop) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> change;
    int code;
    Session session = pairs();
  };
  PageLines full_board;
  // Thirteen lines of four cards make exactly 52. The first word of a trick line is skipped
  // without being read as a number, and repeated cards are accepted, so only the total can cause a
  // stop.
  for (int trick = 1; trick <= 13; ++trick) full_board.push_back("xx. SA S2 S3 S4");
  const Case cases[] = {
      {"no *Resultaat", [](Fixture& f) { f.result = "Resultaat : 3SA +1 door N 630"; }, 29},
      {"result line ends at the contract", [](Fixture& f) { f.result = "*Resultaat : 3SA"; }, 29},
      {"result line too short", [](Fixture& f) { f.result = "*Resultaat"; }, 29},
      {"no score", [](Fixture& f) { f.result = "*Resultaat : 3SA +1 door N"; }, 29},
      {"declarer no seat", [](Fixture& f) { f.result = "*Resultaat : 3SA +1 door X 630"; }, 2},
      {"score line without blank", [](Fixture& f) { f.score = "Score:56,25%"; }, 29},
      {"butler without =", [](Fixture& f) { f.score = "Score: 2 IMP (Datum NZ 140)"; }, 29,
       butler()},
      {"butler without )", [](Fixture& f) { f.score = "Score: 2 IMP (Datum=NZ 140"; }, 29,
       butler()},
      {"no *Slagen", [](Fixture& f) { f.tricks_heading = "Slagen"; }, 30},
      {"card of three characters", [](Fixture& f) { f.tricks[2] = " 3. RA R5 R2 S10"; }, 1},
      {"suit no suit", [](Fixture& f) { f.tricks[2] = " 3. RA R5 R2 X8"; }, 1},
      {"rank no rank", [](Fixture& f) { f.tricks[2] = " 3. RA R5 R2 RX"; }, 1},
      {"53 cards", [&](Fixture& f) { (f.tricks = full_board).push_back("14. SA"); }, 1},
  };
  for (const Case& g : cases) {
    Fixture f;
    g.change(f);
    EXPECT_EQ(stop_code_of(f.lines(), g.session), g.code) << g.what;
  }
  Fixture f;
  // The 53-card case assigned a copy to its own Fixture and added the extra card there, so
  // full_board still holds 52, the highest number allowed.
  f.tricks = full_board;
  EXPECT_EQ(valid(f.lines()).card_count(), 52);
}

TEST(BoardParser, TrickLinesAddNoCardForTrailingWhiteSpace) {
  Fixture f;
  f.tricks = {" 1. SA S2 S3 S4 ", " 2. HV "};
  Board board = valid(f.lines());
  EXPECT_EQ(board.played, (PageLines{"SA", "S2", "S3", "S4", "HQ"}));
  // Counts lines of play, not complete tricks: the second line holds a single card.
  EXPECT_EQ(board.trick_lines, 2);
}

TEST(BoardParser, BoardAtTheEndOfThePageLeavesTheLineNumberAtTheEnd) {
  Fixture f;
  f.after_the_board = {""};
  LineTable t = table(f.lines());
  Session session = pairs();
  Board board;
  std::ostringstream console;
  ASSERT_EQ(parse(t, session, board, console), -1);
  EXPECT_EQ(board.card_count(), 12);
  // The page's last line is the closing empty one, so the position is one past the last index, the
  // same value from which a further call stops with 3.
  EXPECT_EQ(t.current, t.line_count());
}

TEST(BoardParser, HandsAreCountedAsTheWholeDiagramLeftThem) {
  // The top seat's letter written as the bottom's: the bottom's holdings replace the top's in
  // that seat, and no hand holds more than 13 cards.
  Fixture same;
  same.diagram[1] = "O NZ           Z - Anna";
  const Board board = valid(same.lines());
  // The partner's seat is the letter on the top line, here South like the owner's own, and is not
  // worked out as the seat opposite the owner.
  EXPECT_EQ(board.partner, Seat::S);
  EXPECT_EQ(board.hand[Seat::S], (std::array<std::string, 4>{"43", "6532", "42", "JT984"}));
  EXPECT_EQ(board.hand[Seat::N], (std::array<std::string, 4>{}));

  // Four seats: a hand past 13 cards stops with the code of the line that takes it there, also
  // when a later line has a fault of its own, and says which hand.
  struct Case {
    std::vector<std::pair<std::size_t, std::string>> changes;
    int code, line;
    std::string reason;
  } cases[] = {
      {{{2, "               S AH5T2 "}},
       13,
       5,
       "de bovenste hand telt hiermee meer dan 13 kaarten"},
      {{{2, "               S AH5T2 "}, {6, "H VBT9             S 876"}},
       13,
       5,
       "de bovenste hand telt hiermee meer dan 13 kaarten"},
      {{{7, "H 2                H AHT987"}},
       19,
       9,
       "de linker hand telt hiermee meer dan 13 kaarten"},
      {{{8, "D HVBT8            D 652"}},
       19,
       9,
       "de rechter hand telt hiermee meer dan 13 kaarten"},
      {{{10, "               S 432 "}},
       27,
       13,
       "de onderste hand telt hiermee meer dan 13 kaarten"},
  };
  for (const Case& g : cases) {
    Fixture f;
    for (const auto& [line, text] : g.changes) f.diagram[line] = text;
    LineTable t = table(f.lines());
    Session session = pairs();
    Board board;
    std::ostringstream console;
    const auto stop = stop_of([&] { parse_board(t, session, board, console); });
    ASSERT_TRUE(stop) << g.reason;
    EXPECT_EQ(stop->code(), g.code) << g.reason;
    EXPECT_EQ(stop->location.line, g.line) << g.reason;
    EXPECT_EQ(stop->location.board, 7) << g.reason;
    EXPECT_EQ(stop->location.reason, g.reason);
  }
}
