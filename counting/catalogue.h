// The catalogue of 123 situations (0 to 122) with their 41-character descriptions and
// group starts, and the switches and parameters read from the settings file.
#pragma once

#include <array>
#include <ostream>
#include <string>

struct Console;

inline constexpr int kTallyRecords = 132;  // every per-situation table has 132 slots
inline constexpr int kDescriptionWidth = 41;

struct Catalogue {
  std::array<std::string, kTallyRecords> stat_type;  // descriptions padded to 41 characters
  int aant_wij_openen = 0;
  int aant_zij_volgen_na_1x = 0;
  int aant_zij_volgen_na_1nt = 0;
  int aant_zij_openen = 0;
  int aant_wij_volgen_na_1x = 0;
  int aant_wij_volgen_na_1nt = 0;
  int aant_wij_spelen = 0;
  int aant_zij_spelen = 0;
  int aant_overig = 0;
  int aant_tellingen = 0;                      // number of the last situation (122)
  std::array<int, kTallyRecords> sel_print{};  // shown in the overview reports
  std::array<int, kTallyRecords> sel_pbn{};    // boards go to the selection PBN file
  int minimum_partnership = 0;                 // parameter 1
  int minimum_situatie = 0;                    // parameter 2
};

// Stores the descriptions and group starts (switches and parameters are left alone).
void bouw_catalogus(Catalogue& cat);

// Start-up: creates the folders output and data, builds the catalogue, makes sure the
// settings file Init_Kaartlens.csv exists with the right number of lines (rebuilding it
// with a notice and a wait otherwise) and reads the switches and parameters from it.
void s0090_initialiseer(Catalogue& cat, Console& con);

// Mode 'l' writes the situation list, mode 'p' fresh settings-file contents, to `fl`.
void s0150_print_lijst(const Catalogue& cat, char mode, std::ostream& fl);
