// Partnership files count every board once: a page adds its boards when it is done, or not
// at all (a page that stops, a killed run), and the ledger data/geteld.txt keeps a
// single-file run from counting a page a second time. Through the real program, run again
// and again in one working folder as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

const char* const kLedger = "data/geteld.txt";

// The ria page: 13 boards of ria and her partner bert at pairs.
std::string ria() {
  return fixture("ria_paren_toernooi.txt");
}
// Its first three boards only: another page of the same partnership.
std::string ria_begin() {
  return page_with_boards(ria(), {1, 2, 3});
}
// The ria page with board 11 broken (a contract of eight): the run stops with 56 there,
// after ten boards were counted.
std::string ria_broken_on_11() {
  return replace(ria(), "*Resultaat:  4CX  -2  door W  -300", "*Resultaat:  8CX  -2  door W  -300");
}

// The partnership files and the ledger a run left: path -> bytes.
std::map<std::string, std::string> counted(const E2eResult& r) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : r.bytes)
    if (name.starts_with("data/") && (name.ends_with(".dat") || name == kLedger)) out[name] = bytes;
  return out;
}

// The files of `folder` as a run left them, without running anything.
std::map<std::string, std::string> files_without_run(const WorkFolder& folder) {
  E2eResult r;
  r.bytes = folder.files();
  return counted(r);
}

// What the single-file run of the ria page writes, with `message` after its conversion line.
std::string ria_console(int boards, const std::string& message = "") {
  const std::string name = "Maandag_paren20210301_ria";
  return menu_screen() + "\n" + "\n\nBestand geconverteerd - " + std::to_string(boards) +
         " spellen.\n" + message + "\nIn de folder output: \n" + "- Bestand " +
         printed_path("output", name + ".pbn") + " met spellen in PBN formaat.\n" + "- Bestand " +
         printed_path("output", name + ".txt") +
         " met een overzicht frequentie en scores van bijzonderheden.\n\n\n" + kClose;
}

