// A batch's ledger and partnership files: built beside the stored ones and put in place at the
// batch's end, so that a batch that stops (at an error, killed, or cut off by a power cut)
// leaves the ledger, the partnership files and data/vorige as they were.
//
// The end of a batch, in this order:
//   1. data/vorige.tmp/ is made anew with what the batch replaces (the ledger and the
//      partnership files as it found them) and the file "volgt", which holds the checksum of
//      the new ledger and the names that data/vorige is to hold; each is synced.
//   2. The new ledger is written beside data/geteld.txt, synced and put in its place: the
//      commit. Before it the stored files are as the batch found them.
//   3. finish_batch: each partnership file is written from its table (not synced: one that a
//      power cut spoils is rebuilt from the ledger at its next load), a partnership
//      file that the new ledger does not know is removed, the files of data/vorige.tmp take
//      the place of data/vorige's, and data/vorige.tmp goes, "volgt" first.
// A run that finds data/vorige.tmp at its start does step 3 when "volgt" names the ledger in
// place (the batch was cut off after its commit), and removes data/vorige.tmp otherwise.
#pragma once

#include <string>
#include <vector>

#include "counting/ledger.h"

class FileSystem;

// A batch begins: finishes an earlier batch cut off after its commit, then reads the ledger and
// the partnership files that it will replace (stopping with 40 at one that cannot be read),
// before anything is changed, and begins the new ledger with "batch begonnen". Returns the
// number of pages that the ledger listed and `pages` does not hold.
int begin_batch_counting(Ledger& ledger, Tallies& tallies, FileSystem& files,
                         const std::vector<std::string>& pages);

// The batch's last page is committed: steps 1 to 3 above.
void end_batch_counting(Ledger& ledger, const Tallies& tallies, FileSystem& files);

// Step 3 for a batch whose commit is in place and whose end was cut off; removes data/vorige.tmp
// of a batch cut off before its commit. Nothing when there is no data/vorige.tmp.
void finish_interrupted_batch(FileSystem& files);
