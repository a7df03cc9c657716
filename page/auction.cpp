#include "page/auction.h"

#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/board_lines.h"

namespace {

// Adds the calls of one auction line to spel.bod.
void lees_biedregel(std::string_view r, Board& spel) {
  std::size_t pos = 0;
  while (pos != kGeen) {
    pos = sla_wit_over(r, pos);
    if (pos >= r.size()) break;
    // The call runs up to the next blank; a hyphen stands for no call.
    const std::size_t blank = r.find(' ', pos);
    const std::string_view woord = r.substr(pos, blank == kGeen ? kGeen : blank - pos);
    if (woord[0] != '-') spel.bod.emplace_back(woord);
    pos = blank;
  }
}

}  // namespace

int lees_bieding(const LineTable& regels, int laatste_diagramregel, Board& spel) {
  int i = laatste_diagramregel + 2;
  while (regel_of_stop(regels, i, Stop::bieding_ontbreekt).empty()) ++i;
  i += 2;  // the two heading lines
  spel.bod.clear();
  for (;; ++i) {
    std::string_view r = regel_of_stop(regels, i, Stop::bieding_onvolledig);
    if (r.empty()) break;
    lees_biedregel(r, spel);
  }
  return i;
}

void maak_pbn_biedingen(Board& spel) {
  spel.notes = 0;
  spel.bod_pbn.clear();
  for (std::string& bod : spel.bod) {
    std::size_t ster = bod.find('*');
    bool alert = ster != std::string::npos;
    if (alert) bod.resize(ster);
    std::size_t sa = bod.find("SA");
    if (sa != std::string::npos) bod.replace(sa, 2, "NT");

    std::string_view naam = bod;
    if (vgl(bod, "pas"))
      naam = "pass";
    else if (vgl(bod, "dbl"))
      naam = "X";
    else if (vgl(bod, "rdbl"))
      naam = "XX";
    std::string& pbn = spel.bod_pbn.emplace_back(naam);
    if (alert) {
      pbn += '=';
      pbn += std::to_string(++spel.notes);
      pbn += '=';
    }
  }
}
