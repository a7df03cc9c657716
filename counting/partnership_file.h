// Partnership files in the folder data: the tallies of one pair of names and scoring form,
// 132 records of six little-endian IEEE 754 floats (3168 bytes), record n at byte 24n. Each is
// derived from the ledger (counting/ledger.h), which is committed first: a page is counted
// once its record is in the ledger, and a partnership file that disagrees with the ledger is
// rebuilt from it. The files are read and written through the FileSystem seam
// (base/platform.h); a stored file that is there but cannot be read or written stops the run
// with 40 at that file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "counting/ledger.h"
#include "counting/tallies.h"

class FileSystem;
struct Session;

inline constexpr std::size_t kPartnershipFileSize = kTallyRecords * 6 * 4;

// The file's bare name: <owner_name>_<partner_name>_<p|b>.dat. Characters that are path separators
// or not allowed in a Windows file name are written as '-'.
std::string partnership_name(const Session& session);

// The file's path: data/ and its bare name.
std::string partnership_file_name(const Session& session);

// Empties the page's partnership tallies before the first board of a page.
void begin_page(PagePartnerships& page);

// First step of counting a board with partnership counting: makes the board's partnership the
// current one of the page, adds its bare file name to partnership_names and returns its entry
// in tallies.page.list. A partnership new on the page starts from its table in
// tallies.committed, or from zero until derive_partnerships gives it its table.
std::size_t load_partnership(const Session& session, Tallies& tallies);

// Reads the ledger at the start of a single-file run into `ledger`. A ledger that is there but
// cannot be read or appended to stops with 40 at it, before anything is changed.
void read_ledger(Ledger& ledger, FileSystem& files);

// Gives every partnership of the page that has none yet its table: in a batch zero (the batch
// begins them afresh); in a single-file run the ledger's, after reading its file (one that is
// there but cannot be read stops with 40 at it). A file that the ledger knows nothing of (one
// an earlier version of the program counted into) is taken as it is. The page's boards so far
// are added on top.
void derive_partnerships(Tallies& tallies, const Ledger& ledger, FileSystem& files);

// The page is done (its session files are in place): commits it. For every partnership of the
// page the ledger decides (compare_sessions): another session is counted; the same session as
// counted is not counted again (outcome as_counted); the same session changed replaces the
// record of its earlier version (outcome replaced), the table becoming what it would be had that
// version never been counted. The records go to the ledger in one append, then the partnership
// files that differ from their tables are replaced (in a batch only its tables, in
// tallies.committed: the files follow at its end). A single-file run syncs the ledger and the
// files it replaced; after a batch that did not finish it commits nothing (outcome
// unfinished_batch). Any file operation that fails stops with 40 at its file.
void commit_page(Tallies& tallies, Ledger& ledger, FileSystem& files, const std::string& page_name);

// A batch begins: its partnership files start afresh. The ledger and the partnership files are
// read (stopping with 40 at one that cannot be), copied into data/vorige (unless the ledger is of
// a batch that did not finish, whose data/vorige holds what came before it), the ledger begins
// anew with "batch begonnen", and the partnership files are removed. Returns the number of
// pages that the ledger listed and `pages` does not hold.
int begin_batch_counting(Ledger& ledger, Tallies& tallies, FileSystem& files,
                         const std::vector<std::string>& pages);

// The batch's last page is committed: its partnership files are written (a batch writes each
// once, at its end), the ledger is synced, and it ends with "batch klaar", synced too.
void end_batch_counting(const Tallies& tallies, FileSystem& files);

// Closes the ledger if the run kept it open; 40 when its last bytes cannot be written.
void close_ledger(FileSystem& files);

// The table of `partnership` as the ledger makes it: its base, then every record that stands.
TallyTable table_from_ledger(const LedgerContents& contents, const std::string& partnership);

// The byte image of a table, and back (records the bytes do not hold whole read as zero).
std::string tallies_to_bytes(const TallyTable& t);
TallyTable tallies_from_bytes(std::string_view bytes);

// Reads a partnership file into `t`; false when it cannot be opened (t is left alone).
bool read_tallies(const std::string& path, TallyTable& t);
