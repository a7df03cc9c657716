#include "page/result_and_play.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/board_lines.h"
#include "page/notation.h"
#include "page/session.h"

namespace {

constexpr std::size_t kVoorResultaat = 13;  // characters before the contract

bool bevat(std::string_view r, std::string_view tekst) {
  return r.find(tekst) != kGeen;
}

void niet_gespeeld(Board& spel, Afloop afloop) {
  spel.afloop = afloop;
  spel.record.contract.clear();
  spel.record.resultaat.clear();
  spel.score.clear();
  spel.slagen_geboden = 0;
  spel.slagen_gemaakt = 0;
  spel.leider.reset();
}

// Copies the word at `pos` (after white space) into `woord`; returns the blank after it,
// stopping with `fout` when the line ends before the word or no blank follows it.
std::size_t woord_met_blank(std::string_view r, std::size_t pos, std::string& woord, Stop fout) {
  pos = sla_wit_over(r, pos);
  if (pos >= r.size()) fatal(fout);
  std::size_t blank = LeesItem(woord, r, pos);
  if (blank == kGeen) fatal(fout);
  return blank;
}

// a + b, held within the range of int: absurd numbers on a page stay absurd (the analysis
// rejects such trick counts) instead of wrapping around.
int som_begrensd(int a, int b) {
  const long long som = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(som, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A played board: contract, result, one word passed, declarer letter, score.
void lees_gespeeld(std::string_view r, Board& spel) {
  spel.afloop = Afloop::gespeeld;
  if (r.size() <= kVoorResultaat) fatal(Stop::resultaat_te_kort);
  std::size_t pos =
      woord_met_blank(r, kVoorResultaat, spel.record.contract, Stop::resultaat_contract);
  spel.slagen_geboden = som_begrensd(tekst_naar_int(spel.record.contract), 6);
  pos = woord_met_blank(r, pos, spel.record.resultaat, Stop::resultaat_slagen);
  spel.slagen_gemaakt =
      bevat(spel.record.resultaat, "=")
          ? spel.slagen_geboden
          : som_begrensd(spel.slagen_geboden, tekst_naar_int(spel.record.resultaat));
  std::string woord;
  pos = woord_met_blank(r, pos, woord, Stop::resultaat_door);
  pos = woord_met_blank(r, pos, woord, Stop::resultaat_leider);
  spel.leider = seat2number(woord[0]);
  LeesItem(spel.score, r, sla_wit_over(r, pos));
}

// The owner's score on a pairs page: the rest of the line, decimal commas as full stops.
void lees_percentage(std::string_view r, std::size_t pos, Board& spel) {
  spel.scoreMP_IMP = std::string(r.substr(pos));
  for (char& c : spel.scoreMP_IMP)
    if (c == ',') c = '.';
  spel.iscoreMP_IMP = static_cast<float>(tekst_naar_double(spel.scoreMP_IMP));
  spel.datumscore.clear();
}

// The owner's score on a butler page: the IMPs and their unit, then the datum score
// between the word after the first "=" and the next ")". Returns the datum score's start.
std::size_t lees_imps(std::string_view r, std::size_t pos, Board& spel) {
  std::size_t eind = r.find(' ', pos);
  if (eind != kGeen) eind = r.find(' ', sla_wit_over(r, eind));
  spel.scoreMP_IMP = std::string(r.substr(pos, eind == kGeen ? kGeen : eind - pos));
  trim_rechts_behalve_eerste(spel.scoreMP_IMP);
  spel.iscoreMP_IMP = static_cast<float>(tekst_naar_double(spel.scoreMP_IMP));

  std::size_t is = r.find('=', pos);
  if (is == kGeen) fatal(Stop::score_is);
  std::size_t datum = sla_wit_over(r, blank_of_stop(r, is, Stop::score_datum));
  std::size_t haakje = r.find(')', datum);
  if (haakje == kGeen) fatal(Stop::score_haakje);
  spel.datumscore = std::string(r.substr(datum, haakje - datum));
  return datum;
}

}  // namespace

Plek lees_resultaat_en_score(const LineTable& regels, int vanaf, const Session& sessie, Board& spel,
                             std::ostream& console) {
  int i = volgende_significante_regel(regels, vanaf, console);
  std::string_view r = regel_of_stop(regels, i, Stop::resultaat_ontbreekt);
  spel.resultaat_regel = i;
  op_regel(i, [&] {
    if (!bevat(r, "*Resultaat")) fatal(Stop::resultaat_geen_regel);
    if (bevat(r, "Rondpas"))
      niet_gespeeld(spel, Afloop::rondpas);
    else if (bevat(r, "Spel niet gespeeld"))
      niet_gespeeld(spel, Afloop::stilzit);
    else if (bevat(r, "Kunstmatige score"))
      niet_gespeeld(spel, Afloop::arbitrage);
    else
      lees_gespeeld(r, spel);
  });

  Plek plek{i + 1, 0};
  std::string_view score = regel_of_stop(regels, plek.regel, Stop::score_ontbreekt);
  op_regel(plek.regel, [&] {
    plek.pos = sla_wit_over(score, blank_of_stop(score, 0, Stop::score_blank));
    if (sessie.scoring == Scoring::paren)
      lees_percentage(score, plek.pos, spel);
    else
      plek.pos = lees_imps(score, plek.pos, spel);
  });

  if (plek.pos >= score.size()) {
    // Nothing follows on the score line: go on at the next non-empty line.
    int n = regels.regelnum();
    do ++plek.regel;
    while (plek.regel < n && regels.line[static_cast<std::size_t>(plek.regel)].empty());
    plek.pos = 0;
  }
  return plek;
}

int lees_kaartspel(const LineTable& regels, Plek start, Board& spel) {
  int n = regels.regelnum();
  int i = start.regel;
  std::size_t vanaf = start.pos;
  for (;; ++i, vanaf = 0) {
    if (i >= n) fatal(Stop::slagen_ontbreekt, Plaats{.regel = std::max(0, n - 1)});
    std::string_view r = regels.line[static_cast<std::size_t>(i)];
    if (vanaf < r.size() && r.find("*Slagen", vanaf) != kGeen) break;
  }

  spel.played.clear();
  spel.played.reserve(52);
  spel.slag_tot = 0;
  for (++i; i < n; ++i) {
    std::string_view r = regels.line[static_cast<std::size_t>(i)];
    if (r.empty()) break;
    ++spel.slag_tot;
    const std::size_t lengte_regel = r.size();
    std::size_t pos = 4;  // the trick's number, not examined
    while (pos < lengte_regel) {
      while (pos < lengte_regel && i_isspace(r[pos])) ++pos;
      if (pos >= lengte_regel) break;
      // A card is one word of two characters: the suit letter and the rank.
      std::size_t eind = pos;
      while (eind < lengte_regel && r[eind] != ' ') ++eind;
      if (eind - pos != 2) fatal(Stop::slag_geen_kaart, Plaats{.regel = i});
      if (spel.played.size() == 52) fatal(Stop::slag_te_veel_kaarten, Plaats{.regel = i});
      const char kleur = kleur_van_pagina(r[pos]), rang = rang_van_pagina(r[pos + 1]);
      pos = eind;
      if (kleur == 0 || rang == 0) fatal(Stop::slag_geen_kaart, Plaats{.regel = i});
      spel.played.push_back({kleur, rang});
    }
  }
  return i;
}
