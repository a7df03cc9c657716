/*
 * Runs the totals over partnership files that the tests write themselves, and compares
 * overzicht.txt with blocks printed from the same tallies in memory. schrijf_partnership() makes
 * the file and tabel() the matching table, so both sides start from one map. A test first writes
 * its files, then calls draai() or stop(), and reads the report only after the stream is closed.
 * The paths are relative, so the fixture's folder must be the current one throughout.
 */
#include "reports/totals.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "counting/catalogue.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/overview.h"
#include "support/bestanden.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/werkmap.h"

namespace fs = std::filesystem;

namespace {

// Runs each test inside a fresh working folder with output/ and data/.
class TotalsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    map_.schrijf("output/");
    map_.schrijf("data/");
    // From here on "data/..." and "output/..." point into this test's own folder.
    map_.maak_huidig();
    cat_.sel_print.fill(true);
    cat_.minimum_situatie = 1;
    cat_.minimum_partnership = 24;
  }

  void TearDown() override {
    // Needed when the totals stop inside a direct call of draai(), which then never reaches its
    // own close.
    if (fh_.is_open()) fh_.close();
  }

  // A partnership file as the tally store writes it: 132 records of six little-endian
  // float32 values; slots not given stay zero.
  static void schrijf_partnership(const std::string& naam, const std::map<int, Tally>& tellingen) {
    // Record n starts at byte n * 24, and field v lies v * 4 further: the score sum of record 33
    // is at byte 796. A slot number must stay below kTallyRecords, or the write lands outside the
    // string.
    std::string bytes(static_cast<std::size_t>(kTallyRecords) * 24, '\0');
    for (const auto& [n, t] : tellingen) {
      const float velden[] = {t.count,       t.score_sum, t.count_1,
                              t.score_sum_1, t.count_2,   t.score_sum_2};
      for (int v = 0; v < 6; ++v) {
        // Shifting the bit pattern gives the same byte order on any machine: 24.0f is 0x41C00000
        // and is stored as 00 00 C0 41.
        const auto bits = std::bit_cast<std::uint32_t>(velden[v]);
        for (int b = 0; b < 4; ++b)
          bytes[static_cast<std::size_t>(n * 24 + v * 4 + b)] =
              static_cast<char>((bits >> (8 * b)) & 0xFF);
      }
    }
    schrijf_bestand(fs::path("data") / naam, bytes);
  }

  static TallyTable tabel(const std::map<int, Tally>& tellingen) {
    TallyTable t{};
    for (const auto& [n, tally] : tellingen) t[static_cast<std::size_t>(n)] = tally;
    return t;
  }

  std::string blok(const std::map<int, Tally>& tellingen, const char* naam_1, const char* naam_2,
                   bool paren) const {
    Session s;
    s.naam_1 = naam_1;
    s.naam_2 = naam_2;
    s.scoring = paren ? Scoring::paren : Scoring::butler;
    std::ostringstream uit;
    // The expected text comes from the block printer itself. These tests therefore check which
    // blocks appear, in what order and under which names, not the layout of a block.
    s0650_print_overzicht(uit, tabel(tellingen), cat_, s);
    return uit.str();
  }

  // Runs the totals and closes overzicht.txt, as the program does at its end.
  void draai() {
    // The stream is handed over unopened, and the totals open it. Closing it flushes the buffer,
    // without which a test could read an incomplete report.
    s0600_alle_totalen_per_paar(console_, fh_, sessie_, cat_, tal_);
    fh_.close();
  }

  // The stop of the totals, or none; overzicht.txt is closed either way.
  std::optional<FatalError> stop() {
    // A stop skips the close in draai(), so the stream is closed here before a test reads the
    // blocks written earlier.
    auto fout = stop_van([this] { draai(); });
    if (fh_.is_open()) fh_.close();
    return fout;
  }

  // The stop code of the totals, or -1.
  int stop_code() {
    const auto fout = stop();
    return fout ? fout->code() : -1;
  }

  Werkmap map_;
  std::ostringstream console_;
  std::ofstream fh_;  // the run's output stream
  Session sessie_;
  Catalogue cat_;
  Tallies tal_;
};

