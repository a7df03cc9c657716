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
#include "support/pbn_spel.h"
#include "support/stop.h"

namespace {

std::vector<std::string> woorden(const std::string& tekst) {
  std::vector<std::string> uit;
  std::istringstream in(tekst);
  for (std::string w; in >> w;) uit.push_back(w);
  return uit;
}

// Deals the hands N, E, S, W given as "spades.hearts.diamonds.clubs" each.
void deel(Board& b, const std::string& handen) {
  b.holder.fill(std::nullopt);
  const std::vector<std::string> h = woorden(handen);
  for (Zetel seat : kZetels) {
    std::istringstream in(h[static_cast<size_t>(seat)]);
    for (int suit = 0; suit < 4; ++suit) {
      std::string kleur;
      std::getline(in, kleur, '.');
      b.hand[seat][suit] = kleur;
      for (char c : kleur) b.holder[static_cast<size_t>(suit * 13 + face2nummer(c))] = seat;
    }
  }
}

void bied(Board& b, const std::string& calls) {
  b.bod_pbn = woorden(calls);
}

void speel(Board& b, const std::string& kaarten, int slagen) {
  b.played = woorden(kaarten);
  b.slag_tot = slagen;
}

// Board 1 of a pairs page: 4H by South made, the owner Zuid at South; trick 2 is written on
// the page in playing order (South led), not in column order.
Board voorbeeld() {
  Board b;
  b.number = 1;
  b.dealer = Zetel::N;
  b.record.event = "Zomerdrive";
  b.record.jaar = "2020";
  b.record.maand = "11";
  b.record.dag = "05";
  b.record.kwetsbaar = "Niemand";
  b.record.contract = "4H";
  b.record.resultaat = "=";
  b.naam = {"Noord", "Oost", "Zuid", "West"};
  testbord::zet_rollen(b, Zetel::S);
  deel(b, "AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32");
  bied(b, "1S pass 2H pass 3H pass 4H pass pass pass");
  b.leider = Zetel::S;
  b.slagen_geboden = 10;
  b.slagen_gemaakt = 10;
  b.score = "420";
  b.scoreMP_IMP = "56.25%";
  b.iscoreMP_IMP = 56.25f;
  speel(b, "CQ C4 C7 CA HA H3 H4 H2", 2);
  return b;
}

Session paren_sessie() {
  Session s;
  s.naam_1 = "Zuid";
  s.naam_2 = "Noord";
  s.scoring = Scoring::paren;
  s.soort = PageKind::toernooi;
  return s;
}

Session butler_sessie() {
  Session s = paren_sessie();
  s.naam_1 = "Oost";
  s.naam_2 = "West";
  s.scoring = Scoring::butler;
  return s;
}

// Writes one game and checks that it reads back as well-formed PBN.
std::string schrijf(const Board& b, const Session& s, bool selectie = false, int spelnummer = 1) {
  std::ostringstream out;
  s0430_print_pbn(out, selectie, b, s, spelnummer);
  EXPECT_EQ(pbn_problemen(out.str()), std::vector<std::string>{}) << out.str();
  return out.str();
}

// The stop code, and in `uit` what was written before it.
int stop(const Board& b, const Session& s, std::string& uit) {
  std::ostringstream out;
  const int code = stop_code([&] { s0430_print_pbn(out, false, b, s, 1); });
  uit = out.str();
  return code;
}

// The text between `van` and `tot` (both excluded), or up to the end when `tot` is "".
std::string deel_tussen(const std::string& tekst, const std::string& van, const std::string& tot) {
  const size_t begin = tekst.find(van);
  if (begin == std::string::npos) return "<" + van + " missing>";
  const size_t eind = tot.empty() ? std::string::npos : tekst.find(tot, begin + van.size());
  return tekst.substr(begin + van.size(),
                      eind == std::string::npos ? std::string::npos : eind - begin - van.size());
}

}  // namespace

