// Partnership files of a batch through the real program: pages of one pair add up in one
// file, the scoring forms stay apart, and an owner whose name is not in the diagram still
// gets every board of the page in one file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "counting/partnership_file.h"
#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"

namespace {

// Record 0 ("Totaal", always counted with type 0) as its 24 bytes on disk: count and score
// sum as little-endian floats, the per-player fields zero. The floats are spelled out.
std::string total_record(const char* count, const char* score_sum) {
  return std::string(count, 4) + std::string(score_sum, 4) + std::string(16, '\0');
}
const char* const kOne = "\x00\x00\x80\x3f";         // 1.0f
const char* const kTwo = "\x00\x00\x00\x40";         // 2.0f
const char* const kThree = "\x00\x00\x40\x40";       // 3.0f
const char* const kTwentyFive = "\x00\x00\xc8\x41";  // 25.0f
const char* const kHundred = "\x00\x00\xc8\x42";     // 100.0f
const char* const kFiftySix = "\x00\x00\x61\x42";    // 56.25f

// The names of the files left in data.
std::set<std::string> data_files(const E2eResult& r) {
  std::set<std::string> names;
  for (const auto& [name, content] : r.files)
    if (name.rfind("data/", 0) == 0) names.insert(name.substr(5));
  return names;
}

std::string first_record(const E2eResult& r, const std::string& path) {
  auto it = r.files.find(path);
  if (it == r.files.end()) return "(missing)";
  EXPECT_EQ(it->second.size(), kPartnershipFileSize) << path;
  return it->second.substr(0, 24);
}

// The pairs page of Zuid and Noord: one board scored 56,25%.
std::string pair_page() {
  return fixture("zomerdrive_paren.txt");
}

TEST(PartnershipFile, TwoPagesOfOnePairAddUpInOneFile) {
  const std::string first = pair_page();
  const std::string second =
      replace(replace(replace(first, "Toernooi Zomerdrive", "Toernooi Najaarsdrive"), "05-11-2020",
                      "12-11-2020"),
              "Score 56,25%", "Score 43,75%");
  const char* const file = "data/Zuid_Noord_p.dat";
  E2eResult only_first = run_kaartlens({{"a.txt", first}}, "b\n\n");
  E2eResult only_second = run_kaartlens({{"b.txt", second}}, "b\n\n");
  E2eResult together = run_kaartlens({{"a.txt", first}, {"b.txt", second}}, "b\n\n");

  EXPECT_EQ(data_files(together),
            (std::set<std::string>{"dir.lst", "geteld.txt", "Zuid_Noord_p.dat"}));
  EXPECT_EQ(first_record(together, file), total_record(kTwo, kHundred));
  // Every field of every situation is the sum of the two pages' own files.
  const TallyTable a = tallies_from_bytes(only_first.files[file]);
  const TallyTable b = tallies_from_bytes(only_second.files[file]);
  const TallyTable sum = tallies_from_bytes(together.files[file]);
  for (size_t n = 0; n < sum.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(sum[n].count, a[n].count + b[n].count);
    EXPECT_EQ(sum[n].score_sum, a[n].score_sum + b[n].score_sum);
    EXPECT_EQ(sum[n].count_1, a[n].count_1 + b[n].count_1);
    EXPECT_EQ(sum[n].score_sum_1, a[n].score_sum_1 + b[n].score_sum_1);
    EXPECT_EQ(sum[n].count_2, a[n].count_2 + b[n].count_2);
    EXPECT_EQ(sum[n].score_sum_2, a[n].score_sum_2 + b[n].score_sum_2);
  }
  EXPECT_EQ(a[96].count, 1.0f) << "the board counts as our game";
}

TEST(PartnershipFile, PairsAndButlerOfOnePairGiveTwoFiles) {
  const std::string pairs = pair_page();
  const std::string butler = replace(replace(replace(pairs, "Scorevorm Paren", "Scorevorm Butler"),
                                             "Resultaat 56,25%", "Resultaat +3 IMP"),
                                     "Score 56,25%", "Score +3 IMP (datum=NZ 400)");
  E2eResult r = run_kaartlens({{"a.txt", pairs}, {"b.txt", butler}}, "b\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(text_file(r, "data/dir.lst"), "Zuid_Noord_b.dat\nZuid_Noord_p.dat\n");
  EXPECT_EQ(first_record(r, "data/Zuid_Noord_p.dat"), total_record(kOne, kFiftySix));
  EXPECT_EQ(first_record(r, "data/Zuid_Noord_b.dat"), total_record(kOne, kThree));
}

TEST(PartnershipFile, OwnerNotInTheDiagramKeepsEveryBoardInOneFile) {
  // The diagram shows the owner as "jvries": a name with blanks, or one in another case,
  // stands at no seat. The partner is anna on both boards (20,00% and 5,00%).
  const std::string page = fixture("competitie_gedoubleerd.txt");
  for (const std::string owner : {"Jan de Vries", "Jvries"}) {
    SCOPED_TRACE(owner);
    E2eResult r = run_kaartlens({{"p.txt", replace(page, "Jan de Vries", owner)}}, "b\n\n");
    EXPECT_EQ(r.out, menu_screen() + "\nBestand p.txt  Competitie - 14-01-2021, 2 spellen  " +
                         owner + "-anna (paren)\n" + batch_summary(1, 2, false, 24) + kClose);
    const std::string file = owner + "_anna_p.dat";
    EXPECT_EQ(data_files(r), (std::set<std::string>{"dir.lst", "geteld.txt", file}));
    EXPECT_EQ(text_file(r, "data/dir.lst"), file + "\n");
    EXPECT_EQ(first_record(r, "data/" + file), total_record(kTwo, kTwentyFive));
  }
}

}  // namespace
