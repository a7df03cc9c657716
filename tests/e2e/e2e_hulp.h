// Small helpers shared by the end-to-end tests of the output files: fixtures, page variants,
// settings files with chosen switches, and text files compared line end independent.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "counting/expected_files.h"
#include "support/e2e_harness.h"
#include "support/tekst.h"

// A page from tests/e2e/fixtures.
inline std::string fixture(const std::string& naam) {
  return lees_bestand(bron_pad("tests/e2e/fixtures/" + naam));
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

// The end of an error stop on the console.
inline const std::string kFoutEinde = "\n\nEnter om programma af te sluiten.";