// Record 0 carries the number of boards that is held against the minimum, here exactly 24. In the
// other record the two parts add up to the whole: 3 + 2 = 5 boards and 180 + 82.5 = 262.5.
const std::map<int, Tally> kPaar24 = {{0, {24, 1200, 0, 0, 0, 0}},
                                      {33, {5, 262.5f, 3, 180, 2, 82.5f}}};
const std::map<int, Tally> kButler26 = {{0, {26, 13, 0, 0, 0, 0}}, {7, {4, -3, 3, -5, 1, 2}}};
const std::map<int, Tally> kPaar23 = {{0, {23, 1150, 0, 0, 0, 0}}};

}  // namespace

TEST_F(TotalsRun, OneBlockPerQualifyingPartnershipInListOrder) {
  schrijf_partnership("Jan_Piet_p.dat", kPaar24);
  schrijf_partnership("Jan_Piet_b.dat", kButler26);
  schrijf_partnership("Kees_Bram_p.dat", kPaar23);
  schrijf_bestand("data/notities.txt", "geen tellingen");
  draai();

  EXPECT_EQ(lees_tekst("data/dir.lst"), "Jan_Piet_b.dat\nJan_Piet_p.dat\nKees_Bram_p.dat\n");
  // 24 boards reach the minimum of 24, 23 do not; the same pair at both scoring forms
  // gives two blocks.
  EXPECT_EQ(lees_tekst("output/overzicht.txt"),
            blok(kButler26, "Jan", "Piet", false) + blok(kPaar24, "Jan", "Piet", true));
  EXPECT_EQ(console_.str(), "");
  // The session is left with the names of the last file in the list, even though that partnership
  // stayed below the minimum and got no block.
  EXPECT_EQ(sessie_.naam_1, "Kees");
  EXPECT_EQ(sessie_.naam_2, "Bram");
  EXPECT_EQ(sessie_.scoring, Scoring::paren);
}

TEST_F(TotalsRun, EmptyPartnerNameGivesAnEmptySecondName) {
  // Nothing stands between the two underscores, and that empty piece is the second name.
  schrijf_partnership("Jan__b.dat", kButler26);
  draai();
  EXPECT_EQ(lees_tekst("output/overzicht.txt"), blok(kButler26, "Jan", "", false));
}

TEST_F(TotalsRun, NoPartnershipFilesLeaveAnEmptyReport) {
  draai();
  EXPECT_TRUE(fs::exists("output/overzicht.txt"));
  EXPECT_EQ(lees_tekst("output/overzicht.txt"), "");
  EXPECT_EQ(lees_tekst("data/dir.lst"), "");
  EXPECT_EQ(console_.str(), "");
}

TEST_F(TotalsRun, UnknownScoringLetterStopsAfterTheEarlierBlocks) {
  schrijf_partnership("Anna_Bea_p.dat", kPaar24);
  // Sorts after the valid file, so one block is already written when the unknown letter is met.
  schrijf_partnership("Jan_Piet_x.dat", kPaar24);
  const auto fout = stop();
  ASSERT_TRUE(fout);
  EXPECT_EQ(fout->code(), 55);
  EXPECT_EQ(plaatsregel(*fout), " - Bestand " + gedrukt_pad("data", "Jan_Piet_x.dat") +
                                    ": de naam van het bestand hoort te eindigen op _p.dat of "
                                    "_b.dat\n");
  EXPECT_EQ(lees_tekst("output/overzicht.txt"), blok(kPaar24, "Anna", "Bea", true));
}

TEST_F(TotalsRun, MissingFoldersStop) {
  // The list data/dir.lst cannot be written.
  fs::remove_all("data");
  const auto fout = stop();
  ASSERT_TRUE(fout);
  EXPECT_EQ(fout->code(), 40);
  EXPECT_EQ(plaatsregel(*fout),
            " - Bestand " + gedrukt_pad("data", "dir.lst") + ": de map data ontbreekt\n");
  EXPECT_EQ(console_.str(), "");

  fs::remove_all("output");
  // With both folders gone the code is the same. Only the code is compared, so this does not fix
  // which folder is noticed first.
  EXPECT_EQ(stop_code(), 40);
}
