// The stored files of the counting through the real program: a ledger, partnership file or
// lock file that cannot be read, written or locked stops the run before anything changes; the
// same session is counted once (a copy not again, a corrected or completed version in the place
// of the earlier one); a batch keeps the tallies it replaces in data/vorige; a single-file run
// does not build on a batch that did not finish; a page that stops leaves the session files of
// an earlier run whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

const char* const kLedger = "data/geteld.txt";
const char* const kRia = "data/ria_bert_p.dat";

// The ria page: 13 boards of ria and bert at pairs, on 1 March 2021.
std::string ria() {
  return fixture("ria_paren_toernooi.txt");
}
// The same session with the score of board 1 corrected by the club.
std::string ria_corrected() {
  return replace(ria(), "Score: 79,17%", "Score: 80,17%");
}
// The same session saved before it was complete: its first three boards.
std::string ria_early() {
  return page_with_boards(ria(), {1, 2, 3});
}
// Another session of the pair: the first three boards a week later.
std::string ria_later() {
  return replace(ria_early(), "Datum : 01-03-2021", "Datum : 08-03-2021");
}

// The files of data/ that a run left (aside from the page list, which the menu writes for a
// batch, and the lock file that a killed run leaves): path -> bytes.
std::map<std::string, std::string> data_of(const std::map<std::string, std::string>& files) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : files)
    if (name.starts_with("data/") && name != "data/dir.lst" && name != "data/kaartlens.lock")
      out[name] = bytes;
  return out;
}
std::map<std::string, std::string> data_of(const E2eResult& r) {
  return data_of(r.bytes);
}

// The names and sizes of `files`, for a message.
std::string names_of(const std::map<std::string, std::string>& files) {
  std::string out;
  for (const auto& [name, bytes] : files) out += name + " (" + std::to_string(bytes.size()) + ")\n";
  return out;
}

// The partnership file that single-file runs of `pages` in turn leave, in a fresh folder.
std::string counted_in_turn(const std::vector<std::string>& pages) {
  return single_file_runs("ria.txt", pages).bytes.at(kRia);
}

std::string batch_of(const std::map<std::string, std::string>& pages) {
  return run_kaartlens(pages, "b\n\n").bytes.at(kRia);
}

#ifndef _WIN32

TEST(StoredFiles, FileThatCannotBeReadWrittenOrLockedStopsBeforeAnythingChanges) {
  const std::string denied = "geen toegang", folder_there = "is een map";
  const struct {
    const char* what;
    std::function<void(WorkFolder&)> fault;  // after a single-file run of the ria page
    std::string input;
    bool unprivileged;
    int code;
    std::string file, reason;
    std::vector<std::string> keep_owner = {};
  } cases[] = {
      {"a folder at the ledger",
       [](WorkFolder& w) {
         std::filesystem::remove(w.path(kLedger));
         w.write("data/geteld.txt/x/");
       },
       "ria.txt\n\n", false, 40, kLedger, folder_there},
      {"a ledger that cannot be read",
       [](WorkFolder& w) {
         std::filesystem::permissions(w.path(kLedger), std::filesystem::perms::owner_write);
       },
       "ria.txt\n\n", true, 40, kLedger, denied},
      {"a ledger that cannot be written",
       [](WorkFolder& w) {
         std::filesystem::permissions(w.path(kLedger), std::filesystem::perms::owner_read);
       },
       "ria.txt\n\n", true, 40, kLedger, denied},
      {"a ledger that cannot be read, in a batch",
       [](WorkFolder& w) {
         std::filesystem::permissions(w.path(kLedger), std::filesystem::perms::owner_write);
       },
       "b\n\n", true, 40, kLedger, denied},
      {"a partnership file that cannot be read, another page of the pair",
       [](WorkFolder& w) {
         std::filesystem::permissions(w.path(kRia), std::filesystem::perms::none);
         w.write("ria.txt", ria_later());
       },
       "ria.txt\n\n", true, 40, kRia, denied},
      {"a partnership file that cannot be read, in a batch",
       [](WorkFolder& w) {
         std::filesystem::permissions(w.path(kRia), std::filesystem::perms::none);
       },
       "b\n\n", true, 40, kRia, denied},
      {"a folder at the lock file", [](WorkFolder& w) { w.write("data/kaartlens.lock/"); }, "b\n\n",
       false, 42, "data/kaartlens.lock", folder_there},
      {"a lock file of another user",
       [](WorkFolder& w) { w.write("data/kaartlens.lock"); },
       "b\n\n",
       true,
       42,
       "data/kaartlens.lock",
       denied,
       {"data/kaartlens.lock"}},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder w;
    w.write("ria.txt", ria());
    const E2eResult first = start_program(w, "ria.txt\n\n");
    ASSERT_EQ(first.status, 0) << first.out;
    g.fault(w);
    auto before = w.files();
    before.erase("data/dir.lst");
    std::optional<E2eResult> r;
    if (g.unprivileged) {
      r = start_program_unprivileged(w, g.input, g.keep_owner);
      if (!r) GTEST_SKIP() << "no unprivileged user who can run the program (not root, no setpriv)";
    } else {
      r = start_program(w, g.input);
    }
    EXPECT_EQ(r->status, kErrorStatus) << r->out;
    EXPECT_TRUE(r->out.ends_with(error_tail(g.code))) << r->out;
    EXPECT_EQ(r->out.find("succesvol"), std::string::npos);
    const std::string text = g.code == 40 ? " - Uitvoer bestand kan niet worden geopened.\n" : "";
    EXPECT_EQ(r->err, text + " - Bestand " + g.file + ": " + g.reason + "\n");
    auto after = r->bytes;
    after.erase("data/dir.lst");
    EXPECT_TRUE(after == before) << "changed:\n"
                                 << names_of(after) << "before:\n"
                                 << names_of(before);
  }
}

