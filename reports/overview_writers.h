// The fixed-width overviews: the session overview of every page and, in a batch,
// output/overzicht.txt with a block per partnership.
#pragma once

#include <string>

#include "base/output_file.h"
#include "reports/writer.h"

struct Catalogue;

// output/<event><date>_<owner>.txt: the session PBN file's name with .txt, written when the
// page's last board is counted.
class SessionOverviewWriter : public Writer {
 public:
  explicit SessionOverviewWriter(const Catalogue& cat, Storage storage = Storage::files)
      : cat_(cat), storage_(storage) {}
  void end_page(const PageContext& page, const Tallies& tallies, int boards) override;
  void abandon() override { file_.abandon(); }
  std::string memory() const { return file_.memory(); }

 private:
  const Catalogue& cat_;
  Storage storage_;
  OutputFile file_{256 * 1024};
};

// output/overzicht.txt: the block of every partnership file whose "Totaal" count reaches
// the settings' minimum_partnership; when partnerships were counted and none reaches it, an
// explanation in their place (each partnership with its boards, the setting that keeps them
// out and how to change it). A batch removes the file of an earlier run before its first
// page, so that a batch that stops leaves none; the blocks written before a stop at a later
// partnership file stay.
class TotalsWriter : public Writer {
 public:
  explicit TotalsWriter(const Catalogue& cat, Storage storage = Storage::files)
      : cat_(cat), storage_(storage) {}
  void begin_batch() override;
  void end_batch(PartnershipTotals& totals) override;
  void abandon() override { file_.abandon(); }
  std::string memory() const { return file_.memory(); }

  // The file's path.
  static std::string path();

  // Whether the file holds the explanation instead of blocks: there are partnerships and none
  // reaches the minimum.
  static bool explains_why_empty(PartnershipTotals& totals, const Catalogue& cat);

 private:
  const Catalogue& cat_;
  Storage storage_;
  OutputFile file_;
};
