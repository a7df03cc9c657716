#include "counting/details_log.h"

#include <charconv>
#include <string_view>

#include "page/board.h"
#include "page/session.h"

namespace {

// The lines are built by appending rather than through printf: two lines for every counted
// situation of every board make this the busiest formatting of a batch. Each helper gives
// exactly what the printf conversion in its name gives.

// "%s": the text up to its first NUL.
void tekst(std::string& uit, const std::string& s) {
  uit += std::string_view(s.c_str());
}

// "%<breedte>s": the same, right-aligned.
void tekst_rechts(std::string& uit, const std::string& s, std::size_t breedte) {
  const std::string_view t(s.c_str());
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
  tekst_rechts(uit, spel.spel.dag, 2);
  uit += '-';
  tekst_rechts(uit, spel.spel.maand, 2);
  uit += '-';
  tekst_rechts(uit, spel.spel.jaar, 4);
}

}  // namespace

void voeg_details_regel_txt_toe(std::string& regel, const Session& sessie, const Board& spel,
                                const std::string& beschrijving, int index) {
  // "%2s-%2s-%4s spel=%4d  i=%4d =%s - %s - %s & %s"
  datum(regel, spel);
  regel += " spel=";
  getal(regel, spel.board, 4);
  regel += "  i=";
  getal(regel, index, 4);
  regel += " =";
  tekst(regel, beschrijving);
  regel += " - ";
  tekst(regel, spel.spel.event);
  regel += " - ";
  tekst(regel, sessie.naam_1);
  regel += " & ";
  tekst(regel, sessie.naam_2);
  if (sessie.paren) regel += " - paren";
  if (sessie.butler) regel += " - butler";
  regel += '\n';
}

void voeg_details_regel_csv_toe(std::string& regel, const Session& sessie, const Board& spel,
                                const std::string& beschrijving, int index) {
  // "%d;%s;%2s-%2s-%4s;%s;%d;%s;%s;"
  getal(regel, index);
  regel += ';';
  tekst(regel, beschrijving);
  regel += ';';
  datum(regel, spel);
  regel += ';';
  tekst(regel, spel.spel.event);
  regel += ';';
  getal(regel, spel.board);
  regel += ';';
  tekst(regel, sessie.naam_1);
  regel += ';';
  tekst(regel, sessie.naam_2);
  regel += ';';
  if (sessie.paren) regel += "paren;";
  if (sessie.butler) regel += "butler;";
  regel += '\n';
}

std::string details_regel_txt(const Session& sessie, const Board& spel,
                              const std::string& beschrijving, int index) {
  std::string regel;
  voeg_details_regel_txt_toe(regel, sessie, spel, beschrijving, index);
  return regel;
}

std::string details_regel_csv(const Session& sessie, const Board& spel,
                              const std::string& beschrijving, int index) {
  std::string regel;
  voeg_details_regel_csv_toe(regel, sessie, spel, beschrijving, index);
  return regel;
}