TEST(PbnWriter, ExampleGameInEachFileForm) {
  struct Case {
    bool selectie;
    int spelnummer;
    std::string kop;
  } cases[] = {
      {false, 1, kKop},
      {false, 2, ""},  // later boards of the session file start at the Board tag
      {true, 1, "[Event \"Zomerdrive - 05-11-2020\"]\n"},
      {true, 7, "[Event \"Zomerdrive - 05-11-2020\"]\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(schrijf(voorbeeld(), paren_sessie(), c.selectie, c.spelnummer),
              c.kop + kVoorbeeldRest)
        << c.selectie << " " << c.spelnummer;
}

TEST(PbnWriter, SessionFileOfTwoBoards) {
  Board tweede = voorbeeld();
  tweede.number = 2;
  std::ostringstream out;
  s0430_print_pbn(out, false, voorbeeld(), paren_sessie(), 1);
  s0430_print_pbn(out, false, tweede, paren_sessie(), 2);
  EXPECT_EQ(out.str(),
            kKop + kVoorbeeldRest + vervang(kVoorbeeldRest, "[Board \"1\"]", "[Board \"2\"]"));
  EXPECT_EQ(pbn_problemen(out.str()), std::vector<std::string>{});
}

TEST(PbnWriter, ButlerGameWithOwnerAtEast) {
  Board b = voorbeeld();
  testbord::zet_rollen(b, Zetel::E);
  b.scoreMP_IMP = "-3 IMP";
  b.datumscore = "1.50";
  EXPECT_EQ(schrijf(b, butler_sessie()), kKop + voorbeeld_rest_butler());
}

TEST(PbnWriter, PassedOutBoardDealerEast) {
  Board b = voorbeeld();
  b.number = 2;
  b.dealer = Zetel::E;
  b.record.kwetsbaar = "NZ";
  b.record.contract = "";
  b.record.resultaat = "";
  b.afloop = Afloop::rondpas;
  b.leider.reset();
  b.slagen_geboden = b.slagen_gemaakt = 0;
  b.score = "";
  b.scoreMP_IMP = "50.00%";
  bied(b, "pass pass pass pass");
  speel(b, "", 7);  // the trick count of an earlier board is not read
  EXPECT_EQ(schrijf(b, paren_sessie(), 0, 2),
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
  for (Afloop afloop : {Afloop::stilzit, Afloop::arbitrage}) {
    Board b = voorbeeld();
    b.afloop = afloop;
    b.record.kwetsbaar = "Allen";
    b.record.contract = "";
    b.leider.reset();
    b.slagen_gemaakt = 0;
    b.score = "";
    b.scoreMP_IMP = "60.00%";
    bied(b, "");
    EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()), "[Vulnerable ", "[Deal"), "\"All\"]\n");
    EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()), "[Declarer ", ""),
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
  struct Case {
    std::string calls, regels;
  } cases[] = {
      {"pass", "pass \n"},
      {"1C pass pass", "1C pass pass \n"},
      {"1C pass pass pass", "1C pass pass\npass \n"},
      {"1C=1= X 1H pass 1S pass 2C", "1C=1= X 1H\npass 1S pass 2C \n"},
      {"1C X 1H pass 1S pass 2C pass", "1C X 1H\npass 1S pass 2C\npass \n"},
      {"1C 1D 1H 1S 1NT 2C 2D 2H 2S 2NT 3C", "1C 1D 1H\n1S 1NT 2C 2D\n2H 2S 2NT 3C \n"},
  };
  for (const Case& c : cases) {
    Board b = voorbeeld();
    bied(b, c.calls);
    EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()), "[Auction \"N\"]\n", "[Play"), c.regels)
        << c.calls;
  }
}

TEST(PbnWriter, ScoreCommentFollowsTheOwnersSeat) {
  // The owner's name from the page header need not stand in the diagram (blanks, case).
  struct Case {
    Zetel speler_1;
    std::string naam_1, regel;
  } cases[] = {
      {Zetel::N, "Noord", "{Score NZ = 56.25%}\n"},
      {Zetel::S, "Zuid", "{Score NZ = 56.25%}\n"},
      {Zetel::E, "Oost", "{Score OW = 56.25%}\n"},
      {Zetel::W, "West", "{Score OW = 56.25%}\n"},
      {Zetel::S, "Jan de Zuid", "{Score NZ = 56.25%}\n"},
      {Zetel::W, "west", "{Score OW = 56.25%}\n"},
      {Zetel::E, "Zuid", "{Score OW = 56.25%}\n"},
  };
  for (const Case& c : cases) {
    Board b = voorbeeld();
    b.speler_1 = c.speler_1;
    Session s = paren_sessie();
    s.naam_1 = c.naam_1;
    EXPECT_EQ(deel_tussen(schrijf(b, s), "[Result \"10\"]\n", "[Score "), c.regel) << c.naam_1;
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
    Board b = voorbeeld();
    b.record.contract = c.contract;
    EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()), "[Declarer \"S\"]\n", "[Result"), c.tag);
  }
}

