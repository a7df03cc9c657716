#include "counting/analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "counting/facts.h"
#include "page/session.h"
#include "support/board_builder.h"
#include "support/stop.h"

using namespace testbord::rollen;

namespace {

// Every flag of the derived facts, in declaration order.
std::array<int, 12> vlaggen(const Facts& f) {
  return {f.play,      f.defense, f.lead_1,     f.lead_2,     f.gedoubleerd, f.geredoubleerd,
          f.deelscore, f.manche,  f.klein_slem, f.groot_slem, f.gemist_slem, f.muiderberg};
}

// A played board: speler_1 West, so the roles are not the diagram's default seats.
Board gespeeld(const std::string& contract = "4S", Rol leider = S1,
               const std::string& resultaat = "=") {
  Board b = testbord::spel(Zetel::W);
  testbord::bieding(b, Zetel::N, {"1S", "pas", "4S", "pas", "pas", "pas"});
  testbord::contract(b, contract, zetel(b, leider), resultaat);
  return b;
}

Facts analyseer(Board& b, int spelnummer = 2) {
  Session sessie;
  Facts f;
  analyseer_spel(b, sessie, f, spelnummer);
  return f;
}

int stopcode(Board b) {
  return stop_code([&] { analyseer(b); });
}

}  // namespace

TEST(Analysis, PartnerNameIsTakenOnTheFirstBoardOnly) {
  Board b = testbord::spel(Zetel::S);
  b.afloop = Afloop::stilzit;
  b.naam = {"Anna", "Bert", "Carla", "Dirk"};
  Session sessie;
  sessie.naam_2 = "vorige";
  Facts f;
  analyseer_spel(b, sessie, f, 3);
  EXPECT_EQ(sessie.naam_2, "vorige");
  analyseer_spel(b, sessie, f, 1);
  EXPECT_EQ(sessie.naam_2, "Anna");  // speler_2 sits North when speler_1 is South
}

TEST(Analysis, SuitLengthsAndHighCardPoints) {
  Board b =
      testbord::spel(Zetel::N, {"AKJ.Q32.T98.7654", "-.AKQJ.AKQJ.AKQJT", "", "T98765432...2"});
  b.afloop = Afloop::stilzit;
  Facts f = analyseer(b);
  EXPECT_EQ((std::array<int, 4>{f.sch[0], f.har[0], f.rui[0], f.kla[0]}),
            (std::array<int, 4>{3, 3, 3, 4}));
  EXPECT_EQ((std::array<int, 4>{f.sch[1], f.har[1], f.rui[1], f.kla[1]}),
            (std::array<int, 4>{0, 4, 4, 5}));
  EXPECT_EQ((std::array<int, 4>{f.sch[3], f.har[3], f.rui[3], f.kla[3]}),
            (std::array<int, 4>{9, 0, 0, 1}));
  EXPECT_EQ(f.hcp, (std::array<float, 4>{10, 30, 0, 0}));
}

TEST(Analysis, OpeningIsTheFirstCallThatIsNotAPass) {
  struct Geval {
    Zetel dealer;
    std::vector<std::string> calls;
    Afloop afloop;
    std::string opening;
    int opening_nr;
    Zetel openaar;
  };
  using enum Zetel;
  const std::vector<Geval> gevallen = {
      {E, {"pas", "pas", "1H", "pas", "2H", "pas", "pas", "pas"}, Afloop::gespeeld, "1H", 2, W},
      {S, {"1NT", "pas", "3NT", "pas", "pas", "pas"}, Afloop::gespeeld, "1NT", 0, S},
      {W, {"pas", "2S", "pas", "pas", "pas"}, Afloop::gespeeld, "2S", 1, N},  // wraps round
      {W, {"pas", "pas", "pas", "pas"}, Afloop::rondpas, "", 4, N},
      {E, {}, Afloop::rondpas, "", 0, N},
  };
  for (const Geval& g : gevallen) {
    Board b = gespeeld();
    testbord::bieding(b, g.dealer, g.calls);
    b.afloop = g.afloop;
    Facts f = analyseer(b);
    EXPECT_EQ(f.opening, g.opening) << g.dealer << " " << g.calls.size();
    EXPECT_EQ(f.opening_nr, g.opening_nr) << g.opening;
    EXPECT_EQ(f.openaar, g.openaar) << g.opening;
  }
}

