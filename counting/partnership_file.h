// Partnership files in the folder data: the tallies of one pair of names and scoring form,
// 132 records of six little-endian IEEE 754 floats (3168 bytes), record n at byte 24n.
#pragma once

#include <string>
#include <string_view>

#include "counting/tallies.h"

struct Session;

inline constexpr std::size_t kPartnershipFileSize = kTallyRecords * 6 * 4;

// The file's bare name: <owner_name>_<partner_name>_<p|b>.dat. Characters that are path separators
// or not allowed in a Windows file name are written as '-'.
std::string partnership_name(const Session& session);

// The file's path: data/ and its bare name.
std::string partnership_file_name(const Session& session);

struct Ledger;

// Empties the page's partnership tallies before the first board of a page.
void begin_page(PagePartnerships& page);

// First step of counting a board with partnership counting: makes the board's partnership the
// current one of the page, reading its file at its first board on the page (a missing file
// starts from zero), adds its bare file name to partnership_names and returns its entry in
// tallies.page.list.
std::size_t load_partnership(const Session& session, Tallies& tallies);

// The page is done: every partnership file it touched is replaced as a whole by its tallies
// (one that cannot be written stops the run with 40), and then the page is recorded in the
// ledger under `page_name`. In a single-file run a partnership for which the ledger already
// holds a page with this page's digest is left as it is and marked already_counted. A batch, which
// begins its partnership files afresh, counts every page, and replaces the files by the
// swap of replace_file_repeatedly (the batch removes the kept temporaries when it is done).
void write_page_partnerships(PagePartnerships& page, Ledger& ledger, const std::string& page_name,
                             bool batch);

// The byte image of a table, and back (records the bytes do not hold whole read as zero).
std::string tallies_to_bytes(const TallyTable& t);
TallyTable tallies_from_bytes(std::string_view bytes);

// Reads a partnership file into `t`; false when it cannot be opened (t is left alone).
bool read_tallies(const std::string& path, TallyTable& t);
// Replaces a partnership file in one step (replace_file in base/output_file.h): the old
// file stays whole until the new one is in place; stops with 40 when it cannot be written.
void write_tallies(const std::string& path, const TallyTable& t);
