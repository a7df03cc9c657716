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

Board spel(int speler_1, const std::array<std::string, 4>& handen) {
  Board b;
  b.speler_1 = speler_1;
  b.lho = (speler_1 + 1) % 4;
  b.speler_2 = (speler_1 + 2) % 4;
  b.rho = (speler_1 + 3) % 4;
  b.naam = {"N", "E", "S", "W"};
  b.spel.kwetsbaar = "Niemand";
  b.spel.gever = 'N';
  b.card.fill(-1);
  for (size_t zetel = 0; zetel < 4; ++zetel) {
    b.hand[zetel] = kleuren(handen[zetel]);
    for (size_t kleur = 0; kleur < 4; ++kleur) {
      for (char c : b.hand[zetel][kleur]) {
        b.card[kleur * 13 + static_cast<size_t>(face2nummer(c))] = static_cast<int>(zetel);
      }
    }
  }
  return b;
}

void bieding(Board& b, int dealer, const std::vector<std::string>& calls) {
  b.dealer = dealer;
  b.spel.gever = "NESW"[dealer];
  b.bod = calls;
  b.bod_pbn = calls;
}

void contract(Board& b, const std::string& contract, int leider, const std::string& resultaat) {
  b.spel.contract = contract;
  b.spel.resultaat = resultaat;
  b.leider = leider;
  b.declarer = leider >= 0 && leider < 4 ? "NESW"[leider] : ' ';
  b.slagen_geboden = (contract[0] - '0') + 6;
  const int verschil = resultaat == "=" ? 0 : std::atoi(resultaat.c_str());
  b.slagen_gemaakt = b.slagen_geboden + verschil;
}

void kaarten(Board& b, const std::vector<std::string>& kaarten) {
  b.kaart = kaarten;
  b.slag_tot = (b.aant_kaarten() + 3) / 4;
}

}  // namespace testbord
