// Partnership files in the folder data: the tallies of one pair of names and scoring form,
// 132 records of six little-endian IEEE 754 floats (3168 bytes), record n at byte 24n. Each is
// derived from the ledger (counting/ledger.h), which is committed first: a page is counted
// once its record is in the ledger, and a partnership file that disagrees with the ledger is
// rebuilt from it.
#pragma once

#include <string>
#include <string_view>

#include "counting/tallies.h"

struct Session;

inline constexpr std::size_t kPartnershipFileSize = kTallyRecords * 6 * 4;

// The file's bare name: <owner_name>_<partner_name>_<p|b>.dat, the names read as text (UTF-8
// where valid, else Windows-1252, on every platform), so that a page in either encoding counts
// into one file. Characters that are path separators or not allowed in a Windows file name are
// written as '-'.
std::string partnership_name(const Session& session);

// The same made from the names' bytes as the page holds them: the name an earlier version of
// the program gave the file, and the one by which the totals show it.
std::string partnership_name_of_bytes(const Session& session);

// The file's path: data/ and its bare name.
std::string partnership_file_name(const Session& session);

// Empties the page's partnership tallies before the first board of a page.
void begin_page(PagePartnerships& page);

// First step of counting a board with partnership counting: makes the board's partnership the
// current one of the page, adds its bare file name to partnership_names and returns its entry
// in tallies.page.list. A partnership new on the page starts from its table in
// tallies.committed, or from zero until derive_partnerships (counting/ledger.h) gives it its
// table.
std::size_t load_partnership(const Session& session, Tallies& tallies);

// The byte image of a table, and back (records the bytes do not hold whole read as zero).
std::string tallies_to_bytes(const TallyTable& t);
TallyTable tallies_from_bytes(std::string_view bytes);

// Reads a partnership file into `t`; false when it cannot be opened (t is left alone).
bool read_tallies(const std::string& path, TallyTable& t);
