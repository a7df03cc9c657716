// Pages for the end-to-end tests, cut from the example folder and the fixtures: a page's
// header with a chosen set of its boards, and a settings file with another partnership
// minimum.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"

// The lines of `tekst`, each without its line end.
inline std::vector<std::string> regels_van(const std::string& tekst) {
  std::vector<std::string> uit;
  size_t begin = 0;
  while (begin < tekst.size()) {
    size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    uit.push_back(tekst.substr(begin, eind - begin));
    begin = eind + 1;
  }
  return uit;
}

// The board number of a board marker line ("Spel 7 (Z/Allen)  ... up <#begin>"), or 0 for
// any other line.
inline int spel_van_markering(const std::string& regel) {
  if (regel.rfind("Spel ", 0) != 0 || regel.find("up <#begin>") == std::string::npos) return 0;
  return std::atoi(regel.c_str() + 5);
}

// The page `pagina` with only the boards numbered in `spellen`, in that order: every line
// before the first board marker, then each board from its marker line up to the next marker.
inline std::string pagina_met_spellen(const std::string& pagina, const std::vector<int>& spellen) {
  const std::vector<std::string> regels = regels_van(pagina);
  std::string kop;
  std::map<int, std::string> spel_tekst;
  int huidig = 0;
  for (const std::string& regel : regels) {
    if (int nr = spel_van_markering(regel)) huidig = nr;
    (huidig == 0 ? kop : spel_tekst[huidig]) += regel + "\n";
  }
  std::string uit = kop;
  for (int nr : spellen) uit += spel_tekst.at(nr);
  return uit;
}

// Every board of `pagina`, from its first board marker on (no header).
inline std::string spellen_van(const std::string& pagina) {
  size_t pos = 0;
  for (const std::string& regel : regels_van(pagina)) {
    if (spel_van_markering(regel)) return pagina.substr(pos);
    pos += regel.size() + 1;
  }
  return "";
}

inline std::string voorbeeld(const std::string& naam) {
  return lees_bestand(bron_pad("examples/" + naam));
}

inline std::string fixture(const std::string& naam) {
  return lees_bestand(bron_pad("tests/e2e/fixtures/" + naam));
}

// A default settings file, as the program writes it, with `minimum` boards for a partnership
// to be reported.
inline std::string instellingen_met_minimum(int minimum) {
  static const std::string standaard =
      run_kaartlens({{"output/", ""}, {"data/", ""}}, "e\n").files.at("Init_Kaartlens.csv");
  const std::string oud = "parameter 1;24;";
  std::string uit = standaard;
  uit.replace(uit.find(oud), oud.size(), "parameter 1;" + std::to_string(minimum) + ";");
  return uit;
}

// The session overview file without its two title lines: the overview block alone.
inline std::string zonder_titels(const std::string& overzicht) {
  size_t tweede = overzicht.find('\n', overzicht.find('\n') + 1);
  return overzicht.substr(tweede + 1);
}

// How often `stuk` occurs in `tekst` (overlaps not counted).
inline size_t aantal(const std::string& tekst, const std::string& stuk) {
  size_t n = 0;
  for (size_t pos = tekst.find(stuk); pos != std::string::npos;
       pos = tekst.find(stuk, pos + stuk.size()))
    ++n;
  return n;
}
