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
  static const std::array<std::string_view, kTallyRecords> padded_description;
  // The number of the last situation (not the count of situations).
  static constexpr int last_situation = static_cast<int>(kSituations.size()) - 1;

  std::array<bool, kTallyRecords> shown{};         // shown in the overview reports
  std::array<bool, kTallyRecords> to_selection{};  // boards go to the selection PBN file
  int minimum_partnership = 0;                     // parameter 1
  int minimum_situation = 0;                       // parameter 2
};

// Start-up: a settings file Init_Kaartlens.csv that is there but cannot be read stops with 40
// before anything changes. Then creates the folders output and data, removes the temporary
// files a killed run left (data/*.tmp, those of the settings file and its backup), makes sure
// the settings file exists with the right number of lines (rebuilding it with a notice that
// names the backup, and a wait, otherwise, after a complete backup Init_Kaartlens.csv.bak; the
// earlier backups move on to .bak2 and .bak3) and reads the switches and parameters from it.
// Must run with the working folder's lock held.
void start_up(Catalogue& cat, Console& con);

// Mode 'l' writes the situation list, mode 'p' fresh settings-file contents, to `fl`.
void write_situation_list(char mode, std::ostream& fl);
