// The situations that do not look at the auction: the kind of board (0 to 5), the contract
// by the side that played it and how it ended (90 to 118), our long suits (119, 120) and
// trump leads (121, 122).
#include <cstddef>
#include <optional>
#include <string>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

// The result word: "=" made exactly, "+n" overtricks, "-n" down; empty when not played.
bool gehaald(const Board& spel) {
  return !spel.record.resultaat.empty() &&
         (spel.record.resultaat[0] == '=' || spel.record.resultaat[0] == '+');
}
bool precies_gehaald(const Board& spel) {
  return !spel.record.resultaat.empty() && spel.record.resultaat[0] == '=';
}
bool down(const Board& spel) {
  return !spel.record.resultaat.empty() && spel.record.resultaat[0] == '-';
}

int lengte(const Board& spel, Zetel zetel, std::size_t kleur) {
  return static_cast<int>(spel.hand[zetel][kleur].size());
}

// The lead is the second card listed for the first trick; a play record of fewer than
// two cards has none.
char uitkomst_kleur(const Board& spel) {
  if (spel.played.size() < 2 || spel.played[1].empty()) return 0;
  return spel.played[1][0];
}

// Our contracts: type 1 when speler_1 declares, type 2 when speler_2 does.
void wij_spelen(const Board& spel, const Facts& f, Tellingen& uit) {
  const std::optional<int> type = type_van(spel.leider, spel.speler_1, spel.speler_2);
  if (!type) return;
  const bool sa = f.speelsoort == 'N';
  Rijen tel{uit, *type};
  tel(90, f.deelscore);
  tel(91, f.deelscore && !sa);
  tel(92, f.deelscore && sa);
  tel(93, f.deelscore && f.gedoubleerd);
  tel(94, f.manche && f.gedoubleerd);
  tel(95, f.geredoubleerd);
  tel(96, f.manche);
  tel(97, f.manche && !sa);
  tel(98, f.manche && sa);
  tel(99, f.klein_slem);
  tel(100, f.klein_slem && gehaald(spel));
  tel(101, f.klein_slem && down(spel));
  tel(102, f.groot_slem);
  tel(103, f.groot_slem && precies_gehaald(spel));
  tel(104, f.groot_slem && down(spel));
  tel(105, f.gemist_slem);
}

// Their contracts: type 1 when rho declares (speler_1 leads), type 2 when lho does.
void zij_spelen(const Board& spel, const Facts& f, Tellingen& uit) {
  const std::optional<int> type = type_van(spel.leider, spel.rho, spel.lho);
  if (!type) return;
  const bool sa = f.speelsoort == 'N';
  Rijen tel{uit, *type};
  tel(106, f.deelscore);
  tel(107, f.deelscore && !sa);
  tel(108, f.deelscore && sa);
  tel(109, f.deelscore && f.gedoubleerd);
  tel(110, f.deelscore && f.gedoubleerd && down(spel));
  tel(111, f.deelscore && f.gedoubleerd && gehaald(spel));
  tel(112, f.manche);
  tel(113, f.manche && !sa);
  tel(114, f.manche && sa);
  tel(115, f.manche && f.gedoubleerd);
  tel(116, f.klein_slem);
  tel(117, f.groot_slem);
  tel(118, f.geredoubleerd);
}

// Long suits in our hands, per suit from spades to clubs: type 1 when speler_1 holds one,
// else type 2 when speler_2 does. The partnership's combined length plays no part.
void lange_kleuren(const Board& spel, Tellingen& uit) {
  for (std::size_t kleur = 0; kleur < 4; ++kleur) {
    EersteRij rij{uit};
    rij(119, 1, lengte(spel, spel.speler_1, kleur) == 7);
    rij(119, 2, lengte(spel, spel.speler_2, kleur) == 7);
  }
  for (std::size_t kleur = 0; kleur < 4; ++kleur) {
    EersteRij rij{uit};
    rij(120, 1, lengte(spel, spel.speler_1, kleur) >= 8);
    rij(120, 2, lengte(spel, spel.speler_2, kleur) >= 8);
  }
}

// Trump leads: the lead card's suit is the strain of the contract. A card's suit letter is
// never 'N', so no-trump contracts never count.
void troefstart(const Board& spel, const Facts& f, Tellingen& uit) {
  const char uitkomst = uitkomst_kleur(spel);
  if (uitkomst == 0 || uitkomst != f.speelsoort) return;
  EersteRij rij{uit};
  rij(121, 1, spel.leider == spel.rho);  // speler_1 led
  rij(121, 2, spel.leider == spel.lho);  // speler_2 led
  rij(122, 1, spel.leider == spel.speler_1);
  rij(122, 2, spel.leider == spel.speler_2);
}

}  // namespace

void tel_soort_spel(const Board& spel, const Facts& f, Tellingen& uit) {
  // Every board counts in the total, except one not played at this table.
  Rijen totaal{uit, 0};
  totaal(0, spel.afloop != Afloop::stilzit);

  // Then the first of these rows that holds; on a played board one of the first four does.
  const bool rondpas = spel.afloop == Afloop::rondpas;
  EersteRij rij{uit};
  rij(1, 1, f.play && spel.leider == spel.speler_1);
  rij(1, 2, f.play && spel.leider == spel.speler_2);
  rij(2, 1, f.defense && f.lead_1);
  rij(2, 2, f.defense && f.lead_2);
  rij(3, 1, rondpas && spel.dealer == spel.lho);  // speler_1 makes the fourth pass
  rij(3, 2, rondpas && spel.dealer == spel.rho);  // speler_2 makes the fourth pass
  rij(3, 0, rondpas);
  rij(4, 0, spel.afloop == Afloop::stilzit);
  rij(5, 0, spel.afloop == Afloop::arbitrage);
}

void tel_contracten(const Board& spel, const Facts& f, Tellingen& uit) {
  wij_spelen(spel, f, uit);
  zij_spelen(spel, f, uit);
  lange_kleuren(spel, uit);
  troefstart(spel, f, uit);
}
