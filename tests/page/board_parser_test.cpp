#include "page/board_parser.h"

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

using Regels = std::vector<std::string>;

// One valid board as a page shows it, in parts that the tests change one at a time.
// Dealer East ("O"), North-South vulnerable; the owner Kees sits South ("Z") at the bottom.
struct Fixture {
  Regels diagram = {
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
  Regels bieding = {
      "-      1H     pas    pas",
      "dbl*   2H     pas    pas",
      "2SA*   pas    3SA    pas",
      "pas    pas",
  };
  std::string resultaat = "*Resultaat : 3SA   +1   door   N   630";
  std::string score = "Score: 56,25%";
  std::string slagen_kop = "*Slagen";
  Regels slagen = {
      " 1. KV K4 KA K6",
      " 2. K3 KH K2 K8",
      " 3. RA R5 R2 RB",
  };
  Regels na_het_spel = {"", "Naar boven"};

  Regels regels() const {
    Regels r = diagram;
    r.insert(r.end(), {"Spelverloop", "", "Bieding", "N      O      Z      W"});
    r.insert(r.end(), bieding.begin(), bieding.end());
    r.insert(r.end(), {"", "Club: De Kaart", "spel 7: contract 3SA door N", resultaat, score, "",
                       "Kaartspel", slagen_kop});
    r.insert(r.end(), slagen.begin(), slagen.end());
    r.insert(r.end(), na_het_spel.begin(), na_het_spel.end());
    return r;
  }
};

// Index of the line "Naar boven" in the fixture's page.
constexpr int kNaarBoven = 34;

Session paren() {
  Session s;
  s.naam_1 = "Kees";
  s.scoring = Scoring::paren;
  return s;
}

Session butler() {
  Session s = paren();
  s.scoring = Scoring::butler;
  return s;
}

LineTable tabel(Regels regels) {
  LineTable t;
  t.line = std::move(regels);
  return t;
}

// Parses the board whose marker is the table's first line; the stop code, or -1.
int parseer(LineTable& t, Session& sessie, Board& spel, std::ostream& console) {
  t.lnum = 0;
  return stop_code([&] { s0410_spel(t, sessie, spel, console); });
}

int stopcode(const Regels& regels, Session sessie = paren()) {
  LineTable t = tabel(regels);
  Board spel;
  std::ostringstream console;
  return parseer(t, sessie, spel, console);
}

// Parses a board that must parse without a stop.
Board geldig(const Regels& regels, Session sessie = paren()) {
  LineTable t = tabel(regels);
  Board spel;
  std::ostringstream console;
  int code = parseer(t, sessie, spel, console);
  EXPECT_EQ(code, -1) << "unexpected stop";
  return spel;
}

// The seat letter of every card, spades A..2, hearts, diamonds, clubs; "-" for no seat.
std::string eigenaars(const Board& spel) {
  std::string s;
  for (const std::optional<Zetel>& seat : spel.holder) s += seat ? letter(*seat) : '-';
  return s;
}

}  // namespace