#endif

TEST(StoredFiles, TheSameSessionCountsOnce) {
  const std::string copy_message =
      "Bestand p.txt is een kopie van p (1).txt en is niet nog eens geteld.\n";
  const std::string same_message =
      "Bestand p.txt is dezelfde sessie als p (1).txt en telt in plaats daarvan.\n";
  const struct {
    const char* what;
    std::string first, later;  // p (1).txt, then p.txt in the batch's order
    std::string err;
  } batches[] = {
      {"a page saved twice", ria(), ria(), copy_message},
      {"a page saved again after a score was corrected", ria(), ria_corrected(), same_message},
      {"a page saved before the session was complete", ria_early(), ria(), same_message},
      {"an early copy after the complete page", ria(), ria_early(), copy_message},
  };
  for (const auto& g : batches) {
    SCOPED_TRACE(g.what);
    const E2eResult r = run_kaartlens(
        {{"p (1).txt", g.first}, {"p.txt", g.later}, {"q.txt", ria_later()}}, "b\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, g.err);
    // What the batch would count had the page that stands been the only one of its session.
    const std::string& stands = g.err == copy_message ? g.first : g.later;
    EXPECT_EQ(r.bytes.at(kRia), batch_of({{"p.txt", stands}, {"q.txt", ria_later()}}));
  }

  // Single-file runs: the earlier version of the session gives way to the corrected or the
  // completed one, as if it had never been counted, whatever was counted after it.
  const struct {
    const char* what;
    std::string first, again;
    std::string message;
  } singles[] = {
      {"the same page", ria(), ria(),
       "Bestand ria.txt is al eerder geteld voor ria - bert; de partnertelling is niet nog eens "
       "opgehoogd.\n"},
      {"a score corrected", ria(), ria_corrected(),
       "Bestand ria.txt vervangt de eerder getelde versie van deze sessie voor ria - bert.\n"},
      {"the session completed", ria_early(), ria(),
       "Bestand ria.txt vervangt de eerder getelde versie van deze sessie voor ria - bert.\n"},
  };
  for (const auto& g : singles) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    for (const std::string& page : {g.first, ria_later()}) {
      folder.write("ria.txt", page);
      ASSERT_EQ(start_program(folder, "ria.txt\n\n").status, 0);
    }
    folder.write("ria.txt", g.again);
    const E2eResult r = start_program(folder, "ria.txt\n\n");
    EXPECT_NE(r.out.find(g.message), std::string::npos) << r.out;
    EXPECT_EQ(r.bytes.at(kRia), g.message.find("al eerder") != std::string::npos
                                    ? counted_in_turn({g.first, ria_later()})
                                    : counted_in_turn({ria_later(), g.again}));
  }
}

TEST(StoredFiles, BatchKeepsWhatItReplacesInDataVorige) {
  WorkFolder folder;
  folder.write("ria.txt", ria());
  ASSERT_EQ(start_program(folder, "ria.txt\n\n").status, 0);
  folder.write("ria.txt", ria_later());
  const E2eResult single = start_program(folder, "ria.txt\n\n");
  const auto kept = data_of(single);

  const struct {
    const char* what;
    std::map<std::string, std::string> pages;  // the folder's pages at the batch
    std::string note;
  } cases[] = {
      {"the counted page gone from the folder",
       {{"andere.txt", ria_corrected()}},
       "Let op: 1 eerder getelde pagina staat niet meer in de map; de vorige partnertellingen "
       "staan in " +
           printed_path("data", "vorige") + ".\n"},
      {"every counted page still there", {{"andere.txt", ria_corrected()}}, ""},
  };
  std::filesystem::remove(folder.path("ria.txt"));
  auto previous = kept;
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    for (const auto& [name, bytes] : g.pages) folder.write(name, bytes);
    const E2eResult r = start_program(folder, "b\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("Let op:") == std::string::npos, g.note.empty()) << r.out;
    if (!g.note.empty()) {
      EXPECT_NE(r.out.find("spellen.\n" + g.note + "\nIn de folder output"), std::string::npos)
          << r.out;
    }
    // data/vorige holds what the batch replaced: one generation.
    for (const auto& [name, bytes] : previous) {
      if (name.starts_with("data/vorige/")) continue;
      EXPECT_EQ(r.bytes.at("data/vorige/" + name.substr(5)), bytes) << name;
    }
    previous = data_of(r);
  }
}

