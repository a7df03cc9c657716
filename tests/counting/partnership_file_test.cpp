#include "counting/partnership_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/paths.h"
#include "counting/ledger.h"
#include "page/board.h"
#include "page/session.h"
#include "support/bestanden.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/werkmap.h"

namespace {

bool gelijk(const TallyTable& a, const TallyTable& b) {
  return tallies_naar_bytes(a) == tallies_naar_bytes(b);
}

Session paar(const std::string& naam_1, const std::string& naam_2, bool butler) {
  Session s;
  s.naam_1 = naam_1;
  s.naam_2 = naam_2;
  s.scoring = butler ? Scoring::butler : Scoring::paren;
  s.totaal_telling = true;
  return s;
}

// Counts boards the way the page loop does: a page clears the session and the page's
// partnerships, loads and counts situation 0 with type 1 for every board, and writes the
// partnership files when it is done.
struct Partnerships {
  bool print_pbn = false;
  DetailsUitvoer details;
  Catalogue cat;
  Tallies tal;
  Grootboek boek;

  void begin() {
    s0405_sessie_initialiseer(tal);
    begin_pagina(tal.pagina);
  }
  void spellen(const Session& sessie, std::initializer_list<float> scores) {
    Board spel;
    CountContext ctx{sessie, spel, cat, tal, details, print_pbn};
    for (float score : scores) {
      spel.iscoreMP_IMP = score;
      partnership_laden(sessie, tal, print_pbn);
      f_add_stat(ctx, 0, 1);
    }
  }
  // As in a batch, unless `batch` is false (a single-file run).
  void einde(bool batch = true) {
    schrijf_pagina_partnerships(tal.pagina, boek, "pagina.txt", batch);
  }
  void pagina(const Session& sessie, std::initializer_list<float> scores) {
    begin();
    spellen(sessie, scores);
    einde();
  }
  const std::string& huidig_pad() const { return tal.pagina.lijst.at(tal.pagina.huidig).pad; }
};

Tally record_in_bestand(const std::string& pad, int n) {
  TallyTable t{};
  EXPECT_TRUE(lees_tallies(pad, t)) << pad;
  return t[static_cast<size_t>(n)];
}

std::set<std::string> bestanden_in_data() {
  std::set<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator("data"))
    namen.insert(e.path().filename().string());
  return namen;
}

}  // namespace

TEST(PartnershipFile, RecordLayoutIsLittleEndianFloat32) {
  TallyTable t{};
  t[1] = Tally{1.0f, 56.25f, 2.0f, -3.0f, 0.5f, -0.1f};
  std::string verwacht(kPartnershipFileSize, '\0');
  const unsigned char record_1[24] = {
      0x00, 0x00, 0x80, 0x3f,  // count 1
      0x00, 0x00, 0x61, 0x42,  // score_sum 56.25
      0x00, 0x00, 0x00, 0x40,  // count_1 2
      0x00, 0x00, 0x40, 0xc0,  // score_sum_1 -3
      0x00, 0x00, 0x00, 0x3f,  // count_2 0.5
      0xcd, 0xcc, 0xcc, 0xbd,  // score_sum_2 -0.1
  };
  verwacht.replace(24, 24, reinterpret_cast<const char*>(record_1), 24);
  EXPECT_EQ(tallies_naar_bytes(t), verwacht);
  EXPECT_TRUE(gelijk(tallies_uit_bytes(verwacht), t));
}

TEST(PartnershipFile, WrittenFileRoundTrips) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  TallyTable t{};
  for (int n = 0; n < kTallyRecords; ++n)
    t[static_cast<size_t>(n)] = Tally{float(n), n * 1.5f, 1, -n * 0.25f, 2, 1e-3f * n};
  const std::string pad_naar = join_path("data", "a_b_p.dat");
  schrijf_tallies(pad_naar, t);
  EXPECT_EQ(lees_bestand(pad_naar), tallies_naar_bytes(t));
  TallyTable terug{};
  ASSERT_TRUE(lees_tallies(pad_naar, terug));
  EXPECT_TRUE(gelijk(terug, t));
  EXPECT_EQ(bestanden_in_data(), std::set<std::string>{"a_b_p.dat"}) << "no temporary left";
  EXPECT_FALSE(lees_tallies(join_path("data", "missing.dat"), terug));
}

