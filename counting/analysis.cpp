#include "counting/analysis.h"

#include <optional>
#include <string>

#include "base/fatal.h"
#include "counting/facts.h"
#include "page/board.h"
#include "page/session.h"

namespace {

int kaart_punten(char rang) {
  switch (rang) {
    case 'A':
      return 4;
    case 'K':
      return 3;
    case 'Q':
      return 2;
    case 'J':
      return 1;
    default:
      return 0;
  }
}

// The vulnerability word seen from our side; none for a word that is none of the four.
std::optional<Kwetsbaarheid> kwetsbaarheid_wij(const std::string& woord, Zetel speler_1) {
  const bool wij_nz = noord_zuid(speler_1);
  if (woord == "Niemand") return Kwetsbaarheid::niemand;
  if (woord == "Allen") return Kwetsbaarheid::allen;
  if (woord == "NZ") return wij_nz ? Kwetsbaarheid::wij : Kwetsbaarheid::zij;
  if (woord == "OW") return wij_nz ? Kwetsbaarheid::zij : Kwetsbaarheid::wij;
  return std::nullopt;
}

void wis_vlaggen(Facts& f) {
  f.play = f.defense = f.lead_1 = f.lead_2 = false;
  f.gedoubleerd = f.geredoubleerd = false;
  f.deelscore = f.manche = f.klein_slem = f.groot_slem = f.gemist_slem = false;
  f.muiderberg = false;
}

void rol_van_leider(const Board& spel, Facts& f) {
  if (spel.leider == spel.speler_1 || spel.leider == spel.speler_2) {
    f.play = true;
  } else if (spel.leider == spel.rho) {
    f.defense = true;
    f.lead_1 = true;
  } else if (spel.leider == spel.lho) {
    f.defense = true;
    f.lead_2 = true;
  } else {
    fatal(Stop::analyse_leider_zonder_rol, spel.plaats(spel.resultaat_regel));
  }
}

void soort_contract(const Board& spel, Facts& f) {
  const int geboden = spel.slagen_geboden;
  const char s = f.speelsoort;
  if (s == 'N' && geboden >= 9 && geboden <= 11) {
    f.manche = true;
  } else if ((s == 'S' || s == 'H') && (geboden == 10 || geboden == 11)) {
    f.manche = true;
  } else if ((s == 'C' || s == 'D') && geboden == 11) {
    f.manche = true;
  } else if (geboden <= 11) {
    f.deelscore = true;
  } else if (geboden == 12) {
    f.klein_slem = true;
  } else if (geboden == 13) {
    f.groot_slem = true;
  } else {
    fatal(Stop::analyse_te_veel_slagen, spel.plaats(spel.resultaat_regel));
  }
}

// A weak two in a major with exactly five cards in it, a four-card minor, and at most
// 11 points.
bool is_muiderberg(const Facts& f) {
  const std::string kop = f.opening.substr(0, 2);
  const Zetel o = f.openaar;
  const bool vijf_in_hoog = (kop == "2H" && f.har[o] == 5) || (kop == "2S" && f.sch[o] == 5);
  const bool lage_vierkaart = f.kla[o] >= 4 || f.rui[o] >= 4;
  return vijf_in_hoog && lage_vierkaart && f.hcp[o] <= 11;
}

}  // namespace

void analyseer_spel(Board& spel, Session& sessie, Facts& f, int spelnummer) {
  if (spelnummer == 1) sessie.naam_2 = spel.naam[spel.speler_2];

  for (Zetel zetel : kZetels) {
    const auto& hand = spel.hand[zetel];
    f.sch[zetel] = static_cast<int>(hand[0].size());
    f.har[zetel] = static_cast<int>(hand[1].size());
    f.rui[zetel] = static_cast<int>(hand[2].size());
    f.kla[zetel] = static_cast<int>(hand[3].size());
  }

  // The walk stops at the first call that is not a pass; past the last call the auction
  // reads as the empty entry, so a passed-out or empty auction stops there.
  int positie = 0;
  while (spel.call(positie) == "pas") ++positie;
  f.opening = spel.call(positie);
  f.opening_nr = positie;
  f.openaar = na(spel.dealer, positie);

  // Summed as whole numbers, which single precision holds exactly: the same value as a
  // float sum.
  for (Zetel zetel : kZetels) {
    int punten = 0;
    for (const std::string& kleur : spel.hand[zetel]) {
      for (char rang : kleur) punten += kaart_punten(rang);
    }
    f.hcp[zetel] = static_cast<float>(punten);
  }

  // An unknown word keeps the previous board's code.
  if (auto wij = kwetsbaarheid_wij(spel.record.kwetsbaar, spel.speler_1)) f.kwetsbaarheid = wij;

  // The strain follows the level digit; a contract too short to hold one has no strain.
  f.speelsoort = spel.record.contract.size() >= 2 ? spel.record.contract[1] : 0;

  wis_vlaggen(f);
  if (spel.afloop != Afloop::gespeeld) {
    f.openaar = Zetel::N;
    f.opening.clear();
    spel.leider.reset();
    spel.record.contract.clear();
    spel.record.resultaat.clear();
    spel.slagen_geboden = 0;
    return;
  }

  rol_van_leider(spel, f);

  const std::string& contract = spel.record.contract;
  if (contract.find("xx") != std::string::npos || contract.find("XX") != std::string::npos) {
    f.geredoubleerd = true;
  } else if (contract.find_first_of("xX") != std::string::npos) {
    f.gedoubleerd = true;
  }

  soort_contract(spel, f);
  f.gemist_slem = !f.klein_slem && !f.groot_slem && spel.slagen_gemaakt >= 12;
  f.muiderberg = is_muiderberg(f);
}