TEST(Analysis, VulnerabilityIsSeenFromOurSide) {
  struct Geval {
    std::string woord;
    Zetel speler_1;
    char code;
  };
  using enum Zetel;
  const std::vector<Geval> gevallen = {
      {"Niemand", N, 'n'}, {"Niemand", E, 'n'}, {"Allen", S, 'a'}, {"Allen", W, 'a'},
      {"NZ", N, 'w'},      {"NZ", E, 'z'},      {"OW", S, 'z'},    {"OW", W, 'w'},
      {"nz", N, 0},        {"NZ ", N, 0},  // the word must match whole and exactly
  };
  for (const Geval& g : gevallen) {
    Board b = testbord::spel(g.speler_1);
    b.afloop = Afloop::stilzit;
    b.record.kwetsbaar = g.woord;
    EXPECT_EQ(analyseer(b).kwetsbaarheid, testbord::kwetsbaarheid(g.code))
        << g.woord << " " << g.speler_1;
  }
}

TEST(Analysis, UnknownVulnerabilityKeepsThePreviousBoardsCode) {
  Session sessie;
  Facts f;
  Board b = testbord::spel(Zetel::E);
  b.afloop = Afloop::stilzit;
  b.record.kwetsbaar = "OW";
  analyseer_spel(b, sessie, f, 1);
  b.record.kwetsbaar = "Onbekend";
  analyseer_spel(b, sessie, f, 2);
  EXPECT_EQ(f.kwetsbaarheid, Kwetsbaarheid::wij);
}

TEST(Analysis, KindOfContractDoublingAndMissedSlam) {
  struct Geval {
    std::string contract;
    std::string resultaat;
    // deelscore, manche, klein_slem, groot_slem, gemist_slem, gedoubleerd, geredoubleerd
    std::array<int, 7> verwacht;
  };
  const std::vector<Geval> gevallen = {
      {"2NT", "=", {1, 0, 0, 0, 0, 0, 0}},  {"3NT", "=", {0, 1, 0, 0, 0, 0, 0}},
      {"4NT", "-1", {0, 1, 0, 0, 0, 0, 0}}, {"5NT", "=", {0, 1, 0, 0, 0, 0, 0}},
      {"3S", "+1", {1, 0, 0, 0, 0, 0, 0}},  {"4S", "=", {0, 1, 0, 0, 0, 0, 0}},
      {"5H", "=", {0, 1, 0, 0, 0, 0, 0}},   {"4D", "+1", {1, 0, 0, 0, 0, 0, 0}},
      {"5C", "=", {0, 1, 0, 0, 0, 0, 0}},   {"6H", "=", {0, 0, 1, 0, 0, 0, 0}},
      {"7NT", "=", {0, 0, 0, 1, 0, 0, 0}},  {"4S", "+2", {0, 1, 0, 0, 1, 0, 0}},
      {"2C", "+4", {1, 0, 0, 0, 1, 0, 0}},  {"6S", "+1", {0, 0, 1, 0, 0, 0, 0}},
      {"4Sx", "=", {0, 1, 0, 0, 0, 1, 0}},  {"4Sxx", "=", {0, 1, 0, 0, 0, 0, 1}},
      {"2HX", "-1", {1, 0, 0, 0, 0, 1, 0}}, {"2HXX", "-1", {1, 0, 0, 0, 0, 0, 1}},
      {"4Z", "=", {1, 0, 0, 0, 0, 0, 0}},  // unknown strain: classed by tricks alone
      {"6Z", "=", {0, 0, 1, 0, 0, 0, 0}},
  };
  for (const Geval& g : gevallen) {
    Board b = gespeeld(g.contract, S2, g.resultaat);
    Facts f = analyseer(b);
    EXPECT_EQ(f.speelsoort, g.contract[1]) << g.contract;
    EXPECT_EQ((std::array<int, 7>{f.deelscore, f.manche, f.klein_slem, f.groot_slem, f.gemist_slem,
                                  f.gedoubleerd, f.geredoubleerd}),
              g.verwacht)
        << g.contract << " " << g.resultaat;
  }
}

TEST(Analysis, DeclarersRole) {
  struct Geval {
    Rol leider;
    std::array<int, 4> verwacht;  // play, defense, lead_1, lead_2
  };
  const std::vector<Geval> gevallen = {
      {S1, {1, 0, 0, 0}}, {S2, {1, 0, 0, 0}}, {RHO, {0, 1, 1, 0}}, {LHO, {0, 1, 0, 1}}};
  for (const Geval& g : gevallen) {
    Board b = gespeeld("4S", g.leider);
    Facts f = analyseer(b);
    EXPECT_EQ((std::array<int, 4>{f.play, f.defense, f.lead_1, f.lead_2}), g.verwacht) << g.leider;
  }
}

