#include <gtest/gtest.h>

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

// A hand holding exactly `punten` high-card points in honours, aces first.
std::string hand_met_punten(int punten) {
  std::string hand;
  for (int kleur = 0; kleur < 4; ++kleur) {
    if (kleur > 0) hand += '.';
    for (auto [rang, waarde] : {std::pair{'A', 4}, {'K', 3}, {'Q', 2}, {'J', 1}}) {
      if (punten >= waarde) {
        hand += rang;
        punten -= waarde;
      }
    }
  }
  return hand;
}

// The opening bid `opening` by `opener`, every seat before it passing; speler_1 sits North.
Tellingen zij_openen(Rol opener, const std::string& opening, int punten) {
  Board b = testbord::spel(Zetel::N);
  const Zetel zetel_opener = zetel(b, opener);
  b.hand[zetel_opener] = testbord::spel(Zetel::N, {hand_met_punten(punten)}).hand[Zetel::N];
  testbord::bieding(b, zetel(b, RHO), {});
  for (Zetel z = zetel(b, RHO); z != zetel_opener; z = na(z, 1)) b.bod.push_back("pas");
  for (const char* call : {opening.c_str(), "pas", "pas", "pas"}) b.bod.push_back(call);
  testbord::contract(b, opening, zetel_opener, "=");
  Session sessie;
  Facts f;
  analyseer_spel(b, sessie, f, 2);
  return tel_zij_openen(b, f);
}

}  // namespace

TEST(TheirOpenings, SituationsByOpeningAndOpenersPoints) {
  struct Geval {
    Rol opener;
    std::string opening;
    int punten;
    Tellingen verwacht;
  };
  const std::vector<Geval> gevallen = {
      {RHO, "1H", 12, {{59, 1}, {62, 1}}},
      {LHO, "1C", 12, {{59, 2}, {60, 2}}},
      {RHO, "1D", 12, {{59, 1}, {61, 1}}},
      {LHO, "1S", 12, {{59, 2}, {63, 2}}},
      {LHO, "1NT", 11, {{64, 2}, {65, 2}}},
      {LHO, "1NT", 12, {{64, 2}, {66, 2}}},
      {LHO, "1NT", 14, {{64, 2}, {66, 2}}},
      {LHO, "1NT", 15, {{64, 2}, {67, 2}}},
      {LHO, "1NT", 16, {{64, 2}, {67, 2}}},
      {RHO, "1NT", 17, {{64, 1}, {67, 1}}},
      {RHO, "1NT", 18, {{64, 1}}},
      {RHO, "2C", 22, {{68, 1}}},
      {LHO, "2D", 6, {{69, 2}}},
      {RHO, "2S", 3, {{70, 1}}},
      {LHO, "2H", 22, {{70, 2}}},
      {RHO, "2NT", 19, {{71, 1}}},
      {RHO, "2NT", 20, {{71, 1}, {72, 1}}},
      {LHO, "2NT", 21, {{71, 2}, {72, 2}}},
      {RHO, "2NT", 22, {{71, 1}}},
      {RHO, "3NT", 25, {{73, 1}}},
      {LHO, "3C", 5, {{73, 2}}},
      {LHO, "4H", 8, {{74, 2}}},
      {RHO, "4NT", 8, {{74, 1}}},
      {RHO, "5C", 8, {}},
      {S1, "1H", 12, {}},
      {S2, "1NT", 16, {}},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(zij_openen(g.opener, g.opening, g.punten), g.verwacht)
        << g.opener << " " << g.opening << " " << g.punten;
  }
}

TEST(TheirOpenings, NothingWithoutAnOpening) {
  // speler_1 sits East, so the opener that a board without play is left with (seat 0,
  // North) is rho: only the cleared opening keeps these boards out.
  const std::vector<std::string> rondpas = {"pas", "pas", "pas", "pas"};
  const std::vector<std::string> rho_opent = {"1H", "pas", "pas", "pas"};
  for (Afloop soort : {Afloop::rondpas, Afloop::stilzit, Afloop::arbitrage}) {
    Board b = testbord::spel(Zetel::E);
    testbord::bieding(b, Zetel::N, soort == Afloop::rondpas ? rondpas : rho_opent);
    b.afloop = soort;
    Session sessie;
    Facts f;
    analyseer_spel(b, sessie, f, 2);
    ASSERT_EQ(f.openaar, b.rho);
    EXPECT_EQ(tel_zij_openen(b, f), Tellingen{}) << soort;
  }
}
