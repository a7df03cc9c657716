#include "reports/overview_writers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "counting/catalogue.h"
#include "counting/partnership_totals.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/overview.h"
#include "support/files.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs each test inside a fresh working folder with output/ and data/.
class TotalsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write("output/");
    folder_.write("data/");
    folder_.make_current();
    cat_.shown.fill(true);
    cat_.minimum_situation = 1;
    cat_.minimum_partnership = 24;
  }

  // A partnership file as the tally store writes it: 132 records of six little-endian
  // float32 values; slots not given stay zero.
  static void write_partnership(const std::string& name, const std::map<int, Tally>& counted) {
    std::string bytes(static_cast<std::size_t>(kTallyRecords) * 24, '\0');
    for (const auto& [n, t] : counted) {
      const float fields[] = {t.count,       t.score_sum, t.count_1,
                              t.score_sum_1, t.count_2,   t.score_sum_2};
      for (int v = 0; v < 6; ++v) {
        const auto bits = std::bit_cast<std::uint32_t>(fields[v]);
        for (int b = 0; b < 4; ++b)
          bytes[static_cast<std::size_t>(n * 24 + v * 4 + b)] =
              static_cast<char>((bits >> (8 * b)) & 0xFF);
      }
    }
    write_file(fs::path("data") / name, bytes);
  }

  static TallyTable table(const std::map<int, Tally>& counted) {
    TallyTable t{};
    for (const auto& [n, tally] : counted) t[static_cast<std::size_t>(n)] = tally;
    return t;
  }

  std::string block(const std::map<int, Tally>& counted, const char* owner_name,
                    const char* partner_name, bool pairs) const {
    Session s;
    s.owner_name = owner_name;
    s.partner_name = partner_name;
    s.scoring = pairs ? Scoring::pairs : Scoring::butler;
    std::ostringstream out;
    write_overview_block(out, table(counted), cat_, s);
    return out.str();
  }

  // The end of a batch for overzicht.txt; `totals` is the partnership files read back.
  void turn() {
    TotalsWriter writer(cat_);
    writer.end_batch(totals_);
  }

  // The stop of the totals, or none; overzicht.txt is closed either way.
  std::optional<FatalError> stop() {
    return stop_of([this] { turn(); });
  }

  // The stop code of the totals, or -1.
  int stop_code() {
    const auto error = stop();
    return error ? error->code() : -1;
  }

  WorkFolder folder_;
  std::ostringstream console_;
  Catalogue cat_;
  Tallies tallies_;
  PartnershipTotals totals_{tallies_, console_};
};

const std::map<int, Tally> kPair24 = {{0, {24, 1200, 0, 0, 0, 0}},
                                      {33, {5, 262.5f, 3, 180, 2, 82.5f}}};
const std::map<int, Tally> kButler26 = {{0, {26, 13, 0, 0, 0, 0}}, {7, {4, -3, 3, -5, 1, 2}}};
const std::map<int, Tally> kPair23 = {{0, {23, 1150, 0, 0, 0, 0}}};

}  // namespace

TEST_F(TotalsRun, OneBlockPerQualifyingPartnershipInListOrder) {
  write_partnership("Jan_Piet_p.dat", kPair24);
  write_partnership("Jan_Piet_b.dat", kButler26);
  write_partnership("Kees_Bram_p.dat", kPair23);
  write_file("data/notities.txt", "geen tellingen");
  turn();

  EXPECT_EQ(read_text("data/dir.lst"), "Jan_Piet_b.dat\nJan_Piet_p.dat\nKees_Bram_p.dat\n");
  // 24 boards reach the minimum of 24, 23 do not; the same pair at both scoring forms
  // gives two blocks.
  EXPECT_EQ(read_text("output/overzicht.txt"),
            block(kButler26, "Jan", "Piet", false) + block(kPair24, "Jan", "Piet", true));
  EXPECT_EQ(console_.str(), "");
  // The names and scoring forms come from the files' names; a second walk reads no file again.
  fs::remove_all("data");
  std::string names;
  totals_.for_each([&names](const PartnershipTotal& t) {
    names += t.names.owner_name + "-" + t.names.partner_name +
             (t.names.scoring == Scoring::pairs ? " paren " : " butler ") + t.path + ";";
  });
  EXPECT_EQ(names, "Jan-Piet butler " + printed_path("data", "Jan_Piet_b.dat") +
                       ";Jan-Piet paren " + printed_path("data", "Jan_Piet_p.dat") +
                       ";Kees-Bram paren " + printed_path("data", "Kees_Bram_p.dat") + ";");
}

TEST_F(TotalsRun, EmptyPartnerNameGivesAnEmptySecondName) {
  write_partnership("Jan__b.dat", kButler26);
  turn();
  EXPECT_EQ(read_text("output/overzicht.txt"), block(kButler26, "Jan", "", false));
}

TEST_F(TotalsRun, NoPartnershipFilesLeaveAnEmptyReport) {
  turn();
  EXPECT_TRUE(fs::exists("output/overzicht.txt"));
  EXPECT_EQ(read_text("output/overzicht.txt"), "");
  EXPECT_EQ(read_text("data/dir.lst"), "");
  EXPECT_EQ(console_.str(), "");
}

TEST_F(TotalsRun, UnknownScoringLetterStopsAfterTheEarlierBlocks) {
  write_partnership("Anna_Bea_p.dat", kPair24);
  write_partnership("Jan_Piet_x.dat", kPair24);
  const auto error = stop();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 55);
  EXPECT_EQ(location_line(*error), " - Bestand " + printed_path("data", "Jan_Piet_x.dat") +
                                       ": de naam van het bestand hoort te eindigen op _p.dat of "
                                       "_b.dat\n");
  EXPECT_EQ(read_text("output/overzicht.txt"), block(kPair24, "Anna", "Bea", true));
}

TEST_F(TotalsRun, MissingFoldersStop) {
  // The list data/dir.lst cannot be written.
  fs::remove_all("data");
  const auto error = stop();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 40);
  EXPECT_EQ(location_line(*error),
            " - Bestand " + printed_path("data", "dir.lst") + ": de map data ontbreekt\n");
  EXPECT_EQ(console_.str(), "");

  fs::remove_all("output");
  EXPECT_EQ(stop_code(), 40);
}