TEST(BoardParser, ReadsACompletePairsBoard) {
  LineTable t = tabel(Fixture{}.regels());
  Session sessie = paren();
  Board spel;
  spel.record.event = "Zondag_middag";
  spel.record.jaar = "2021";
  spel.record.maand = "02";
  spel.record.dag = "07";
  spel.bod = {"oud"};
  std::ostringstream console;
  ASSERT_EQ(parseer(t, sessie, spel, console), -1);

  EXPECT_EQ(spel.number, 7);
  EXPECT_EQ(spel.dealer, Zetel::E);
  EXPECT_EQ(letter(spel.dealer), 'E');
  EXPECT_EQ(spel.record.kwetsbaar, "NZ");
  EXPECT_EQ(spel.record.event, "Zondag_middag");
  EXPECT_EQ(spel.record.jaar + spel.record.maand + spel.record.dag, "20210207");
  EXPECT_EQ(spel.naam, (std::array<std::string, 4>{"Anna", "Marie", "Kees", "Piet"}));
  EXPECT_EQ(spel.speler_1, Zetel::S);
  EXPECT_EQ(spel.speler_2, Zetel::N);
  EXPECT_EQ(spel.lho, Zetel::W);
  EXPECT_EQ(spel.rho, Zetel::E);
  EXPECT_EQ(sessie.naam_2, "Anna");
  using Hand = std::array<std::string, 4>;
  EXPECT_EQ(spel.hand[0], (Hand{"AK52", "QJ4", "A973", "K6"}));
  EXPECT_EQ(spel.hand[1], (Hand{"876", "AKT987", "65", "Q2"}));
  EXPECT_EQ(spel.hand[2], (Hand{"43", "6532", "42", "JT984"}));
  EXPECT_EQ(spel.hand[3], (Hand{"QJT9", "", "KQJT8", "A753"}));
  EXPECT_EQ(eigenaars(spel),
            "NNWWWWEEENSSN"
            "EENNEEEESSNSS"
            "NWWWWNWNEESNS"
            "WNESSSSWNWSWE");

  EXPECT_EQ(spel.bod, (Regels{"1H", "pas", "pas", "dbl", "2H", "pas", "pas", "2NT", "pas", "3NT",
                              "pas", "pas", "pas"}));
  EXPECT_EQ(spel.bod_pbn, (Regels{"1H", "pass", "pass", "X=1=", "2H", "pass", "pass",
                                  "2NT=2=", "pass", "3NT", "pass", "pass", "pass"}));
  EXPECT_EQ(spel.biedingen(), 13);
  EXPECT_EQ(spel.notes, 2);
  EXPECT_EQ(spel.call(13), "");

  EXPECT_EQ(spel.afloop, Afloop::gespeeld);
  EXPECT_EQ(spel.record.contract, "3NT");
  EXPECT_EQ(spel.record.resultaat, "+1");
  EXPECT_EQ(spel.leider, Zetel::N);
  EXPECT_EQ(spel.slagen_geboden, 9);
  EXPECT_EQ(spel.slagen_gemaakt, 10);
  EXPECT_EQ(spel.score, "630");
  EXPECT_EQ(spel.scoreMP_IMP, "56.25%");
  EXPECT_FLOAT_EQ(spel.iscoreMP_IMP, 56.25f);
  EXPECT_EQ(spel.datumscore, "");

  EXPECT_EQ(spel.played,
            (Regels{"CQ", "C4", "CA", "C6", "C3", "CK", "C2", "C8", "DA", "D5", "D2", "DJ"}));
  EXPECT_EQ(spel.aant_kaarten(), 12);
  EXPECT_EQ(spel.slag_tot, 3);

  EXPECT_EQ(t.lnum, kNaarBoven);
  EXPECT_EQ(t.line[kNaarBoven], "Naar boven");
  EXPECT_EQ(console.str(), "stsrtsr contract 3SA door N\n");
}

