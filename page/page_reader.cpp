#include "page/page_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "base/fatal.h"
#include "base/files.h"
#include "base/unicode.h"
#include "page/board.h"
#include "page/session.h"

void lees_regels_uit_tekst(LineTable& regels, std::string_view tekst) {
  regels.line.clear();
  std::size_t begin = 0;
  while (begin < tekst.size()) {
    std::size_t lf = tekst.find('\n', begin);
    std::size_t einde = lf == std::string_view::npos ? tekst.size() : lf;
    std::string_view regel = tekst.substr(begin, einde - begin);
    // Whatever follows a carriage return on the same line is dropped.
    std::size_t cr = regel.find('\r');
    if (cr != std::string_view::npos) regel = regel.substr(0, cr);
    regels.line.emplace_back(regel);
    begin = einde + 1;
  }
  regels.lnum = 0;
}

namespace {

void nieuwe_pagina(Session& sessie, Board& spel) {
  spel.bod.clear();
  spel.bod_pbn.clear();
  sessie.naam_1.clear();
  sessie.naam_2.clear();
  sessie.totaal_telling = false;
}

}  // namespace

void lees_pagina_uit_tekst(LineTable& regels, Session& sessie, Board& spel, std::string inhoud) {
  nieuwe_pagina(sessie, spel);
  const std::size_t fout = tekst_van_bestand(inhoud);
  lees_regels_uit_tekst(regels, inhoud);
  regels.onleesbaar.reset();
  if (fout != std::string::npos) {
    // The line the character stands on; one cut off at the very end belongs to the last line.
    const auto regel =
        std::count(inhoud.begin(), inhoud.begin() + static_cast<std::ptrdiff_t>(fout), '\n');
    regels.onleesbaar = std::max(0, std::min(static_cast<int>(regel), regels.regelnum() - 1));
  }
}

void s0300_sessie_lees_regels(const PaginaBron& bron, LineTable& regels, Session& sessie,
                              Board& spel) {
  std::string inhoud;
  int fout = 0;
  if (!lees_heel_bestand(bron.file_in, inhoud, fout)) {
    if (!bron.batch) stop_bij_bestand(Stop::pagina_niet_leesbaar, bron.file_in, fout);
    bron.con << "Error bestand niet gevonden\n";
    stop_bij_bestand(Stop::pagina_niet_gevonden, bron.file_in, fout);
  }
  lees_pagina_uit_tekst(regels, sessie, spel, std::move(inhoud));
}

bool lijkt_op_pagina(const LineTable& regels) {
  for (std::string_view r : regels.line) {
    for (std::size_t p = r.find("Spel "); p != std::string_view::npos; p = r.find("Spel ", p + 1)) {
      const std::size_t cijfer = p + 5;
      if (cijfer < r.size() && r[cijfer] >= '0' && r[cijfer] <= '9' &&
          r.find('(', cijfer) != std::string_view::npos)
        return true;
    }
  }
  return false;
}
