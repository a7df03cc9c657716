#include "page/board_parser.h"

#include <string>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "page/auction.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/diagram.h"
#include "page/result_and_play.h"
#include "page/session.h"

namespace {

// Clears every board field; the event and the date belong to the page and stay. Texts and
// lists are cleared in place, so they keep their storage and a page's boards reuse it
// instead of allocating anew.
void nieuw_spel(Board& spel) {
  spel.number = 0;
  spel.dealer = Zetel::N;
  spel.record.kwetsbaar.clear();
  spel.record.contract.clear();
  spel.record.resultaat.clear();
  for (std::string& naam : spel.naam) naam.clear();
  spel.speler_1 = spel.speler_2 = spel.lho = spel.rho = Zetel::N;
  for (auto& hand : spel.hand)
    for (std::string& kleur : hand) kleur.clear();
  spel.holder = {};
  spel.bod.clear();
  spel.bod_pbn.clear();
  spel.notes = 0;
  spel.afloop = Afloop::gespeeld;
  spel.leider.reset();
  spel.slagen_geboden = 0;
  spel.slagen_gemaakt = 0;
  spel.score.clear();
  spel.scoreMP_IMP.clear();
  spel.iscoreMP_IMP = 0;
  spel.datumscore.clear();
  spel.played.clear();
  spel.slag_tot = 0;
}

void sa_wordt_nt(std::string& tekst) {
  std::size_t sa = tekst.find("SA");
  if (sa != std::string::npos) tekst.replace(sa, 2, "NT");
}

// The whole board from its marker line regels.lnum on.
void lees_spel(LineTable& regels, Session& sessie, Board& spel, std::ostream& console) {
  const int marker = regels.lnum;
  spel.kwetsbaar_regel = marker + 1;
  lees_diagram(regels, marker, spel);
  zoek_partner(spel, sessie);

  int einde_bieding = lees_bieding(regels, marker + kDiagramRegels - 1, spel);
  maak_pbn_biedingen(spel);
  Plek na_score = lees_resultaat_en_score(regels, einde_bieding, sessie, spel, console);
  // A passed-out board has no play; it ends where the score was read.
  int laatste =
      spel.afloop == Afloop::rondpas ? na_score.regel : lees_kaartspel(regels, na_score, spel);
  sa_wordt_nt(spel.record.contract);
  regels.lnum = volgende_significante_regel(regels, laatste + 1, console);
}

}  // namespace

void s0410_spel(LineTable& regels, Session& sessie, Board& spel, std::ostream& console) {
  if (regels.lnum < 0 || regels.lnum >= regels.regelnum()) fatal(Stop::spel_ontbreekt);
  nieuw_spel(spel);
  try {
    lees_spel(regels, sessie, spel, console);
  } catch (FatalError& fout) {
    // The number comes first on the marker line: every fault of the board comes after it.
    if (!fout.plaats.spel) fout.plaats.spel = spel.number;
    throw;
  }
}
