#include "counting/settings_file.h"

#include <string>
#include <vector>

#include "base/fatal.h"
#include "base/strings.h"

namespace {

struct Regel {
  std::string_view tekst;  // without its line end
  bool afgesloten;         // a line end follows
};

// Cuts the text into lines at CR LF, CR or LF.
std::vector<Regel> splits_regels(std::string_view inhoud) {
  std::vector<Regel> regels;
  size_t begin = 0;
  while (begin < inhoud.size()) {
    size_t eind = inhoud.find_first_of("\r\n", begin);
    if (eind == std::string_view::npos) {
      regels.push_back({inhoud.substr(begin), false});
      break;
    }
    regels.push_back({inhoud.substr(begin, eind - begin), true});
    begin = eind + 1;
    if (inhoud[eind] == '\r' && begin < inhoud.size() && inhoud[begin] == '\n') ++begin;
  }
  return regels;
}

bool begint_met(std::string_view tekst, std::string_view begin) {
  return tekst.substr(0, begin.size()) == begin;
}

// Field `nr` (0 = before the first ';'), ending at the next ';' or at the line end. False
// when the line has fewer than `nr` separators.
bool veld(std::string_view regel, int nr, std::string_view& uit) {
  size_t begin = 0;
  for (int i = 0; i < nr; ++i) {
    size_t puntkomma = regel.find(';', begin);
    if (puntkomma == std::string_view::npos) return false;
    begin = puntkomma + 1;
  }
  uit = regel.substr(begin, regel.find(';', begin) - begin);
  return true;
}

[[noreturn]] void fout_in_bestand(std::ostream& con, Stop fout) {
  con << "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";
  fatal(fout);
}

// A switch is on exactly when its field is a single lower-case x.
bool schakelaar(std::string_view veldtekst) {
  return veldtekst == "x";
}

}  // namespace

int tel_instellingen_regels(std::string_view inhoud) {
  int aantal = 0;
  for (const Regel& r : splits_regels(inhoud)) {
    size_t tekens = r.tekst.size() + (r.afgesloten ? 1 : 0);
    aantal += static_cast<int>((tekens + kInstellingenStuk - 1) / kInstellingenStuk);
  }
  return aantal;
}

void lees_instellingen(std::string_view inhoud, Catalogue& cat, std::ostream& con) {
  cat.sel_print.fill(false);
  cat.sel_pbn.fill(false);
  cat.minimum_partnership = 0;
  cat.minimum_situatie = 0;

  int situaties = 0;  // situation lines read so far: the number the next one must carry
  for (const Regel& r : splits_regels(inhoud)) {
    std::string_view regel = r.tekst;
    std::string_view waarde, overzicht, selectie;
    if (begint_met(regel, "parameter 1")) {
      if (!veld(regel, 1, waarde)) fout_in_bestand(con, Stop::instellingen_parameter);
      cat.minimum_partnership = tekst_naar_int(waarde);
    } else if (begint_met(regel, "-")) {
      continue;
    } else if (begint_met(regel, "parameter 2")) {
      if (!veld(regel, 1, waarde)) fout_in_bestand(con, Stop::instellingen_parameter);
      cat.minimum_situatie = tekst_naar_int(waarde);
    } else if (begint_met(regel, "nr")) {
      continue;
    } else {
      std::string_view nummer;
      veld(regel, 0, nummer);
      if (!veld(regel, 1, overzicht) || !veld(regel, 2, selectie))
        fout_in_bestand(con, Stop::instellingen_velden);
      if (situaties > cat.aant_tellingen || tekst_naar_int(nummer) != situaties)
        fout_in_bestand(con, Stop::instellingen_nummer);
      cat.sel_print[static_cast<size_t>(situaties)] = schakelaar(overzicht);
      cat.sel_pbn[static_cast<size_t>(situaties)] = schakelaar(selectie);
      ++situaties;
    }
  }
}
