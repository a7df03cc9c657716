#include "counting/details_log.h"

#include <charconv>
#include <string_view>

#include "base/strings.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// The lines are built by appending; each helper appends exactly what the printf conversion
// in its name gives.

// "%s": the text up to its first NUL.
void tekst(std::string& uit, std::string_view s) {
  uit += tot_nul(s);
}

// "%<breedte>s": the same, right-aligned.
void tekst_rechts(std::string& uit, const std::string& s, std::size_t breedte) {
  const std::string_view t = tot_nul(s);
  if (t.size() < breedte) uit.append(breedte - t.size(), ' ');
  uit += t;
}

// "%<breedte>d" (breedte 0: "%d").
void getal(std::string& uit, int waarde, std::size_t breedte = 0) {
  char cijfers[16];
  const auto [einde, fout] = std::to_chars(cijfers, cijfers + sizeof cijfers, waarde);
  (void)fout;  // an int always fits
  const auto lengte = static_cast<std::size_t>(einde - cijfers);
  if (lengte < breedte) uit.append(breedte - lengte, ' ');
  uit.append(cijfers, lengte);
}

// "%2s-%2s-%4s"
void datum(std::string& uit, const Board& spel) {
  tekst_rechts(uit, spel.record.dag, 2);
  uit += '-';
  tekst_rechts(uit, spel.record.maand, 2);
  uit += '-';
  tekst_rechts(uit, spel.record.jaar, 4);
}

}  // namespace

void maak_details_delen(DetailsDelen& delen, const Session& sessie, const Board& spel) {
  // txt: "%2s-%2s-%4s spel=%4d  i=" ... " - %s - %s & %s" and the page kind.
  std::string& kop = delen.txt_kop;
  kop.clear();
  datum(kop, spel);
  kop += " spel=";
  getal(kop, spel.number, 4);
  kop += "  i=";

  std::string& staart = delen.txt_staart;
  staart.clear();
  staart += " - ";
  tekst(staart, spel.record.event);
  staart += " - ";
  tekst(staart, sessie.naam_1);
  staart += " & ";
  tekst(staart, sessie.naam_2);
  staart += " - ";
  staart += scoring_woord(sessie.scoring);
  staart += '\n';

  // csv: ";%2s-%2s-%4s;%s;%d;%s;%s;" and the page kind.
  std::string& csv = delen.csv_staart;
  csv.clear();
  csv += ';';
  datum(csv, spel);
  csv += ';';
  tekst(csv, spel.record.event);
  csv += ';';
  getal(csv, spel.number);
  csv += ';';
  tekst(csv, sessie.naam_1);
  csv += ';';
  tekst(csv, sessie.naam_2);
  csv += ';';
  csv += scoring_woord(sessie.scoring);
  csv += ';';
  csv += '\n';
}

void voeg_details_regel_txt_toe(std::string& regel, const DetailsDelen& delen,
                                std::string_view beschrijving, int index) {
  regel += delen.txt_kop;
  getal(regel, index, 4);
  regel += " =";
  tekst(regel, beschrijving);
  regel += delen.txt_staart;
}

void voeg_details_regel_csv_toe(std::string& regel, const DetailsDelen& delen,
                                std::string_view beschrijving, int index) {
  getal(regel, index);
  regel += ';';
  tekst(regel, beschrijving);
  regel += delen.csv_staart;
}
