#include <array>
#include <string>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

// The result word: "=" made exactly, "+n" overtricks, "-n" down; empty when not played.
bool gehaald(const Board& spel) {
  return !spel.spel.resultaat.empty() &&
         (spel.spel.resultaat[0] == '=' || spel.spel.resultaat[0] == '+');
}
bool precies_gehaald(const Board& spel) {
  return !spel.spel.resultaat.empty() && spel.spel.resultaat[0] == '=';
}
bool down(const Board& spel) {
  return !spel.spel.resultaat.empty() && spel.spel.resultaat[0] == '-';
}

// Counts `index` with type 1 when the declarer is `eerste`, else type 2 when it is
// `tweede`, provided the condition holds.
void tel_voor_leider(Tellingen& uit, const Board& spel, int index, bool conditie, Zetel eerste,
                     Zetel tweede) {
  if (!conditie) return;
  if (spel.leider == eerste) {
    uit.push_back({index, 1});
  } else if (spel.leider == tweede) {
    uit.push_back({index, 2});
  }
}

int lengte(const Board& spel, Zetel zetel, size_t kleur) {
  return static_cast<int>(spel.hand[zetel][kleur].size());
}

// The lead is the second card listed for the first trick; a play record of fewer than
// two cards has none.
char uitkomst_kleur(const Board& spel) {
  if (spel.kaart.size() < 2 || spel.kaart[1].empty()) return 0;
  return spel.kaart[1][0];
}

}  // namespace

void tel_soort_spel(const Board& spel, const Facts& f, Tellingen& uit) {
  if (spel.afloop != Afloop::stilzit) uit.push_back({0, 0});

  if (f.play && spel.leider == spel.speler_1) {
    uit.push_back({1, 1});
  } else if (f.play && spel.leider == spel.speler_2) {
    uit.push_back({1, 2});
  } else if (f.defense && f.lead_1) {
    uit.push_back({2, 1});
  } else if (f.defense && f.lead_2) {
    uit.push_back({2, 2});
  } else if (spel.afloop == Afloop::rondpas && spel.dealer == spel.lho) {
    uit.push_back({3, 1});  // speler_1 makes the fourth pass
  } else if (spel.afloop == Afloop::rondpas && spel.dealer == spel.rho) {
    uit.push_back({3, 2});  // speler_2 makes the fourth pass
  } else if (spel.afloop == Afloop::rondpas) {
    uit.push_back({3, 0});
  } else if (spel.afloop == Afloop::stilzit) {
    uit.push_back({4, 0});
  } else if (spel.afloop == Afloop::arbitrage) {
    uit.push_back({5, 0});
  }
}

void tel_contracten(const Board& spel, const Facts& f, Tellingen& uit) {
  const bool sa = f.speelsoort == 'N';

  // Our contracts: type 1 when speler_1 declares, type 2 when speler_2 does.
  const auto wij = [&](int index, bool conditie) {
    tel_voor_leider(uit, spel, index, conditie, spel.speler_1, spel.speler_2);
  };
  wij(90, f.deelscore);
  wij(91, f.deelscore && !sa);
  wij(92, f.deelscore && sa);
  wij(93, f.deelscore && f.gedoubleerd);
  wij(94, f.manche && f.gedoubleerd);
  wij(95, f.geredoubleerd);
  wij(96, f.manche);
  wij(97, f.manche && !sa);
  wij(98, f.manche && sa);
  wij(99, f.klein_slem);
  wij(100, f.klein_slem && gehaald(spel));
  wij(101, f.klein_slem && down(spel));
  wij(102, f.groot_slem);
  wij(103, f.groot_slem && precies_gehaald(spel));
  wij(104, f.groot_slem && down(spel));
  wij(105, f.gemist_slem);

  // Their contracts: type 1 when rho declares (speler_1 leads), type 2 when lho does.
  const auto zij = [&](int index, bool conditie) {
    tel_voor_leider(uit, spel, index, conditie, spel.rho, spel.lho);
  };
  zij(106, f.deelscore);
  zij(107, f.deelscore && !sa);
  zij(108, f.deelscore && sa);
  zij(109, f.deelscore && f.gedoubleerd);
  zij(110, f.deelscore && f.gedoubleerd && down(spel));
  zij(111, f.deelscore && f.gedoubleerd && gehaald(spel));
  zij(112, f.manche);
  zij(113, f.manche && !sa);
  zij(114, f.manche && sa);
  zij(115, f.manche && f.gedoubleerd);
  zij(116, f.klein_slem);
  zij(117, f.groot_slem);
  zij(118, f.geredoubleerd);

  // Long suits in our hands, per suit from spades to clubs; the partnership's combined
  // length plays no part.
  const auto lange_kleur = [&](int index, auto past) {
    for (size_t kleur = 0; kleur < 4; ++kleur) {
      if (past(lengte(spel, spel.speler_1, kleur))) {
        uit.push_back({index, 1});
      } else if (past(lengte(spel, spel.speler_2, kleur))) {
        uit.push_back({index, 2});
      }
    }
  };
  lange_kleur(119, [](int n) { return n == 7; });
  lange_kleur(120, [](int n) { return n >= 8; });

  // Trump leads. A card's suit letter is never 'N', so no-trump contracts never count.
  const char uitkomst = uitkomst_kleur(spel);
  if (uitkomst != 0 && uitkomst == f.speelsoort) {
    if (spel.leider == spel.rho) {
      uit.push_back({121, 1});
    } else if (spel.leider == spel.lho) {
      uit.push_back({121, 2});
    } else if (spel.leider == spel.speler_1) {
      uit.push_back({122, 1});
    } else if (spel.leider == spel.speler_2) {
      uit.push_back({122, 2});
    }
  }
}
