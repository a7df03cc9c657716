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
// Its first three boards only: the same session, saved before it was complete.
std::string ria_begin() {
  return page_with_boards(ria(), {1, 2, 3});
}
// Those three boards a week later: another session of the same partnership.
std::string ria_later() {
  return replace(ria_begin(), "Datum : 01-03-2021", "Datum : 08-03-2021");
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

// The lines of a single-file run of a ria page that counted its boards, the partnership then
// holding `boards`.
std::string ria_counted(int boards) {
  return "Geteld voor ria - bert (paren): de partnertelling heeft nu " + std::to_string(boards) +
         " spellen.\n" +
         (boards < 24 ? "Voor overzicht.txt zijn 24 spellen nodig (parameter 1 in "
                        "Init_Kaartlens.csv).\n"
                      : "");
}

// What the single-file run of the ria page writes, with `message` after its conversion line.
std::string ria_console(int boards, const std::string& message,
                        const std::string& date = "20210301") {
  const std::string name = "Maandag_paren" + date + "_ria";
  return menu_screen() + "\n" + "\n\nBestand geconverteerd - " + std::to_string(boards) +
         " spellen.\n" + message +
         "Alleen een batch (B) maakt overzicht.txt en overzicht.html, van alle pagina's.\n" +
         "\nIn de folder output: \n" + "- Bestand " + printed_path("output", name + ".pbn") +
         " met spellen in PBN formaat.\n" + "- Bestand " + printed_path("output", name + ".txt") +
         " met een overzicht frequentie en scores van bijzonderheden.\n\n\n" + kClose;
}

// The partnership files and ledger of single-file runs of `pages` in turn, in a fresh
// folder: what a run that counts each of them once leaves.
std::map<std::string, std::string> each_once(const std::vector<std::string>& pages) {
  return counted(single_file_runs("ria.txt", pages));
}

// Sets an environment variable for the programs a test starts, and removes it again.
TEST(CountedOnce, PageThatStopsOnALaterBoardAddsNothingAndTheCorrectedPageCountsOnce) {
  WorkFolder folder;
  folder.write("ria.txt", ria_later());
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
  EXPECT_EQ(restored.out, ria_console(13, ria_counted(16)));
  EXPECT_EQ(counted(restored), each_once({ria_later(), ria()}));
}

TEST(CountedOnce, SamePageAgainCountsOnceWithAMessage) {
  WorkFolder folder;
  folder.write("ria.txt", ria());
  const E2eResult first = start_program(folder, "ria.txt\n\n");
  ASSERT_EQ(first.out, ria_console(13, ria_counted(13)));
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

  // Another session of the same partnership is counted, and so recorded too: a record of
  // three lines and one board line per board.
  folder.write("ria.txt", ria_later());
  const E2eResult other = start_program(folder, "ria.txt\n\n");
  EXPECT_EQ(other.out, ria_console(3, ria_counted(16), "20210308"));
  EXPECT_EQ(counted(other), each_once({ria(), ria_later()}));
  EXPECT_EQ(count(other.files.at(kLedger), "\npagina\t"), 1u);
  EXPECT_EQ(count(other.files.at(kLedger), "\n"), 2u + 13u + 2u + 3u);
}

// The ria page a week later: the same boards and scores in another session.
std::string ria_a_week_later() {
  return replace(ria(), "Datum : 01-03-2021", "Datum : 08-03-2021");
}

TEST(CountedOnce, PartnershipFilesOfAnEarlierVersionKeepCounting) {
  // Files of a folder in which no page was recorded, or recorded by an earlier version of the
  // program (a line of partnership, page and digest, without the page's contribution): the
  // page is counted onto the file as it is, and a page the old line holds is not counted again.
  const auto after_once = each_once({ria()});
  const std::string digest = after_once.at(kLedger).substr(
      after_once.at(kLedger).find("pagina\tria_bert_p.dat\t") + 22, 16);
  // What counting the page on top of the file gives: a batch of the page and the same page a
  // week later, which adds the same boards in the same order.
  const std::string twice =
      counted(run_kaartlens({{"a.txt", ria()}, {"b.txt", ria_a_week_later()}}, "b\n\n"))
          .at("data/ria_bert_p.dat");
  const struct {
    const char* what;
    std::string ledger;  // "" for none
    std::string page;
    std::string message;
    bool counted;
  } cases[] = {
      {"no ledger", "", ria(), ria_counted(26), true},
      {"a line of another page", "ria_bert_p.dat\tx.txt\t0123456789abcdef\n", ria(),
       ria_counted(26), true},
      {"a line of this page", "ria_bert_p.dat\tria.txt\t" + digest + "\n", ria(),
       "Bestand ria.txt is al eerder geteld voor ria - bert; de partnertelling is niet nog eens "
       "opgehoogd.\n",
       false},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    folder.write("data/ria_bert_p.dat", after_once.at("data/ria_bert_p.dat"));
    if (!g.ledger.empty()) folder.write(kLedger, on_disk(g.ledger));
    folder.write("ria.txt", g.page);
    const E2eResult r = start_program(folder, "ria.txt\n\n");
    EXPECT_EQ(r.out, ria_console(13, g.message));
    EXPECT_EQ(r.bytes.at("data/ria_bert_p.dat"),
              g.counted ? twice : after_once.at("data/ria_bert_p.dat"));
    if (!g.counted) continue;
    // The ledger holds the file as its base, so the file is derived from the ledger: removed, it
    // comes back as it was.
    EXPECT_TRUE(r.files.at(kLedger).starts_with(g.ledger + "basis\tria_bert_p.dat\t"));
    std::filesystem::remove(folder.path("data/ria_bert_p.dat"));
    const E2eResult again = start_program(folder, "ria.txt\n\n");
    EXPECT_EQ(again.bytes.at("data/ria_bert_p.dat"), twice);
    EXPECT_EQ(again.files.at(kLedger), r.files.at(kLedger));
  }
}

TEST(CountedOnce, KilledRunLeavesThePartnershipFilesAsBeforeThePage) {
  const struct {
    const char* what;
    std::string input;
    int stop_after;                             // boards of the run before the kill
    std::map<std::string, std::string> expect;  // what the pages before the killed one left
  } cases[] = {
      {"single-file run", "b.txt\n\n", 5, each_once({ria_begin()})},
      // A batch changes the stored files only at its end: killed, it leaves none.
      {"batch", "b\n\n", 3 + 5, {}},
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