TEST(Analysis, StopsOnADeclarerWithoutARoleAndOnALevelAboveSeven) {
  Board zonder_leider = gespeeld();
  zonder_leider.leider.reset();
  EXPECT_EQ(stopcode(zonder_leider), 41);

  Board rollen_tegenstrijdig = gespeeld("4S", RHO);
  rollen_tegenstrijdig.rho = rollen_tegenstrijdig.speler_1;  // no role left for that seat
  EXPECT_EQ(stopcode(rollen_tegenstrijdig), 41);

  EXPECT_EQ(stopcode(gespeeld("8S")), 56);
  EXPECT_EQ(stopcode(gespeeld("7S")), -1);
}

TEST(Analysis, Muiderberg) {
  struct Geval {
    std::string opening;
    std::string hand;  // the opener's, who sits at lho after a pass by speler_1 (dealer)
    int verwacht;
  };
  const std::vector<Geval> gevallen = {
      {"2H", "32.KJ432.2.Q9876", 1},  // 5 hearts, 4+ clubs, 6 points
      {"2H", "2.AJ432.KQ32.J32", 1},  // four diamonds, exactly 11 points
      {"2H", "2.AJ432.KQ32.Q32", 0},  // 12 points
      {"2H", "2.AQ4325.K32.432", 0},  // six hearts
      {"2H", "A32.KJ432.32.Q2", 0},   // no four-card minor
      {"2S", "KJ432.2.Q9876.32", 1},  // five spades
      {"2S", "32.KJ432.2.Q9876", 0},  // the five cards are hearts
      {"2D", "32.KJ432.Q9876.2", 0}, {"2NT", "32.KJ432.2.Q9876", 0},
  };
  for (const Geval& g : gevallen) {
    Board b = testbord::spel(Zetel::S);
    b.hand[b.lho] = testbord::spel(Zetel::N, {g.hand}).hand[Zetel::N];
    testbord::bieding(b, b.speler_1, {"pas", g.opening, "pas", "pas", "pas"});
    testbord::contract(b, g.opening, b.lho, "=");
    Facts f = analyseer(b);
    ASSERT_EQ(f.openaar, b.lho);
    EXPECT_EQ(f.muiderberg, g.verwacht) << g.opening << " " << g.hand;
  }
}

TEST(Analysis, BoardsWithoutPlayClearTheContractAndEveryFlag) {
  for (Afloop soort : {Afloop::rondpas, Afloop::stilzit, Afloop::arbitrage}) {
    Session sessie;
    Facts f;
    // A previous board leaves flags set that must not carry over.
    Board vorige = gespeeld("6Sxx", RHO, "+1");
    analyseer_spel(vorige, sessie, f, 1);
    ASSERT_EQ(f.klein_slem, 1);

    Board b = gespeeld("4Sx", S1, "=");
    testbord::bieding(b, Zetel::E, {"pas", "1H", "pas", "pas", "pas"});
    b.afloop = soort;
    analyseer_spel(b, sessie, f, 2);
    EXPECT_EQ(vlaggen(f), (std::array<int, 12>{})) << soort;
    EXPECT_EQ(f.opening, "") << soort;
    EXPECT_EQ(f.openaar, Zetel::N) << soort;
    EXPECT_EQ(f.opening_nr, 1) << soort;
    EXPECT_EQ(b.leider, std::nullopt) << soort;
    EXPECT_EQ(b.record.contract, "") << soort;
    EXPECT_EQ(b.record.resultaat, "") << soort;
    EXPECT_EQ(b.slagen_geboden, 0) << soort;
  }
}

TEST(Analysis, PlayedBoardsKeepTheInvariants) {
  for (const char* contract : {"1C", "3NTx", "4Hxx", "5D", "6NT", "7C"}) {
    for (auto leider : {S1, LHO, S2, RHO}) {
      for (const char* resultaat : {"=", "+1", "-3"}) {
        Board b = gespeeld(contract, leider, resultaat);
        Facts f = analyseer(b);
        const std::string context = std::string(contract) + " " + resultaat;
        EXPECT_EQ(f.deelscore + f.manche + f.klein_slem + f.groot_slem, 1) << context;
        EXPECT_EQ(f.play + f.defense, 1) << context;
        EXPECT_EQ(f.lead_1 + f.lead_2, f.defense) << context;
        EXPECT_LE(f.gedoubleerd + f.geredoubleerd, 1) << context;
      }
    }
  }
}