TEST(StoredFiles, SingleFileRunAfterAKilledBatchBuildsOnWhatWasThere) {
  WorkFolder folder;
  folder.write("a.txt", ria());
  ASSERT_EQ(start_program(folder, "a.txt\n\n").status, 0);
  const auto counted_before = data_of(start_program(folder, "e\n"));
  folder.write("b.txt", ria_later());
  set_environment("KAARTLENS_TEST_STOP_AFTER_BOARD", "15");
  const E2eResult killed = start_program(folder, "b\n\n");
  set_environment("KAARTLENS_TEST_STOP_AFTER_BOARD", nullptr);
  ASSERT_EQ(killed.status, 137);
  EXPECT_TRUE(data_of(killed) == counted_before) << names_of(data_of(killed));

  folder.write("c.txt", replace(ria_early(), "Datum : 01-03-2021", "Datum : 15-03-2021"));
  const E2eResult single = start_program(folder, "c.txt\n\n");
  EXPECT_EQ(single.status, 0);
  EXPECT_EQ(single.out.find("niet geteld"), std::string::npos) << single.out;
  const std::string& ledger = single.files.at(kLedger);
  EXPECT_NE(ledger.find("\ta.txt\n"), std::string::npos) << ledger;
  EXPECT_NE(ledger.find("\tc.txt\n"), std::string::npos) << ledger;
  EXPECT_EQ(ledger.find("\tb.txt\n"), std::string::npos) << ledger;
}

TEST(StoredFiles, PageThatStopsLeavesTheSessionFilesOfAnEarlierRunWhole) {
  const std::string name = "output/Maandag_paren20210301_ria";
  // A contract of eight on board 11 (the run stops with 56 there), and on board 1.
  const std::string broken_on_11 =
      replace(ria(), "*Resultaat:  4CX  -2  door W  -300", "*Resultaat:  8CX  -2  door W  -300");
  const std::string broken_on_1 = page_with_boards(broken_on_11, {11, 1, 2});
  const E2eResult complete = run_kaartlens({{"ria.txt", ria()}}, "ria.txt\n\n");
  const struct {
    const char* what;
    std::string page, input;
    bool earlier_files;
  } cases[] = {
      {"single-file run, stopped on its 11th board", broken_on_11, "ria.txt\n\n", true},
      {"single-file run, stopped on its first board", broken_on_1, "ria.txt\n\n", true},
      {"batch, stopped on the page's 11th board", broken_on_11, "b\n\n", true},
      {"no earlier files", broken_on_11, "ria.txt\n\n", false},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    std::map<std::string, std::string> files = {{"ria.txt", g.page}};
    if (g.earlier_files)
      for (const char* ext : {".pbn", ".txt"}) files[name + ext] = complete.bytes.at(name + ext);
    const E2eResult r = run_kaartlens(files, g.input);
    EXPECT_EQ(r.status, kErrorStatus);
    for (const char* ext : {".pbn", ".txt"}) {
      EXPECT_EQ(r.files.count(name + ext), g.earlier_files ? 1u : 0u) << ext;
      if (g.earlier_files) {
        EXPECT_EQ(r.bytes.at(name + ext), complete.bytes.at(name + ext)) << ext;
      }
      EXPECT_EQ(r.files.count(name + ext + ".tmp"), 0u) << ext;
    }
    for (const char* batch_file :
         {"output/details.txt", "output/details.csv", "output/selectie.pbn"})
      EXPECT_EQ(r.files.count(batch_file), 0u) << batch_file;
  }
}

}  // namespace

TEST(StoredFiles, BatchNamesHowManyCountedPagesAreGone) {
  const struct Case {
    std::vector<std::string> gone;  // pages counted one at a time, then taken from the folder
    std::string note;
  } cases[] = {
      {{"toernooi_paren.txt"},
       "Let op: 1 eerder getelde pagina staat niet meer in de map; de vorige partnertellingen "
       "staan in " +
           printed_path("data", "vorige") + ".\n"},
      {{"toernooi_paren.txt", "competitie_gedoubleerd.txt"},
       "Let op: 2 eerder getelde pagina's staan niet meer in de map; de vorige "
       "partnertellingen staan in " +
           printed_path("data", "vorige") + ".\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gone.size());
    WorkFolder folder;
    for (const std::string& page : c.gone) {
      folder.write(page, fixture(page));
      ASSERT_EQ(start_program(folder, page + "\n\n").status, 0);
      std::filesystem::remove(folder.path(page));
    }
    folder.write("ria.txt", fixture("ria_paren_toernooi.txt"));
    const E2eResult r = start_program(folder, "b\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("13 spellen.\n" + c.note + "\nIn de folder output"), std::string::npos)
        << r.out;
  }
}
