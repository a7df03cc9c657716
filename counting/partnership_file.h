// Partnership files in the folder data: the tallies of one pair of names and scoring form,
// 132 records of six little-endian IEEE 754 floats (3168 bytes), record n at byte 24n.
#pragma once

#include <string>
#include <string_view>

#include "counting/tallies.h"

inline constexpr std::size_t kPartnershipFileSize = kTallyRecords * 6 * 4;

// The file's bare name: <naam_1>_<naam_2>_<p|b>.dat. Characters that are path separators or
// not allowed in a Windows file name are written as '-'.
std::string partnership_naam(const Session& sessie);

// The file's path: data/ and its bare name.
std::string partnership_bestandsnaam(const Session& sessie);

// First step of counting a board: clears `print_pbn` and, when partnership counting is on,
// loads the partnership's file into stat_tot unless it is already there (a missing file
// starts from zero) and adds its bare name to partnership_namen.
void partnership_laden(const Session& sessie, const Catalogue& cat, Tallies& tal, bool& print_pbn);

// Last step of counting a board: when partnership counting is on, rewrites file_stat.
void partnership_opslaan(const Session& sessie, Tallies& tal);

// The byte image of a table, and back (records the bytes do not hold whole read as zero).
std::string tallies_naar_bytes(const TallyTable& t);
TallyTable tallies_uit_bytes(std::string_view bytes);

// Reads a partnership file into `t`; false when it cannot be opened (t is left alone).
bool lees_tallies(const std::string& path, TallyTable& t);
// Replaces a partnership file in one step (vervang_bestand in base/output_file.h): the old
// file stays whole until the new one is in place; stops with 40 when it cannot be written.
void schrijf_tallies(const std::string& path, const TallyTable& t);