TEST(BoardParser, EachDiagramFaultStopsWithItsLinesCode) {
  struct Geval {
    int regel;
    std::string tekst;
    int code;
  };
  const Geval gevallen[] = {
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
  for (const Geval& g : gevallen) {
    Fixture f;
    f.diagram[static_cast<size_t>(g.regel)] = g.tekst;
    EXPECT_EQ(stopcode(f.regels()), g.code) << "L" << g.regel << ": \"" << g.tekst << "\"";
  }
}

TEST(BoardParser, APageThatEndsInsideTheBoardStops) {
  // (lines left on the page, code): a missing diagram line gives that line's first code,
  // an auction or result line that never comes gives 29, a missing "*Slagen" 30.
  const std::pair<int, int> gevallen[] = {{1, 55},  {7, 16},  {13, 27}, {14, 29}, {16, 29},
                                          {20, 29}, {25, 29}, {26, 29}, {29, 30}};
  const Regels pagina = Fixture{}.regels();
  for (auto [lengte, code] : gevallen) {
    Regels kort(pagina.begin(), pagina.begin() + lengte);
    EXPECT_EQ(stopcode(kort), code) << lengte << " lines";
  }

  LineTable t = tabel(pagina);
  t.lnum = t.regelnum();
  Session sessie = paren();
  Board spel;
  std::ostringstream console;
  EXPECT_EQ(stop_code([&] { s0410_spel(t, sessie, spel, console); }), 3)
      << "the stop at the end of the page";
}

TEST(BoardParser, OpponentsWithoutANameGetAnEmptyName) {
  struct Geval {
    std::string regel;
    std::string links, rechts;
  };
  const Geval gevallen[] = {
      {"W -           C H6      O - Marie", "", "Marie"},
      {"W - \t\tC H6      O - Marie", "", "Marie"},
      {"W - Piet      C H6      O -", "Piet", ""},
      {"W -           C H6      O - ", "", ""},
  };
  for (const Geval& g : gevallen) {
    Fixture f;
    f.diagram[5] = g.regel;
    Board spel = geldig(f.regels());
    EXPECT_EQ(spel.naam[3], g.links) << g.regel;
    EXPECT_EQ(spel.naam[1], g.rechts) << g.regel;
    EXPECT_EQ(spel.hand[0][3], "K6") << g.regel;
    EXPECT_EQ(spel.rho, Zetel::E) << g.regel;
  }
}

TEST(BoardParser, DealerZAndVoidsAndDutchRanks) {
  Fixture f;
  f.diagram[1] = "Z Allen        N - Anna";
  f.diagram[2] = "               S - ";
  f.diagram[6] = "S AHVBT9           S 876";
  f.diagram[8] = "D HVB              D 65";  // West keeps thirteen cards
  Board spel = geldig(f.regels());
  EXPECT_EQ(spel.dealer, Zetel::S);
  EXPECT_EQ(letter(spel.dealer), 'S');
  EXPECT_EQ(spel.record.kwetsbaar, "Allen");
  EXPECT_EQ(spel.hand[0][0], "");
  EXPECT_EQ(spel.hand[3][0], "AKQJT9");
  EXPECT_EQ(eigenaars(spel).substr(0, 13), "WWWWWWEEE-SS-");
}

TEST(BoardParser, PartnerNameFollowsTheOwnersSeatAcrossBoards) {
  Session sessie = paren();
  Board spel;
  std::ostringstream console;
  auto bord = [&](const std::vector<std::pair<int, std::string>>& wijzigingen) {
    Fixture f;
    for (const auto& [regel, tekst] : wijzigingen) f.diagram[static_cast<size_t>(regel)] = tekst;
    LineTable t = tabel(f.regels());
    EXPECT_EQ(parseer(t, sessie, spel, console), -1);
    return sessie.naam_2;
  };
  // The owner's name in another case stands at no seat: nothing known yet on this page.
  EXPECT_EQ(bord({{9, "C A753      Z - kees      C V2"}}), "");
  EXPECT_EQ(bord({}), "Anna");
  // Owner not found: the partner of the previous board stays.
  EXPECT_EQ(bord({{9, "C A753      Z - Jan      C V2"}}), "Anna");
  // The owner at East: the partner is the player at West.
  EXPECT_EQ(bord({{5, "W - Piet      C H6      O - Kees"}, {9, "C A753      Z - Jan      C V2"}}),
            "Piet");
}

TEST(BoardParser, AuctionCallsInPageAndPbnNotation) {
  struct Geval {
    Regels bieding;
    Regels bod, bod_pbn;
  };
  const Geval gevallen[] = {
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
  for (const Geval& g : gevallen) {
    Fixture f;
    f.bieding = g.bieding;
    Board spel = geldig(f.regels());
    EXPECT_EQ(spel.bod, g.bod) << testing::PrintToString(g.bieding);
    EXPECT_EQ(spel.bod_pbn, g.bod_pbn) << testing::PrintToString(g.bieding);
    EXPECT_EQ(spel.biedingen(), static_cast<int>(g.bod.size()));
  }
}

TEST(BoardParser, TheFourKindsOfResultLine) {
  struct Geval {
    std::string regel;
    Afloop afloop;
    std::string contract, resultaat;
    std::optional<Zetel> leider;
    int geboden, gemaakt;
    std::string score;
    int kaarten;
  };
  const Geval gevallen[] = {
      {"*Resultaat : 4Hx  -2   door   O   -500", Afloop::gespeeld, "4Hx", "-2", Zetel::E, 10, 8,
       "-500", 12},
      {"*Resultaat : 2S   =    door   Z   110", Afloop::gespeeld, "2S", "=", Zetel::S, 8, 8, "110",
       12},
      {"*Resultaat : 1SA  +2   door   W   -150", Afloop::gespeeld, "1NT", "+2", Zetel::W, 7, 9,
       "-150", 12},
      {"*Resultaat : Rondpas", Afloop::rondpas, "", "", std::nullopt, 0, 0, "", 0},
      {"*Resultaat : Spel niet gespeeld", Afloop::stilzit, "", "", std::nullopt, 0, 0, "", 12},
      {"*Resultaat : Kunstmatige score", Afloop::arbitrage, "", "", std::nullopt, 0, 0, "", 12},
  };
  for (const Geval& g : gevallen) {
    Fixture f;
    f.resultaat = g.regel;
    Board spel = geldig(f.regels());
    EXPECT_EQ(spel.afloop, g.afloop) << g.regel;
    EXPECT_EQ(spel.record.contract, g.contract) << g.regel;
    EXPECT_EQ(spel.record.resultaat, g.resultaat) << g.regel;
    EXPECT_EQ(spel.leider, g.leider) << g.regel;
    EXPECT_EQ(spel.slagen_geboden, g.geboden) << g.regel;
    EXPECT_EQ(spel.slagen_gemaakt, g.gemaakt) << g.regel;
    EXPECT_EQ(spel.score, g.score) << g.regel;
    EXPECT_EQ(spel.aant_kaarten(), g.kaarten) << g.regel;
    EXPECT_EQ(spel.scoreMP_IMP, "56.25%") << g.regel;
  }
}

TEST(BoardParser, PassedOutBoardEndsAfterItsScoreLine) {
  Fixture f;
  f.resultaat = "*Resultaat : Rondpas";
  f.score = "Score: 50,00%";
  LineTable t = tabel(f.regels());
  Session sessie = paren();
  Board spel;
  spel.played = {"SA"};
  spel.slag_tot = 5;
  std::ostringstream console;
  ASSERT_EQ(parseer(t, sessie, spel, console), -1);
  EXPECT_TRUE(spel.played.empty());
  EXPECT_EQ(spel.slag_tot, 0);
  EXPECT_FLOAT_EQ(spel.iscoreMP_IMP, 50.0f);
  EXPECT_EQ(t.line[static_cast<size_t>(t.lnum)], "Kaartspel");

  // A score line that ends where the score should start hands on to the next non-empty
  // line, and the board ends after that one.
  f.score = "Score: ";
  t = tabel(f.regels());
  ASSERT_EQ(parseer(t, sessie, spel, console), -1);
  EXPECT_EQ(spel.scoreMP_IMP, "");
  EXPECT_EQ(t.line[static_cast<size_t>(t.lnum)], "*Slagen");
}

TEST(BoardParser, OwnersScoreOnPairsAndButlerPages) {
  struct Geval {
    Session sessie;
    std::string regel;
    std::string tekst;
    float waarde;
    std::string datum;
  };
  const Geval gevallen[] = {
      {paren(), "Score: 56,25%", "56.25%", 56.25f, ""},
      {paren(), "Score:   100%", "100%", 100.0f, ""},
      {butler(), "Score: 2,5 IMP   (Datum=NZ 140)", "2,5 IMP", 2.0f, "140"},
      {butler(), "Score: -3 IMP (Datum=OW -90)", "-3 IMP", -3.0f, "-90"},
      {butler(), "Score:  11 IMP    (datum = 220)", "11 IMP", 11.0f, "220"},
  };
  for (const Geval& g : gevallen) {
    Fixture f;
    f.score = g.regel;
    Board spel = geldig(f.regels(), g.sessie);
    EXPECT_EQ(spel.scoreMP_IMP, g.tekst) << g.regel;
    EXPECT_FLOAT_EQ(spel.iscoreMP_IMP, g.waarde) << g.regel;
    EXPECT_EQ(spel.datumscore, g.datum) << g.regel;
    EXPECT_EQ(spel.aant_kaarten(), 12) << g.regel;
  }
}

TEST(BoardParser, ResultScoreAndPlayFaultsStop) {
  struct Geval {
    const char* wat;
    std::function<void(Fixture&)> wijzig;
    int code;
    Session sessie = paren();
  };
  Regels vol_spel;
  for (int slag = 1; slag <= 13; ++slag) vol_spel.push_back("xx. SA S2 S3 S4");
  const Geval gevallen[] = {
      {"no *Resultaat", [](Fixture& f) { f.resultaat = "Resultaat : 3SA +1 door N 630"; }, 29},
      {"result line ends at the contract", [](Fixture& f) { f.resultaat = "*Resultaat : 3SA"; },
       29},
      {"result line too short", [](Fixture& f) { f.resultaat = "*Resultaat"; }, 29},
      {"no score", [](Fixture& f) { f.resultaat = "*Resultaat : 3SA +1 door N"; }, 29},
      {"declarer no seat", [](Fixture& f) { f.resultaat = "*Resultaat : 3SA +1 door X 630"; }, 2},
      {"score line without blank", [](Fixture& f) { f.score = "Score:56,25%"; }, 29},
      {"butler without =", [](Fixture& f) { f.score = "Score: 2 IMP (Datum NZ 140)"; }, 29,
       butler()},
      {"butler without )", [](Fixture& f) { f.score = "Score: 2 IMP (Datum=NZ 140"; }, 29,
       butler()},
      {"no *Slagen", [](Fixture& f) { f.slagen_kop = "Slagen"; }, 30},
      {"card of three characters", [](Fixture& f) { f.slagen[2] = " 3. RA R5 R2 S10"; }, 1},
      {"suit no suit", [](Fixture& f) { f.slagen[2] = " 3. RA R5 R2 X8"; }, 1},
      {"rank no rank", [](Fixture& f) { f.slagen[2] = " 3. RA R5 R2 RX"; }, 1},
      {"53 cards", [&](Fixture& f) { (f.slagen = vol_spel).push_back("14. SA"); }, 1},
  };
  for (const Geval& g : gevallen) {
    Fixture f;
    g.wijzig(f);
    EXPECT_EQ(stopcode(f.regels(), g.sessie), g.code) << g.wat;
  }
  Fixture f;
  f.slagen = vol_spel;
  EXPECT_EQ(geldig(f.regels()).aant_kaarten(), 52);
}

TEST(BoardParser, TrickLinesAddNoCardForTrailingWhiteSpace) {
  Fixture f;
  f.slagen = {" 1. SA S2 S3 S4 ", " 2. HV "};
  Board spel = geldig(f.regels());
  EXPECT_EQ(spel.played, (Regels{"SA", "S2", "S3", "S4", "HQ"}));
  EXPECT_EQ(spel.slag_tot, 2);
}

TEST(BoardParser, BoardAtTheEndOfThePageLeavesTheLineNumberAtTheEnd) {
  Fixture f;
  f.na_het_spel = {};
  LineTable t = tabel(f.regels());
  Session sessie = paren();
  Board spel;
  std::ostringstream console;
  ASSERT_EQ(parseer(t, sessie, spel, console), -1);
  EXPECT_EQ(spel.aant_kaarten(), 12);
  EXPECT_EQ(t.lnum, t.regelnum());
}

TEST(BoardParser, HandsAreCountedAsTheWholeDiagramLeftThem) {
  // The top seat's letter written as the bottom's: the bottom's holdings replace the top's in
  // that seat, and no hand holds more than 13 cards.
  Fixture zelfde;
  zelfde.diagram[1] = "O NZ           Z - Anna";
  const Board spel = geldig(zelfde.regels());
  EXPECT_EQ(spel.speler_2, Zetel::S);
  EXPECT_EQ(spel.hand[Zetel::S], (std::array<std::string, 4>{"43", "6532", "42", "JT984"}));
  EXPECT_EQ(spel.hand[Zetel::N], (std::array<std::string, 4>{}));

  // Four seats: a hand past 13 cards stops with the code of the line that takes it there, also
  // when a later line has a fault of its own, and says which hand.
  struct Geval {
    std::vector<std::pair<std::size_t, std::string>> wijzigingen;
    int code, regel;
    std::string reden;
  } gevallen[] = {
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
  for (const Geval& g : gevallen) {
    Fixture f;
    for (const auto& [regel, tekst] : g.wijzigingen) f.diagram[regel] = tekst;
    LineTable t = tabel(f.regels());
    Session sessie = paren();
    Board spel;
    std::ostringstream console;
    const auto stop = stop_van([&] { s0410_spel(t, sessie, spel, console); });
    ASSERT_TRUE(stop) << g.reden;
    EXPECT_EQ(stop->code(), g.code) << g.reden;
    EXPECT_EQ(stop->plaats.regel, g.regel) << g.reden;
    EXPECT_EQ(stop->plaats.spel, 7) << g.reden;
    EXPECT_EQ(stop->plaats.reden, g.reden);
  }
}
