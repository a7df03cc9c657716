// The settings file Init_Kaartlens.csv: its length check and the reading of the switches
// and parameters, on the file's contents so that both work without a file system.
#pragma once

#include <iterator>
#include <ostream>
#include <string_view>

#include "counting/catalogue.h"

inline constexpr const char* kSettingsFile = "Init_Kaartlens.csv";
// The longest piece the length check reads at a time; a longer line counts once per piece.
inline constexpr int kSettingsPiece = 999;

// Both functions take the file's bytes and read them as text by text_of_file
// (base/unicode.h): a file saved with a byte order mark, as UTF-8 or as UTF-16, reads as the
// same file without one. Both leave out the empty lines at the file's end (lines that hold
// nothing, or only ';'), which spreadsheets add: such a file reads as the file without them.

// The number of lines of `content` as counted in pieces of at most 999 characters, a line's
// end included. CR LF, CR and LF each end a line and count as one character.
int count_settings_lines(std::string_view content);

// The number of lines a well-formed settings file has: three header lines, one line per group
// title and one per situation.
inline constexpr int kSettingsLines =
    3 + static_cast<int>(std::size(kGroupHeadings) + kSituations.size());

// Clears the switches and parameters, then reads them from `content` (lines cut at CR LF, CR or
// LF; fields separated by ';', a field between double quotes read without them, "" inside it as
// one quote, as spreadsheets write them). Which kind a line is, the first field tells:
// parameter lines set minimum_partnership or minimum_situation, group and header lines are
// skipped, situation lines must be numbered 0, 1, 2, ... up to last_situation. A wrong number,
// a situation past last_situation, a line without its fields or a UTF-16 character that cannot
// be read writes the error line to `con` and stops with code 0 at that line of the file.
void read_settings(std::string_view content, Catalogue& cat, std::ostream& con);
