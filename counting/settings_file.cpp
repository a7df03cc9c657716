#include "counting/settings_file.h"

#include <string>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "base/strings.h"
#include "base/unicode.h"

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

// The file's text: its bytes read by tekst_van_bestand (base/unicode.h). `fout` receives the
// position of the first character that could not be read (npos when none).
std::string tekst_van(std::string_view inhoud, std::size_t& fout) {
  std::string tekst(inhoud);
  fout = tekst_van_bestand(tekst);
  return tekst;
}

bool begint_met(std::string_view tekst, std::string_view begin) {
  return tekst.substr(0, begin.size()) == begin;
}

// The fields of a line, separated by ';'. A spreadsheet may put a field between double
// quotes: such a field runs to the quote that closes it, "" inside it standing for one quote
// and a ';' inside it for itself; what follows the closing quote up to the next ';' belongs to
// the field as written. A quote that is never closed runs to the end of the line.
std::vector<std::string> velden(std::string_view regel) {
  std::vector<std::string> uit(1);
  for (size_t i = 0; i < regel.size(); ++i) {
    const char c = regel[i];
    if (c == ';') {
      uit.emplace_back();
    } else if (c == '"' && uit.back().empty()) {
      for (++i; i < regel.size(); ++i) {
        if (regel[i] != '"') {
          uit.back() += regel[i];
        } else if (i + 1 < regel.size() && regel[i + 1] == '"') {
          uit.back() += '"';
          ++i;
        } else {
          break;
        }
      }
    } else {
      uit.back() += c;
    }
  }
  return uit;
}

[[noreturn]] void fout_in_bestand(std::ostream& con, Stop fout, std::size_t regel,
                                  std::string reden = "") {
  con << "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";
  fatal(fout, Plaats{.bestand = kInstellingenBestand,
                     .regel = static_cast<int>(regel),
                     .reden = std::move(reden)});
}

// A switch is on exactly when its field is a single lower-case x.
bool schakelaar(std::string_view veldtekst) {
  return veldtekst == "x";
}

}  // namespace

int tel_instellingen_regels(std::string_view inhoud) {
  std::size_t fout = 0;
  const std::string tekst = tekst_van(inhoud, fout);
  int aantal = 0;
  for (const Regel& r : splits_regels(tekst)) {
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

  std::size_t fout = 0;
  const std::string tekst = tekst_van(inhoud, fout);
  const std::vector<Regel> regels = splits_regels(tekst);
  if (fout != std::string::npos) {
    // The line the character stands on; one cut off at the very end belongs to the last line.
    std::size_t regel = 0;
    while (regel + 1 < regels.size() &&
           static_cast<std::size_t>(regels[regel + 1].tekst.data() - tekst.data()) <= fout)
      ++regel;
    fout_in_bestand(con, Stop::instellingen_tekens_onleesbaar, regel);
  }

  int situaties = 0;  // situation lines read so far: the number the next one must carry
  for (std::size_t i = 0; i < regels.size(); ++i) {
    const std::vector<std::string> v = velden(regels[i].tekst);
    const std::string& eerste = v[0];
    if (begint_met(eerste, "parameter 1")) {
      if (v.size() < 2) fout_in_bestand(con, Stop::instellingen_parameter, i);
      cat.minimum_partnership = tekst_naar_int(v[1]);
    } else if (begint_met(eerste, "-")) {
      continue;
    } else if (begint_met(eerste, "parameter 2")) {
      if (v.size() < 2) fout_in_bestand(con, Stop::instellingen_parameter, i);
      cat.minimum_situatie = tekst_naar_int(v[1]);
    } else if (begint_met(eerste, "nr")) {
      continue;
    } else {
      if (v.size() < 3) fout_in_bestand(con, Stop::instellingen_velden, i);
      if (situaties > cat.aant_tellingen)
        fout_in_bestand(con, Stop::instellingen_nummer, i,
                        "na situatie " + std::to_string(cat.aant_tellingen) +
                            " hoort geen situatie meer te staan");
      if (tekst_naar_int(eerste) != situaties)
        fout_in_bestand(con, Stop::instellingen_nummer, i,
                        "hier hoort situatie " + std::to_string(situaties) +
                            " (de situaties staan op volgorde, van 0 tot en met " +
                            std::to_string(cat.aant_tellingen) + ")");
      cat.sel_print[static_cast<size_t>(situaties)] = schakelaar(v[1]);
      cat.sel_pbn[static_cast<size_t>(situaties)] = schakelaar(v[2]);
      ++situaties;
    }
  }
}
