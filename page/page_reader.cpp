#include "page/page_reader.h"

#include <fstream>
#include <sstream>
#include <string>

#include "base/fatal.h"
#include "base/platform.h"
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

// The whole file in one read of its size (pages may be many megabytes); a file whose size
// cannot be taken (not a regular file) is read to its end piece by piece.
std::string lees_geheel(std::ifstream& fp) {
  std::filebuf& buf = *fp.rdbuf();
  const std::streamoff grootte = buf.pubseekoff(0, std::ios::end, std::ios::in);
  if (grootte >= 0 && buf.pubseekpos(0, std::ios::in) == 0) {
    std::string tekst(static_cast<std::size_t>(grootte), '\0');
    fp.read(tekst.data(), grootte);
    tekst.resize(static_cast<std::size_t>(fp.gcount()));
    return tekst;
  }
  std::ostringstream tekst;
  tekst << fp.rdbuf();
  return tekst.str();
}

void nieuwe_pagina(Session& sessie, Board& spel) {
  spel.bod.clear();
  spel.bod_pbn.clear();
  sessie.naam_1.clear();
  sessie.naam_2.clear();
  sessie.totaal_telling = false;
}

}  // namespace

void lees_pagina_uit_tekst(LineTable& regels, Session& sessie, Board& spel,
                           std::string_view tekst) {
  nieuwe_pagina(sessie, spel);
  lees_regels_uit_tekst(regels, tekst);
}

void s0300_sessie_lees_regels(const std::string& file_in, std::ostream& con, LineTable& regels,
                              Session& sessie, Board& spel) {
  // Binary, so that pages with CR LF line ends read the same on every platform.
  std::ifstream fp(pad_van(file_in), std::ios::binary);
  if (!fp.is_open()) {
    con << "Error bestand niet gevonden\n";
    fatal(Stop::pagina_niet_gevonden);
  }
  lees_pagina_uit_tekst(regels, sessie, spel, lees_geheel(fp));
}
