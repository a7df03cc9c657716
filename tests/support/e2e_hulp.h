// Small helpers shared by the end-to-end tests of the output files: page variants cut from
// the example folder and the fixtures, settings files with chosen switches, and the files a
// run left.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/expected_files.h"
#include "support/tekst.h"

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

// A default settings file with `minimum` boards for a partnership to be reported.
inline std::string instellingen_met_minimum(int minimum) {
  return vervang(kVerwachteInstellingen, "parameter 1;24;",
                 "parameter 1;" + std::to_string(minimum) + ";");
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

// The text file `pad` left by a run ("" when there is none).
inline std::string tekst_bestand(const E2eResult& r, const std::string& pad) {
  auto it = r.files.find(pad);
  return it == r.files.end() ? std::string() : it->second;
}

// A default settings file in which the selection switch of every situation in `aan` is on.
inline std::string instellingen_met_selectie(std::initializer_list<int> aan) {
  std::string tekst = kVerwachteInstellingen;
  for (int n : aan) {
    const std::string nr = std::to_string(n);
    tekst = vervang(tekst, "\n" + nr + ";x; ;", "\n" + nr + ";x;x;");
  }
  return tekst;
}
