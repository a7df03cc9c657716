// The partnership totals at the end of a batch: output/overzicht.txt with one overview block
// per partnership file whose total count reaches minimum_partnership. The files are those
// listed in data; each block names its pair as the pages of this run wrote the names (the
// file's name as the listing gives it for a file this run did not count into).
#pragma once

#include <fstream>
#include <ostream>
#include <string>

struct Session;
struct Catalogue;
struct Tallies;
class HtmlReport;

// The path of output/overzicht.txt.
std::string overview_path();

// Makes `fh` output/overzicht.txt (stop 40 when that cannot be created) and writes the blocks
// to it; it stays open for the caller to close. The list data/dir.lst is written first and
// read back; when either fails the run stops with 40 at that file. `con` is the console for the
// run's own messages. Every block also goes to `html` as a partnership section, when there is one.
void write_partnership_totals(std::ostream& con, std::ofstream& fh, Session& session,
                              const Catalogue& cat, Tallies& tallies, HtmlReport* html = nullptr);
