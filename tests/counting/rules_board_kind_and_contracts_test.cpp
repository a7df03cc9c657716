#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "counting/analysis.h"
#include "counting/facts.h"
#include "counting/rules.h"
#include "page/session.h"
#include "support/board_builder.h"
#include "support/tellingen.h"

using namespace testbord::rollen;

namespace {

// speler_1 sits East, so no role falls on its default diagram seat.
constexpr Zetel kEigenaar = Zetel::E;

Board gespeeld(const std::string& contract, Rol leider, const std::string& resultaat) {
  Board b = testbord::spel(kEigenaar);
  testbord::bieding(b, Zetel::N, {"1S", "pas", "pas", "pas"});
  testbord::contract(b, contract, zetel(b, leider), resultaat);
  return b;
}

Facts analyseer(Board& b) {
  Session sessie;
  Facts f;
  analyseer_spel(b, sessie, f, 2);
  return f;
}

Tellingen soort_spel(Board b) {
  Facts f = analyseer(b);
  return tel_soort_spel(b, f);
}

Tellingen contracten(Board b) {
  Facts f = analyseer(b);
  return tel_contracten(b, f);
}

}  // namespace

TEST(BoardKind, OneKindPerBoardAfterTheTotal) {
  struct Geval {
    Afloop soort;
    Rol rol;  // the declarer of a played board, the dealer of a passed-out one
    Tellingen verwacht;
  };
  const std::vector<Geval> gevallen = {
      {Afloop::gespeeld, S1, {{0, 0}, {1, 1}}},  {Afloop::gespeeld, S2, {{0, 0}, {1, 2}}},
      {Afloop::gespeeld, RHO, {{0, 0}, {2, 1}}}, {Afloop::gespeeld, LHO, {{0, 0}, {2, 2}}},
      {Afloop::rondpas, LHO, {{0, 0}, {3, 1}}},  // speler_1 makes the fourth pass
      {Afloop::rondpas, RHO, {{0, 0}, {3, 2}}},  {Afloop::rondpas, S1, {{0, 0}, {3, 0}}},
      {Afloop::rondpas, S2, {{0, 0}, {3, 0}}},   {Afloop::stilzit, S1, {{4, 0}}},
      {Afloop::arbitrage, S1, {{0, 0}, {5, 0}}},
  };
  for (const Geval& g : gevallen) {
    Board b = gespeeld("3NT", g.rol, "=");
    if (g.soort == Afloop::rondpas)
      testbord::bieding(b, zetel(b, g.rol), {"pas", "pas", "pas", "pas"});
    b.afloop = g.soort;
    EXPECT_EQ(soort_spel(b), g.verwacht) << g.soort << " " << g.rol;
  }
}

TEST(Contracts, OursAndTheirsByKindAndOutcome) {
  struct Geval {
    std::string contract;
    Rol leider;
    std::string resultaat;
    Tellingen verwacht;
  };
  const std::vector<Geval> gevallen = {
      {"2NT", S1, "=", {{90, 1}, {92, 1}}},
      {"3Cx", S2, "+1", {{90, 2}, {91, 2}, {93, 2}}},
      {"4S", S2, "+2", {{96, 2}, {97, 2}, {105, 2}}},  // 12 tricks in a game
      {"3NTx", S1, "-1", {{94, 1}, {96, 1}, {98, 1}}},
      {"4Hxx", S1, "=", {{95, 1}, {96, 1}, {97, 1}}},
      {"6NT", S1, "+1", {{99, 1}, {100, 1}}},  // a slam is no game
      {"6Sxx", S2, "-1", {{95, 2}, {99, 2}, {101, 2}}},
      {"7H", S1, "=", {{102, 1}, {103, 1}}},
      {"7H", S1, "-1", {{102, 1}, {104, 1}}},
      {"2Hx", LHO, "-2", {{106, 2}, {107, 2}, {109, 2}, {110, 2}}},
      {"2Hx", RHO, "+1", {{106, 1}, {107, 1}, {109, 1}, {111, 1}}},
      {"1NT", RHO, "+5", {{106, 1}, {108, 1}}},  // no missed-slam row for their side
      {"3NT", LHO, "-1", {{112, 2}, {114, 2}}},
      {"5Dx", LHO, "=", {{112, 2}, {113, 2}, {115, 2}}},
      {"4Sxx", RHO, "=", {{112, 1}, {113, 1}, {118, 1}}},  // redoubled is not doubled
      {"6H", RHO, "-2", {{116, 1}}},
      {"7C", LHO, "=", {{117, 2}}},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(contracten(gespeeld(g.contract, g.leider, g.resultaat)), g.verwacht)
        << g.contract << " " << g.resultaat << " " << g.leider;
  }
}

