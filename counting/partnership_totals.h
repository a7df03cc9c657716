// The partnership totals of a batch: after its last page, every partnership file in the
// folder data read back, for the reports of the totals.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "counting/tallies.h"
#include "page/session.h"

// One partnership file.
struct PartnershipTotal {
  std::string path;  // data/<name>_<name>_<p|b>.dat, the names as the pages wrote them
  Session names;     // owner_name, partner_name and scoring from the file's name
  TallyTable table{};
};

class PartnershipTotals {
 public:
  // The files this run counted into are named by the text their names were made from
  // (tallies.partnership_names); `console` receives the message of a file that is gone.
  PartnershipTotals(const Tallies& tallies, std::ostream& console)
      : tallies_(tallies), console_(console) {}

  // Calls `each` with every partnership file, in listing order. The first call writes the
  // list file data/dir.lst with the files' bare names and reads it back (a list that cannot be
  // written or read back stops with 40 at it), then reads each listed file once; later calls
  // go over the files already read. A listed file that cannot be read stops with 1 after
  // "Bestand <file> niet gevonden" on the console, a name without "p" or "b" before ".dat"
  // with 55, both when the walk reaches it.
  void for_each(const std::function<void(const PartnershipTotal&)>& each);

 private:
  const Tallies& tallies_;
  std::ostream& console_;
  bool listed_ = false;
  std::vector<std::string> names_;      // the bare names as the list file gives them back
  std::vector<PartnershipTotal> read_;  // the files read so far, in list order
};
