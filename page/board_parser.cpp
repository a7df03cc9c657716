#include "page/board_parser.h"

#include <string>
#include <utility>
#include <vector>

#include "page/auction.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/diagram.h"
#include "page/result_and_play.h"
#include "page/session.h"
#include "run/fatal.h"

namespace {

// Clears every board field; the event and the date belong to the page and stay. The
// lists keep their storage, so a page's boards reuse it instead of allocating anew.
void nieuw_spel(Board& spel) {
  SpelRecord pagina = std::move(spel.spel);
  std::vector<std::string> bod = std::move(spel.bod), bod_pbn = std::move(spel.bod_pbn),
                           kaart = std::move(spel.kaart);
  spel = Board{};
  spel.spel.event = std::move(pagina.event);
  spel.spel.jaar = std::move(pagina.jaar);
  spel.spel.maand = std::move(pagina.maand);
  spel.spel.dag = std::move(pagina.dag);
  spel.card.fill(-1);
  bod.clear();
  bod_pbn.clear();
  kaart.clear();
  spel.bod = std::move(bod);
  spel.bod_pbn = std::move(bod_pbn);
  spel.kaart = std::move(kaart);
}

void sa_wordt_nt(std::string& tekst) {
  std::size_t sa = tekst.find("SA");
  if (sa != std::string::npos) tekst.replace(sa, 2, "NT");
}

}  // namespace

void s0410_spel(LineTable& regels, Session& sessie, Board& spel, std::ostream& console) {
  if (regels.lnum < 0 || regels.lnum >= regels_in_tabel(regels)) fatal(3);
  nieuw_spel(spel);
  int marker = regels.lnum;
  lees_diagram(regels, marker, spel);
  zoek_partner(spel, sessie);

  int einde_bieding = lees_bieding(regels, marker + kDiagramRegels - 1, spel);
  maak_pbn_biedingen(spel);
  Plek na_score = lees_resultaat_en_score(regels, einde_bieding, sessie, spel, console);
  // A passed-out board has no play; it ends where the score was read.
  int laatste = spel.rondpas ? na_score.regel : lees_kaartspel(regels, na_score, spel);
  sa_wordt_nt(spel.spel.contract);

  if (spel.spel.gever == 'O') spel.spel.gever = 'E';
  if (spel.spel.gever == 'Z') spel.spel.gever = 'S';
  regels.lnum = volgende_significante_regel(regels, laatste + 1, console);
}
