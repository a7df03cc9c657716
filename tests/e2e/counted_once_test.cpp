// Partnership files count every board once: a page adds its boards when it is done, or not
// at all (a page that stops, a killed run), and the ledger data/geteld.txt keeps a
// single-file run from counting a page a second time. Through the real program, run again
// and again in one working folder as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/platform.h"
#include "support/tekst.h"

namespace {

const char* const kLedger = "data/geteld.txt";

// The ria page: 13 boards of ria and her partner bert at pairs.
std::string ria() {
  return fixture("ria_paren_toernooi.txt");
}
// Its first three boards only: another page of the same partnership.
std::string ria_begin() {
  return pagina_met_spellen(ria(), {1, 2, 3});
}
// The ria page with board 11 broken (a contract of eight): the run stops with 56 there,
// after ten boards were counted.
std::string ria_kapot_op_11() {
  return vervang(ria(), "*Resultaat:  4CX  -2  door W  -300", "*Resultaat:  8CX  -2  door W  -300");
}

// The partnership files and the ledger a run left: path -> bytes.
std::map<std::string, std::string> tellingen(const E2eResult& r) {
  std::map<std::string, std::string> uit;
  for (const auto& [naam, bytes] : r.bytes)
    if (naam.starts_with("data/") && (naam.ends_with(".dat") || naam == kLedger)) uit[naam] = bytes;
  return uit;
}

// The files of `map` as a run left them, without running anything.
std::map<std::string, std::string> bestanden_zonder_run(const Werkmap& map) {
  E2eResult r;
  r.bytes = map.bestanden();
  return tellingen(r);
}

// What the single-file run of the ria page writes, with `melding` after its conversion line.
std::string ria_console(int spellen, const std::string& melding = "") {
  const std::string naam = "Maandag_paren20210301_ria";
  return menu_scherm() + "\n" + "\n\nBestand geconverteerd - " + std::to_string(spellen) +
         " spellen.\n" + melding + "\nIn de folder output: \n" + "- Bestand " +
         gedrukt_pad("output", naam + ".pbn") + " met spellen in PBN formaat.\n" + "- Bestand " +
         gedrukt_pad("output", naam + ".txt") +
         " met een overzicht frequentie en scores van bijzonderheden.\n\n\n" + kAfsluiten;
}

// The partnership files and ledger of single-file runs of `paginas` in turn, in a fresh
// folder: what a run that counts each of them once leaves.
std::map<std::string, std::string> elk_een_keer(const std::vector<std::string>& paginas) {
  Werkmap map;
  E2eResult r;
  for (const std::string& p : paginas) {
    map.schrijf("ria.txt", p);
    r = start_programma(map, "ria.txt\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
  }
  return tellingen(r);
}

// Sets an environment variable for the programs a test starts, and removes it again.
struct Omgeving {
  const char* naam;
  Omgeving(const char* n, const std::string& waarde) : naam(n) {
    zet_omgeving(naam, waarde.c_str());
  }
  ~Omgeving() { zet_omgeving(naam, nullptr); }
};

TEST(CountedOnce, PageThatStopsOnALaterBoardAddsNothingAndTheCorrectedPageCountsOnce) {
  Werkmap map;
  map.schrijf("ria.txt", ria_begin());
  const E2eResult eerste = start_programma(map, "ria.txt\n\n");
  ASSERT_EQ(eerste.status, 0) << eerste.out;
  const auto voor = tellingen(eerste);
  ASSERT_EQ(voor.size(), 2u) << "the partnership file and the ledger";

  map.schrijf("ria.txt", ria_kapot_op_11());
  const E2eResult kapot = start_programma(map, "ria.txt\n\n");
  EXPECT_EQ(kapot.status, kFoutStatus);
  EXPECT_TRUE(kapot.out.ends_with(fout_einde(56))) << kapot.out;
  EXPECT_EQ(tellingen(kapot), voor) << "boards 1 to 10 of the stopped page are not counted";

  map.schrijf("ria.txt", ria());
  const E2eResult hersteld = start_programma(map, "ria.txt\n\n");
  EXPECT_EQ(hersteld.out, ria_console(13));
  EXPECT_EQ(tellingen(hersteld), elk_een_keer({ria_begin(), ria()}));
}

TEST(CountedOnce, SamePageAgainCountsOnceWithAMessage) {
  Werkmap map;
  map.schrijf("ria.txt", ria());
  const E2eResult eerste = start_programma(map, "ria.txt\n\n");
  ASSERT_EQ(eerste.out, ria_console(13));
  const std::string melding =
      "Bestand ria.txt is al eerder geteld voor ria - bert; de partnertelling is niet nog eens "
      "opgehoogd.\n";

  // The same page converted again, and the same page saved again: other line ends, and
  // other furniture around the same boards.
  const std::string opnieuw_bewaard =
      met_crlf(vervang(ria(), "Spel 5 (N/NZ)", "Vorig toernooi\n\nSpel 5 (N/NZ)"));
  for (const std::string& pagina : {ria(), opnieuw_bewaard}) {
    map.schrijf("ria.txt", pagina);
    const E2eResult r = start_programma(map, "ria.txt\n\n");
    EXPECT_EQ(r.out, ria_console(13, melding));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(tellingen(r), tellingen(eerste));
    // The session files are written as usual.
    for (const char* sessie :
         {"output/Maandag_paren20210301_ria.pbn", "output/Maandag_paren20210301_ria.txt"})
      EXPECT_EQ(r.bytes.at(sessie), eerste.bytes.at(sessie)) << sessie;
  }

  // Another page of the same partnership is counted, and so recorded too.
  map.schrijf("ria.txt", ria_begin());
  const E2eResult ander = start_programma(map, "ria.txt\n\n");
  EXPECT_EQ(ander.out, ria_console(3));
  EXPECT_EQ(tellingen(ander), elk_een_keer({ria(), ria_begin()}));
  EXPECT_EQ(aantal(ander.files.at(kLedger), "\n"), 2u);
}

TEST(CountedOnce, PartnershipFilesWithoutALedgerKeepCounting) {
  // Files of a folder in which no page was ever recorded: the page is counted onto them.
  const auto na_een_keer = elk_een_keer({ria()});
  Werkmap map;
  for (const auto& [naam, bytes] : na_een_keer) {
    if (naam != kLedger) map.schrijf(naam, bytes);
  }
  map.schrijf("ria.txt", ria());
  const E2eResult r = start_programma(map, "ria.txt\n\n");
  EXPECT_EQ(r.out, ria_console(13));

  // Counted twice, as a batch of two copies of the page counts it. The batch, in the same
  // folder, begins the ledger afresh and records each of its pages, under the digest that
  // the single-file run of the page recorded.
  std::filesystem::remove(map.pad("ria.txt"));
  map.schrijf("a.txt", ria());
  map.schrijf("b.txt", ria());
  const E2eResult batch = start_programma(map, "b\n\n");
  const auto dubbel = tellingen(batch);
  EXPECT_EQ(r.bytes.at("data/ria_bert_p.dat"), dubbel.at("data/ria_bert_p.dat"));
  const std::string& eigen = na_een_keer.at(kLedger);
  const std::string digest = eigen.substr(eigen.rfind('\t') + 1, 16);
  EXPECT_EQ(batch.files.at(kLedger),
            "ria_bert_p.dat\ta.txt\t" + digest + "\nria_bert_p.dat\tb.txt\t" + digest + "\n");
}

TEST(CountedOnce, KilledRunLeavesThePartnershipFilesAsBeforeThePage) {
  const struct {
    const char* wat;
    std::string invoer;
    int stop_na;                                  // boards of the run before the kill
    std::map<std::string, std::string> verwacht;  // what the pages before the killed one left
  } gevallen[] = {
      {"single-file run", "b.txt\n\n", 5, elk_een_keer({ria_begin()})},
      {"batch", "b\n\n", 3 + 5,
       [] {
         E2eResult r = run_kaartlens({{"a.txt", ria_begin()}}, "b\n\n");
         return tellingen(r);
       }()},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Werkmap map;
    // a.txt is counted first: in the single-file case by a run of its own (the ledger
    // names the page ria.txt there, as elk_een_keer did).
    map.schrijf("b.txt", ria());
    if (g.invoer == "b\n\n") {
      map.schrijf("a.txt", ria_begin());
    } else {
      for (const auto& [naam, bytes] : g.verwacht) map.schrijf(naam, bytes);
    }
    {
      Omgeving stop("KAARTLENS_TEST_STOP_NA_SPEL", std::to_string(g.stop_na));
      const E2eResult gedood = start_programma(map, g.invoer);
      EXPECT_EQ(gedood.status, 137) << gedood.out;
      EXPECT_EQ(tellingen(gedood), g.verwacht);
    }
    // What a run killed in the middle of replacing files would leave besides.
    const auto voor = bestanden_zonder_run(map);
    map.schrijf("data/ria_bert_p.dat.tmp", "half");
    map.schrijf("Init_Kaartlens.csv.tmp", "half");
    map.schrijf("Init_Kaartlens.csv.bak.tmp", "half");

    const E2eResult volgende = start_programma(map, "e\n");
    EXPECT_EQ(volgende.status, 0);
    EXPECT_EQ(tellingen(volgende), voor);
    for (const auto& [naam, bytes] : volgende.bytes) {
      EXPECT_FALSE(naam.ends_with(".tmp")) << naam;
      EXPECT_FALSE(naam.ends_with(".lock")) << naam;
    }
  }
}

}  // namespace
