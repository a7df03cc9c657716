// The settings file Init_Kaartlens.csv: its length check and the reading of the switches
// and parameters, on the file's contents so that both work without a file system.
#pragma once

#include <iterator>
#include <ostream>
#include <string_view>

#include "counting/catalogue.h"

inline constexpr const char* kInstellingenBestand = "Init_Kaartlens.csv";
// The longest piece the length check reads at a time; a longer line counts once per piece.
inline constexpr int kInstellingenStuk = 999;

// Both functions take the file's bytes and read them as text by tekst_van_bestand
// (base/unicode.h): a file saved with a byte order mark, as UTF-8 or as UTF-16, reads as the
// same file without one.

// The number of lines of `inhoud` as counted in pieces of at most 999 characters, a line's
// end included. CR LF, CR and LF each end a line and count as one character.
int tel_instellingen_regels(std::string_view inhoud);

// The number of lines a well-formed settings file has: three header lines, one line per group
// title and one per situation.
inline constexpr int kInstellingenRegels =
    3 + static_cast<int>(std::size(kGroepskoppen) + kSituaties.size());

// Clears the switches and parameters, then reads them from `inhoud` (lines cut at CR LF, CR or
// LF; fields separated by ';', a field between double quotes read without them, "" inside it as
// one quote, as spreadsheets write them). Which kind a line is, the first field tells:
// parameter lines set minimum_partnership or minimum_situatie, group and header lines are
// skipped, situation lines must be numbered 0, 1, 2, ... up to aant_tellingen. A wrong number,
// a situation past aant_tellingen, a line without its fields or a UTF-16 character that cannot
// be read writes the error line to `con` and stops with code 0 at that line of the file.
void lees_instellingen(std::string_view inhoud, Catalogue& cat, std::ostream& con);