TEST(PartnershipFile, ShortFileLeavesMissingRecordsZero) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  TallyTable vol{};
  for (auto& r : vol) r = Tally{9, 9, 9, 9, 9, 9};
  // 1.5 records: record 0 whole, record 1 cut in its third field.
  std::string kort = tallies_naar_bytes(vol).substr(0, 34);
  EXPECT_EQ(tallies_uit_bytes(kort)[0].score_sum_2, 9.0f);
  EXPECT_TRUE(gelijk(tallies_uit_bytes(kort.substr(24)), TallyTable{}));

  // Loading the short file after another partnership never keeps that one's values.
  Partnerships p;
  const Session a = paar("A", "B", false), c = paar("C", "D", false);
  schrijf_tallies(partnership_bestandsnaam(a), vol);
  schrijf_bestand(partnership_bestandsnaam(c), kort);
  p.print_pbn = true;
  p.begin();
  partnership_laden(a, p.tal, p.print_pbn);
  EXPECT_EQ(p.print_pbn, 0);
  EXPECT_EQ(p.tal.stat_tot()[5].count, 9.0f);
  partnership_laden(c, p.tal, p.print_pbn);
  EXPECT_EQ(p.huidig_pad(), partnership_bestandsnaam(c));
  EXPECT_EQ(p.tal.stat_tot()[0].count, 9.0f);
  EXPECT_EQ(p.tal.stat_tot()[1].count, 0.0f);
  EXPECT_EQ(p.tal.stat_tot()[5].count, 0.0f);
  // And a partnership without a file starts from zero.
  partnership_laden(paar("E", "F", false), p.tal, p.print_pbn);
  EXPECT_TRUE(gelijk(p.tal.stat_tot(), TallyTable{}));
}

TEST(PartnershipFile, NamesStayInsideTheDataFolder) {
  const struct {
    Session sessie;
    const char* naam;
  } gevallen[] = {
      {paar("Jansen", "Pietersen", false), "Jansen_Pietersen_p.dat"},
      {paar("Jansen", "Pietersen", true), "Jansen_Pietersen_b.dat"},
      {paar("Pietersen", "Jansen", false), "Pietersen_Jansen_p.dat"},
      {paar("a/b\\c:d*e", "f?g\"h<i>j|k", false), "a-b-c-d-e_f-g-h-i-j-k_p.dat"},
      {paar("..", "tab\tcr\r\x7f", true), ".._tab-cr--_b.dat"},
      {paar("M\xc3\xbcller", "O'Neil-van Dam", false), "M\xc3\xbcller_O'Neil-van Dam_p.dat"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(partnership_bestandsnaam(g.sessie), join_path("data", g.naam));
}

TEST(PartnershipFile, TwoPagesOfOnePairAddUpInOneFile) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  const Session jp = paar("Jansen", "Pietersen", false);
  Partnerships batch;
  batch.pagina(jp, {50.0f, 60.5f});
  batch.pagina(jp, {40.0f, 70.25f});
  EXPECT_EQ(batch.tal.session[0].count, 2.0f) << "the session table holds the last page only";
  const Tally na_batch = record_in_bestand(partnership_bestandsnaam(jp), 0);
  EXPECT_EQ(na_batch.count, 4.0f);
  EXPECT_EQ(na_batch.score_sum, 220.75f);
  EXPECT_EQ(na_batch.count_1, 4.0f);

  Partnerships volgende_run;  // a later run reads the file before it adds
  volgende_run.pagina(jp, {10.0f});
  EXPECT_EQ(record_in_bestand(partnership_bestandsnaam(jp), 0).count, 5.0f);
}

TEST(PartnershipFile, ScoringFormAndNameOrderGiveSeparateFiles) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  Partnerships batch;
  batch.pagina(paar("A", "B", false), {50.0f});
  batch.pagina(paar("A", "B", true), {-3.0f});
  batch.pagina(paar("B", "A", false), {61.0f});
  EXPECT_EQ(bestanden_in_data(),
            (std::set<std::string>{"A_B_p.dat", "A_B_b.dat", "B_A_p.dat", "geteld.txt"}));
  EXPECT_EQ(record_in_bestand(join_path("data", "A_B_p.dat"), 0).score_sum, 50.0f);
  EXPECT_EQ(record_in_bestand(join_path("data", "A_B_b.dat"), 0).score_sum, -3.0f);
  EXPECT_EQ(record_in_bestand(join_path("data", "B_A_p.dat"), 0).score_sum, 61.0f);
}

TEST(PartnershipFile, NothingIsKeptWithoutPartnershipCounting) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  Session s = paar("A", "B", false);
  s.totaal_telling = false;
  Partnerships batch;
  batch.print_pbn = true;
  batch.pagina(s, {50.0f});
  EXPECT_EQ(batch.print_pbn, 0);
  EXPECT_TRUE(batch.tal.pagina.lijst.empty());
  EXPECT_TRUE(bestanden_in_data().empty()) << "no partnership file and no ledger";
}

