// Partnership files of a batch through the real program: pages of one pair add up in one
// file, the scoring forms stay apart, and an owner whose name is not in the diagram still
// gets every board of the page in one file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "counting/partnership_file.h"
#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"

namespace {

// Record 0 ("Totaal", always counted with type 0) as its 24 bytes on disk: count and score
// sum as little-endian floats, the per-player fields zero. The floats are spelled out.
std::string totaal_record(const char* count, const char* score_sum) {
  return std::string(count, 4) + std::string(score_sum, 4) + std::string(16, '\0');
}
const char* const kEen = "\x00\x00\x80\x3f";            // 1.0f
const char* const kTwee = "\x00\x00\x00\x40";           // 2.0f
const char* const kDrie = "\x00\x00\x40\x40";           // 3.0f
const char* const kVijfentwintig = "\x00\x00\xc8\x41";  // 25.0f
const char* const kHonderd = "\x00\x00\xc8\x42";        // 100.0f
const char* const kZesenvijftig = "\x00\x00\x61\x42";   // 56.25f

// The names of the files left in data.
std::set<std::string> data_bestanden(const E2eResult& r) {
  std::set<std::string> namen;
  for (const auto& [naam, inhoud] : r.files)
    if (naam.rfind("data/", 0) == 0) namen.insert(naam.substr(5));
  return namen;
}

std::string eerste_record(const E2eResult& r, const std::string& pad) {
  auto it = r.files.find(pad);
  if (it == r.files.end()) return "(missing)";
  EXPECT_EQ(it->second.size(), kPartnershipFileSize) << pad;
  return it->second.substr(0, 24);
}

// The pairs page of Zuid and Noord: one board scored 56,25%.
std::string paar_pagina() {
  return fixture("zomerdrive_paren.txt");
}

TEST(PartnershipFile, TwoPagesOfOnePairAddUpInOneFile) {
  const std::string eerste = paar_pagina();
  const std::string tweede =
      vervang(vervang(vervang(eerste, "Toernooi Zomerdrive", "Toernooi Najaarsdrive"), "05-11-2020",
                      "12-11-2020"),
              "Score 56,25%", "Score 43,75%");
  const char* const bestand = "data/Zuid_Noord_p.dat";
  E2eResult alleen_eerste = run_kaartlens({{"a.txt", eerste}}, "b\n\n");
  E2eResult alleen_tweede = run_kaartlens({{"b.txt", tweede}}, "b\n\n");
  E2eResult samen = run_kaartlens({{"a.txt", eerste}, {"b.txt", tweede}}, "b\n\n");

  EXPECT_EQ(data_bestanden(samen),
            (std::set<std::string>{"dir.lst", "geteld.txt", "Zuid_Noord_p.dat"}));
  EXPECT_EQ(eerste_record(samen, bestand), totaal_record(kTwee, kHonderd));
  // Every field of every situation is the sum of the two pages' own files.
  const TallyTable a = tallies_uit_bytes(alleen_eerste.files[bestand]);
  const TallyTable b = tallies_uit_bytes(alleen_tweede.files[bestand]);
  const TallyTable som = tallies_uit_bytes(samen.files[bestand]);
  for (size_t n = 0; n < som.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(som[n].count, a[n].count + b[n].count);
    EXPECT_EQ(som[n].score_sum, a[n].score_sum + b[n].score_sum);
    EXPECT_EQ(som[n].count_1, a[n].count_1 + b[n].count_1);
    EXPECT_EQ(som[n].score_sum_1, a[n].score_sum_1 + b[n].score_sum_1);
    EXPECT_EQ(som[n].count_2, a[n].count_2 + b[n].count_2);
    EXPECT_EQ(som[n].score_sum_2, a[n].score_sum_2 + b[n].score_sum_2);
  }
  EXPECT_EQ(a[96].count, 1.0f) << "the board counts as our game";
}

TEST(PartnershipFile, PairsAndButlerOfOnePairGiveTwoFiles) {
  const std::string paren = paar_pagina();
  const std::string butler = vervang(vervang(vervang(paren, "Scorevorm Paren", "Scorevorm Butler"),
                                             "Resultaat 56,25%", "Resultaat +3 IMP"),
                                     "Score 56,25%", "Score +3 IMP (datum=NZ 400)");
  E2eResult r = run_kaartlens({{"a.txt", paren}, {"b.txt", butler}}, "b\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(tekst_bestand(r, "data/dir.lst"), "Zuid_Noord_b.dat\nZuid_Noord_p.dat\n");
  EXPECT_EQ(eerste_record(r, "data/Zuid_Noord_p.dat"), totaal_record(kEen, kZesenvijftig));
  EXPECT_EQ(eerste_record(r, "data/Zuid_Noord_b.dat"), totaal_record(kEen, kDrie));
}

TEST(PartnershipFile, OwnerNotInTheDiagramKeepsEveryBoardInOneFile) {
  // The diagram shows the owner as "jvries": a name with blanks, or one in another case,
  // stands at no seat. The partner is anna on both boards (20,00% and 5,00%).
  const std::string pagina = fixture("competitie_gedoubleerd.txt");
  for (const std::string eigenaar : {"Jan de Vries", "Jvries"}) {
    SCOPED_TRACE(eigenaar);
    E2eResult r = run_kaartlens({{"p.txt", vervang(pagina, "Jan de Vries", eigenaar)}}, "b\n\n");
    EXPECT_EQ(r.out, menu_scherm() + "\nBestand p.txt  Competitie - 14-01-2021, 2 spellen  " +
                         eigenaar + "-anna (paren)\n" + batch_samenvatting(1, 2) + kAfsluiten);
    const std::string bestand = eigenaar + "_anna_p.dat";
    EXPECT_EQ(data_bestanden(r), (std::set<std::string>{"dir.lst", "geteld.txt", bestand}));
    EXPECT_EQ(tekst_bestand(r, "data/dir.lst"), bestand + "\n");
    EXPECT_EQ(eerste_record(r, "data/" + bestand), totaal_record(kTwee, kVijfentwintig));
  }
}

}  // namespace
