#include "support/board_builder.h"

#include <cstdlib>
#include "page/notation.h"

namespace testbord {

namespace {

std::array<std::string, 4> kleuren(const std::string& hand) {
  std::array<std::string, 4> uit;
  size_t kleur = 0;
  for (char c : hand) {
    if (c == '.') {
      ++kleur;
    } else if (c != '-' && kleur < 4) {
      uit[kleur] += c;
    }
  }
  return uit;
}

}  // namespace

void zet_rollen(Board& b, Zetel speler_1) {
  b.speler_1 = speler_1;
  b.lho = na(speler_1, 1);
  b.speler_2 = na(speler_1, 2);
  b.rho = na(speler_1, 3);
}

Board spel(Zetel speler_1, const std::array<std::string, 4>& handen) {
  Board b;
  zet_rollen(b, speler_1);
  b.naam = {"N", "E", "S", "W"};
  b.record.kwetsbaar = "Niemand";
  for (Zetel zetel : kZetels) {
    b.hand[zetel] = kleuren(handen[static_cast<size_t>(zetel)]);
    for (size_t kleur = 0; kleur < 4; ++kleur) {
      for (char c : b.hand[zetel][kleur]) {
        b.holder[kleur * 13 + static_cast<size_t>(face2nummer(c))] = zetel;
      }
    }
  }
  return b;
}

void bieding(Board& b, Zetel dealer, const std::vector<std::string>& calls) {
  b.dealer = dealer;
  b.bod = calls;
  b.bod_pbn = calls;
}

void contract(Board& b, const std::string& contract, std::optional<Zetel> leider,
              const std::string& resultaat) {
  b.record.contract = contract;
  b.record.resultaat = resultaat;
  b.leider = leider;
  b.slagen_geboden = (contract[0] - '0') + 6;
  const int verschil = resultaat == "=" ? 0 : std::atoi(resultaat.c_str());
  b.slagen_gemaakt = b.slagen_geboden + verschil;
}

void kaarten(Board& b, const std::vector<std::string>& kaarten) {
  b.played = kaarten;
  b.slag_tot = (b.aant_kaarten() + 3) / 4;
}

}  // namespace testbord