TEST(Contracts, LongSuitsInOurHandsPerSuit) {
  struct Geval {
    std::string speler_1, speler_2, tegenstander;  // hands
    Tellingen verwacht;
  };
  const std::vector<Geval> gevallen = {
      {"AKQJ432.32.32.2", "5.AKQJ432.4.43", "", {{119, 1}, {119, 2}}},
      {"AKQJ432.32.32.2", "5.4.43.AKQJ9876", "", {{119, 1}, {120, 2}}},
      {"2.AKQJ5432.32.2", "5.4.AKQJ987.43", "", {{119, 2}, {120, 1}}},
      {"AKQJ432.32.32.2", "T98765.4.4.AK", "", {{119, 1}}},  // 13 together is no 8-card suit
      {"AKQJ98765432..2.", "T.4.4.AKQJ98", "", {{120, 1}}},  // 12 cards count as 8 or more
      {"AKQ2.J94.T87.654", "A.KQJ9876.A.876", "2.AKQJ5432.32.2", {{119, 2}}},
  };
  for (const Geval& g : gevallen) {
    Board b = gespeeld("1C", RHO, "-1");  // a club part score: no contract situations
    b.hand[b.speler_1] = testbord::spel(Zetel::N, {g.speler_1}).hand[Zetel::N];
    b.hand[b.speler_2] = testbord::spel(Zetel::N, {g.speler_2}).hand[Zetel::N];
    b.hand[b.lho] = testbord::spel(Zetel::N, {g.tegenstander}).hand[Zetel::N];
    Tellingen verwacht = {{106, 1}, {107, 1}};
    verwacht.insert(verwacht.end(), g.verwacht.begin(), g.verwacht.end());
    EXPECT_EQ(contracten(b), verwacht) << g.speler_1 << " " << g.speler_2;
  }
}

TEST(Contracts, BoardsWithoutPlayCountOnlyTheirLongSuits) {
  Board b = testbord::spel(kEigenaar, {"", "AKQJ432.32.32.2", "", "2.AKQJ5432.32.2"});
  testbord::bieding(b, Zetel::N, {"pas", "pas", "pas", "pas"});
  b.afloop = Afloop::rondpas;
  testbord::kaarten(b, {"C2", "C3"});
  EXPECT_EQ(contracten(b), (Tellingen{{119, 1}, {120, 2}}));
}

TEST(Contracts, TrumpLeadIsTheSecondCardOfThePlay) {
  struct Geval {
    std::string contract;
    Rol leider;
    std::vector<std::string> kaarten;
    Tellingen verwacht;  // after the contract situations
  };
  const std::vector<Geval> gevallen = {
      {"4H", RHO, {"S2", "H5", "H2", "HA"}, {{121, 1}}},
      {"4H", LHO, {"C2", "H5"}, {{121, 2}}},
      {"4H", S1, {"S2", "H5"}, {{122, 1}}},
      {"4H", S2, {"S2", "H5", "D3"}, {{122, 2}}},
      {"4H", RHO, {"H5", "S2", "H2", "HA"}, {}},  // only the first card is a trump
      {"4H", RHO, {"H5"}, {}},                    // no lead card at all
      {"4H", RHO, {}, {}},
      {"3NT", RHO, {"S2", "H5"}, {}},
  };
  for (const Geval& g : gevallen) {
    Board b = gespeeld(g.contract, g.leider, "=");
    testbord::kaarten(b, g.kaarten);
    Tellingen zonder = contracten(gespeeld(g.contract, g.leider, "="));
    Tellingen verwacht = zonder;
    verwacht.insert(verwacht.end(), g.verwacht.begin(), g.verwacht.end());
    EXPECT_EQ(contracten(b), verwacht) << g.contract << " " << g.leider;
  }
}
