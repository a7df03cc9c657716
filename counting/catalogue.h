// The catalogue of situations as the program uses it: the descriptions of the table in
// counting/situations.h padded to 41 characters, the number of each group's first
// situation, and the switches and parameters read from the settings file.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "counting/situations.h"

struct Console;

struct Catalogue {
  // The descriptions padded with spaces to 41 characters, by situation number; the slots
  // after the last situation are empty.
  static const std::array<std::string_view, kTallyRecords> stat_type;
  // The number of the first situation of each group (soort_spel starts at 0).
  static constexpr int aant_wij_openen = groep_start(Groep::wij_openen);
  static constexpr int aant_zij_volgen_na_1x = groep_start(Groep::zij_volgen_na_1x);
  static constexpr int aant_zij_volgen_na_1nt = groep_start(Groep::zij_volgen_na_1nt);
  static constexpr int aant_zij_openen = groep_start(Groep::zij_openen);
  static constexpr int aant_wij_volgen_na_1x = groep_start(Groep::wij_volgen_na_1x);
  static constexpr int aant_wij_volgen_na_1nt = groep_start(Groep::wij_volgen_na_1nt);
  static constexpr int aant_wij_spelen = groep_start(Groep::wij_spelen);
  static constexpr int aant_zij_spelen = groep_start(Groep::zij_spelen);
  static constexpr int aant_overig = groep_start(Groep::overig);
  // The number of the last situation (not the count of situations).
  static constexpr int aant_tellingen = static_cast<int>(kSituaties.size()) - 1;

  std::array<bool, kTallyRecords> sel_print{};  // shown in the overview reports
  std::array<bool, kTallyRecords> sel_pbn{};    // boards go to the selection PBN file
  int minimum_partnership = 0;                  // parameter 1
  int minimum_situatie = 0;                     // parameter 2
};

// Start-up: creates the folders output and data, removes the temporary files a killed run
// left (data/*.tmp, those of the settings file and its backup), makes sure the settings file
// Init_Kaartlens.csv exists with the right number of lines (rebuilding it with a notice and
// a wait otherwise, after a complete backup Init_Kaartlens.csv.bak) and reads the switches
// and parameters from it. Must run with the working folder's lock held.
void s0090_initialiseer(Catalogue& cat, Console& con);

// Mode 'l' writes the situation list, mode 'p' fresh settings-file contents, to `fl`.
void s0150_print_lijst(char mode, std::ostream& fl);