TEST(PageOfPartnerships, ReachesItsFilesOnlyWhenItIsDoneAndIsThenRecorded) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  TallyTable vijf{};
  vijf[0] = Tally{5, 250, 5, 250, 0, 0};
  const Session ab = paar("A", "B", false);
  schrijf_tallies(partnership_bestandsnaam(ab), vijf);
  const std::string voor = lees_bestand(partnership_bestandsnaam(ab));

  Partnerships run;
  run.begin();
  run.spellen(ab, {50.0f, 60.0f});
  EXPECT_EQ(run.tal.stat_tot()[0].count, 7.0f) << "the file's tallies plus the page's boards";
  EXPECT_EQ(lees_bestand(partnership_bestandsnaam(ab)), voor) << "nothing written mid-page";
  EXPECT_FALSE(std::filesystem::exists(grootboek_pad()));

  run.tal.pagina.digest = 0x0123456789abcdefull;
  run.einde(/*batch=*/false);
  EXPECT_EQ(record_in_bestand(partnership_bestandsnaam(ab), 0).count, 7.0f);
  EXPECT_EQ(record_in_bestand(partnership_bestandsnaam(ab), 0).score_sum, 360.0f);
  EXPECT_EQ(lees_tekst(grootboek_pad()), "A_B_p.dat\tpagina.txt\t0123456789abcdef\n");
  EXPECT_EQ(bestanden_in_data(), (std::set<std::string>{"A_B_p.dat", "geteld.txt"}));
}

TEST(PageOfPartnerships, APartnershipThatComesBackOnThePageKeepsItsBoards) {
  Werkmap map;
  map.maak_huidig();
  std::filesystem::create_directory("data");
  const Session ab = paar("A", "B", false), cd = paar("C", "D", true);
  TallyTable vijf{};
  vijf[0].count = 5;
  schrijf_tallies(partnership_bestandsnaam(ab), vijf);
  Partnerships run;
  run.begin();
  run.spellen(ab, {1.0f});
  run.spellen(cd, {2.0f});
  run.spellen(ab, {3.0f});  // taken from the page's tallies, not read again from the file
  EXPECT_EQ(run.huidig_pad(), partnership_bestandsnaam(ab));
  EXPECT_EQ(run.tal.stat_tot()[0].count, 7.0f);
  run.einde();
  EXPECT_EQ(record_in_bestand(partnership_bestandsnaam(ab), 0).score_sum, 4.0f);
  EXPECT_EQ(record_in_bestand(partnership_bestandsnaam(cd), 0).count, 1.0f);
  const std::string digest = digest_tekst(run.tal.pagina.digest);
  EXPECT_EQ(lees_tekst(grootboek_pad()),
            "A_B_p.dat\tpagina.txt\t" + digest + "\nC_D_b.dat\tpagina.txt\t" + digest + "\n");
}

TEST(PageOfPartnerships, SingleFileRunLeavesAPartnershipThatHoldsThePageAlone) {
  // The ledger holds this page for A_B_p but not for C_D_p, and a line a killed run cut
  // short (without its line end) is last.
  Werkmap map;
  map.maak_huidig();
  const Session ab = paar("A", "B", false), cd = paar("C", "D", false);
  const std::string grootboek =
      "A_B_p.dat\teerder.txt\t00000000000000aa\nC_D_p.dat\tandere.txt\t00000000000000bb\nC_D";
  schrijf_bestand(grootboek_pad(), op_schijf(grootboek));
  TallyTable vijf{};
  vijf[0].count = 5;
  schrijf_tallies(partnership_bestandsnaam(ab), vijf);
  const std::string ab_voor = lees_bestand(partnership_bestandsnaam(ab));

  Partnerships run;
  run.begin();
  run.spellen(ab, {1.0f});
  run.spellen(cd, {2.0f});
  run.tal.pagina.digest = 0xaa;
  run.einde(/*batch=*/false);
  EXPECT_EQ(lees_bestand(partnership_bestandsnaam(ab)), ab_voor);
  EXPECT_TRUE(run.tal.pagina.lijst[0].al_geteld);
  EXPECT_FALSE(run.tal.pagina.lijst[1].al_geteld);
  EXPECT_EQ(record_in_bestand(partnership_bestandsnaam(cd), 0).count, 1.0f);
  EXPECT_EQ(lees_tekst(grootboek_pad()), grootboek + "\nC_D_p.dat\tpagina.txt\t00000000000000aa\n");
}

TEST(PartnershipFile, UnwritableFileStopsWith40) {
  Werkmap map;
  map.maak_huidig();
  schrijf_bestand("data", "a file where the folder should be");
  EXPECT_EQ(stop_code([] { schrijf_tallies(join_path("data", "A_B_p.dat"), TallyTable{}); }), 40);
}