// The partnership files and ledger of single-file runs of `pages` in turn, in a fresh
// folder: what a run that counts each of them once leaves.
std::map<std::string, std::string> each_once(const std::vector<std::string>& pages) {
  WorkFolder folder;
  E2eResult r;
  for (const std::string& p : pages) {
    folder.write("ria.txt", p);
    r = start_program(folder, "ria.txt\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
  }
  return counted(r);
}

// Sets an environment variable for the programs a test starts, and removes it again.
TEST(CountedOnce, PageThatStopsOnALaterBoardAddsNothingAndTheCorrectedPageCountsOnce) {
  WorkFolder folder;
  folder.write("ria.txt", ria_begin());
  const E2eResult first = start_program(folder, "ria.txt\n\n");
  ASSERT_EQ(first.status, 0) << first.out;
  const auto before = counted(first);
  ASSERT_EQ(before.size(), 2u) << "the partnership file and the ledger";

  folder.write("ria.txt", ria_broken_on_11());
  const E2eResult broken = start_program(folder, "ria.txt\n\n");
  EXPECT_EQ(broken.status, kErrorStatus);
  EXPECT_TRUE(broken.out.ends_with(error_tail(56))) << broken.out;
  EXPECT_EQ(counted(broken), before) << "boards 1 to 10 of the stopped page are not counted";

  folder.write("ria.txt", ria());
  const E2eResult restored = start_program(folder, "ria.txt\n\n");
  EXPECT_EQ(restored.out, ria_console(13));
  EXPECT_EQ(counted(restored), each_once({ria_begin(), ria()}));
}

TEST(CountedOnce, SamePageAgainCountsOnceWithAMessage) {
  WorkFolder folder;
  folder.write("ria.txt", ria());
  const E2eResult first = start_program(folder, "ria.txt\n\n");
  ASSERT_EQ(first.out, ria_console(13));
  const std::string message =
      "Bestand ria.txt is al eerder geteld voor ria - bert; de partnertelling is niet nog eens "
      "opgehoogd.\n";

  // The same page converted again, and the same page saved again: other line ends, and
  // other furniture around the same boards.
  const std::string saved_again =
      with_crlf(replace(ria(), "Spel 5 (N/NZ)", "Vorig toernooi\n\nSpel 5 (N/NZ)"));
  for (const std::string& page : {ria(), saved_again}) {
    folder.write("ria.txt", page);
    const E2eResult r = start_program(folder, "ria.txt\n\n");
    EXPECT_EQ(r.out, ria_console(13, message));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(counted(r), counted(first));
    // The session files are written as usual.
    for (const char* session :
         {"output/Maandag_paren20210301_ria.pbn", "output/Maandag_paren20210301_ria.txt"})
      EXPECT_EQ(r.bytes.at(session), first.bytes.at(session)) << session;
  }

  // Another page of the same partnership is counted, and so recorded too.
  folder.write("ria.txt", ria_begin());
  const E2eResult other = start_program(folder, "ria.txt\n\n");
  EXPECT_EQ(other.out, ria_console(3));
  EXPECT_EQ(counted(other), each_once({ria(), ria_begin()}));
  EXPECT_EQ(count(other.files.at(kLedger), "\n"), 2u);
}

TEST(CountedOnce, PartnershipFilesWithoutALedgerKeepCounting) {
  // Files of a folder in which no page was ever recorded: the page is counted onto them.
  const auto after_once = each_once({ria()});
  WorkFolder folder;
  for (const auto& [name, bytes] : after_once) {
    if (name != kLedger) folder.write(name, bytes);
  }
  folder.write("ria.txt", ria());
  const E2eResult r = start_program(folder, "ria.txt\n\n");
  EXPECT_EQ(r.out, ria_console(13));

  // Counted twice, as a batch of two copies of the page counts it. The batch, in the same
  // folder, begins the ledger afresh and records each of its pages, under the digest that
  // the single-file run of the page recorded.
  std::filesystem::remove(folder.path("ria.txt"));
  folder.write("a.txt", ria());
  folder.write("b.txt", ria());
  const E2eResult batch = start_program(folder, "b\n\n");
  const auto doubled_bytes = counted(batch);
  EXPECT_EQ(r.bytes.at("data/ria_bert_p.dat"), doubled_bytes.at("data/ria_bert_p.dat"));
  const std::string& own = after_once.at(kLedger);
  const std::string digest = own.substr(own.rfind('\t') + 1, 16);
  EXPECT_EQ(batch.files.at(kLedger),
            "ria_bert_p.dat\ta.txt\t" + digest + "\nria_bert_p.dat\tb.txt\t" + digest + "\n");
}

TEST(CountedOnce, KilledRunLeavesThePartnershipFilesAsBeforeThePage) {
  const struct {
    const char* what;
    std::string input;
    int stop_after;                             // boards of the run before the kill
    std::map<std::string, std::string> expect;  // what the pages before the killed one left
  } cases[] = {
      {"single-file run", "b.txt\n\n", 5, each_once({ria_begin()})},
      {"batch", "b\n\n", 3 + 5,
       [] {
         E2eResult r = run_kaartlens({{"a.txt", ria_begin()}}, "b\n\n");
         return counted(r);
       }()},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    // a.txt is counted first: in the single-file case by a run of its own (the ledger
    // names the page ria.txt there, as each_once did).
    folder.write("b.txt", ria());
    if (g.input == "b\n\n") {
      folder.write("a.txt", ria_begin());
    } else {
      for (const auto& [name, bytes] : g.expect) folder.write(name, bytes);
    }
    {
      ScopedEnvironment stop("KAARTLENS_TEST_STOP_AFTER_BOARD", std::to_string(g.stop_after));
      const E2eResult killed = start_program(folder, g.input);
      EXPECT_EQ(killed.status, 137) << killed.out;
      EXPECT_EQ(counted(killed), g.expect);
    }
    // What a run killed in the middle of replacing files would leave besides.
    const auto before = files_without_run(folder);
    folder.write("data/ria_bert_p.dat.tmp", "half");
    folder.write("Init_Kaartlens.csv.tmp", "half");
    folder.write("Init_Kaartlens.csv.bak.tmp", "half");

    const E2eResult next = start_program(folder, "e\n");
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(counted(next), before);
    for (const auto& [name, bytes] : next.bytes) {
      EXPECT_FALSE(name.ends_with(".tmp")) << name;
      EXPECT_FALSE(name.ends_with(".lock")) << name;
    }
  }
}

}  // namespace
