#include "counting/details_log.h"

#include "page/board.h"
#include "page/session.h"
#include "run/strings.h"

std::string details_regel_txt(const Session& sessie, const Board& spel,
                              const std::string& beschrijving, int index) {
  std::string regel = strprintf(
      "%2s-%2s-%4s spel=%4d  i=%4d =%s - %s - %s & %s", spel.spel.dag.c_str(),
      spel.spel.maand.c_str(), spel.spel.jaar.c_str(), spel.board, index, beschrijving.c_str(),
      spel.spel.event.c_str(), sessie.naam_1.c_str(), sessie.naam_2.c_str());
  if (sessie.paren) regel += " - paren";
  if (sessie.butler) regel += " - butler";
  regel += '\n';
  return regel;
}

std::string details_regel_csv(const Session& sessie, const Board& spel,
                              const std::string& beschrijving, int index) {
  std::string regel =
      strprintf("%d;%s;%2s-%2s-%4s;%s;%d;%s;%s;", index, beschrijving.c_str(),
                spel.spel.dag.c_str(), spel.spel.maand.c_str(), spel.spel.jaar.c_str(),
                spel.spel.event.c_str(), spel.board, sessie.naam_1.c_str(), sessie.naam_2.c_str());
  if (sessie.paren) regel += "paren;";
  if (sessie.butler) regel += "butler;";
  regel += '\n';
  return regel;
}