TEST(PbnWriter, PlayColumnsStartWithTheOpeningLeader) {
  // The same two tricks, on the page in playing order, for each declarer.
  struct Case {
    Zetel leider;
    std::string play;
  } cases[] = {
      {Zetel::S, "[Play \"W\"]\nCQ C4 C7 CA  \nH3 H4 H2 HA  \n"},
      {Zetel::W, "[Play \"N\"]\nC4 C7 CA CQ  \nH4 H2 HA H3  \n"},
      {Zetel::N, "[Play \"E\"]\nC7 CA CQ C4  \nH2 HA H3 H4  \n"},
      {Zetel::E, "[Play \"S\"]\nCA CQ C4 C7  \nHA H3 H4 H2  \n"},
  };
  for (const Case& c : cases) {
    Board b = voorbeeld();
    b.leider = c.leider;
    EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()),
                          "[Auction \"N\"]\n1S pass 2H\n"
                          "pass 3H pass 4H\npass pass pass \n",
                          ""),
              c.play + "\n\n")
        << letter(c.leider);
  }
}

TEST(PbnWriter, ClaimedLastTrickLeavesMissingCardsAsHyphens) {
  Board b = voorbeeld();
  speel(b, "CQ C4 C7 CA HA H3 H4 H2 S3 SK", 3);
  EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()), "[Play \"W\"]\n", ""),
            "CQ C4 C7 CA  \n"
            "H3 H4 H2 HA  \n"
            "S3 SK  -  -  \n"
            "\n\n");
}

TEST(PbnWriter, VoidLeavesNothingBetweenTheDots) {
  Board b = voorbeeld();
  deel(b, ".J94.T87.T987654 AKQT982.KQ2.AKQ. J76.A8765.432.AK 543.T3.J965.QJ32");
  speel(b, "CQ C4 S2 CA", 1);
  const std::string uit = schrijf(b, paren_sessie());
  EXPECT_EQ(deel_tussen(uit, "[Deal \"", "\"]"),
            "N:.J94.T87.T987654 AKQT982.KQ2.AKQ. J76.A8765.432.AK 543.T3.J965.QJ32");
  EXPECT_EQ(deel_tussen(uit, "[Play \"W\"]\n", ""), "CQ C4 S2 CA  \n\n\n");
}

TEST(PbnWriter, StopsLeaveThePartialTagLine) {
  const std::string tot_vulnerable = kVoorbeeldRest.substr(0, kVoorbeeldRest.find("-\"]\n[Deal"));
  const std::string tot_play = kVoorbeeldRest.substr(0, kVoorbeeldRest.find("W\"]\nCQ"));
  struct Case {
    const char* naam;
    void (*breek)(Board&);
    int code;
    std::string uit;
  } cases[] = {
      {"vulnerability", [](Board& b) { b.record.kwetsbaar = "niemand"; }, 31, kKop + tot_vulnerable},
      {"declarer", [](Board& b) { b.leider.reset(); }, 32,
       kKop + vervang(tot_play, "[Declarer \"S\"]", "[Declarer \" \"]")},
      {"suit of a played card", [](Board& b) { b.played[2] = "R7"; }, 1,
       kKop + tot_play + "W\"]\nCQ C4 "},
  };
  for (const Case& c : cases) {
    Board b = voorbeeld();
    c.breek(b);
    std::string uit;
    EXPECT_EQ(stop(b, paren_sessie(), uit), c.code) << c.naam;
    EXPECT_EQ(uit, c.uit) << c.naam;
  }
}

TEST(PbnWriter, CardOfNoRankIsHeldByNoSeat) {
  // A ten written "10" on the page gives the card "1"; it must not index past the deal.
  Board b = voorbeeld();
  speel(b, "CQ C1 C7 CA", 1);
  EXPECT_EQ(deel_tussen(schrijf(b, paren_sessie()), "[Play \"W\"]\n", ""), "CQ  - C7 CA  \n\n\n");
}
