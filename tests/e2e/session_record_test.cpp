// A session is one record whatever its pages look like: a page in UTF-8 and the same page in
// Windows-1252 are one session of one partnership; a page merges into its session board by
// board; of two saves of a session in a batch the newest stands; a page keeps the name that
// the folder lists; and a batch that stops changes no stored file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

const char* const kLedger = "data/geteld.txt";
const std::string kPartnership = "data/jan.b_mieke_p.dat";

// The example page of 18 boards of jan.b and mieke at pairs.
std::string zondag() {
  return example("zondagmiddag_20210207.txt");
}

// The page with one score of board 4 corrected by the club.
std::string zondag_corrected() {
  return replace(zondag(), "door N  660\nScore: 46,88%", "door N  660\nScore: 47,88%");
}

std::vector<int> boards(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

// The counts of every situation in a partnership file (whole numbers, the same in whatever
// order the boards were added).
std::vector<float> counts_of(const std::string& dat) {
  std::vector<float> out;
  for (std::size_t at = 0; at + 4 <= dat.size(); at += 24) {
    float count = 0;
    std::memcpy(&count, dat.data() + at, 4);
    out.push_back(count);
  }
  return out;
}

// The partnership files a run left.
std::map<std::string, std::string> partnership_files(const E2eResult& r) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : r.bytes)
    if (name.starts_with("data/") && name.ends_with(".dat") && !name.starts_with("data/vorige/"))
      out[name] = bytes;
  return out;
}

// Sets the modification time of `name` in `folder` to `seconds` after an hour ago.
void saved_at(const WorkFolder& folder, const std::string& name, int seconds) {
  const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1) +
                    std::chrono::seconds(seconds);
  std::filesystem::last_write_time(folder.path(name), time);
}

// The partnership file that a single-file run of `page` alone makes.
std::string counted_alone(const std::string& page) {
  return run_kaartlens({{"p.txt", page}}, "p.txt\n\n").bytes.at(kPartnership);
}

}  // namespace

TEST(SessionRecord, APageInUtf8AndTheSameInWindows1252AreOneSessionOfOnePartnership) {
  // The event and the partner with an accent, in UTF-8 on a.txt and in Windows-1252 on b.txt.
  const auto with = [](const std::string& event_letter, const std::string& e) {
    std::string page =
        replace(zondag(), "Zondag middag toernooi A", "Zondag middag toernooi " + event_letter);
    for (std::size_t at; (at = page.find("mieke")) != std::string::npos;)
      page.replace(at, 5, "mi" + e + "ke");
    return page;
  };
  const std::string utf8 = with("\xc3\x84", "\xc3\xa9"), ansi = with("\xc4", "\xe9");
  const std::string file = "data/jan.b_mi\xc3\xa9ke_p.dat";
  const struct {
    const char* what;
    std::vector<std::string> inputs;
    std::string said;  // on the console or standard error of the last run
  } cases[] = {
      {"single-file runs",
       {"a.txt\n\n", "b.txt\n\n"},
       "Bestand b.txt is al eerder geteld voor jan.b - mi\xe9ke; de partnertelling is niet nog "
       "eens opgehoogd.\n"},
      {"a batch", {"b\n\n"}, "Bestand b.txt is een kopie van a.txt en is niet nog eens geteld.\n"},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    folder.write("a.txt", utf8);
    folder.write("b.txt", ansi);
    E2eResult r;
    for (const std::string& input : g.inputs) r = start_program(folder, input);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE((r.out + r.err).find(g.said), std::string::npos) << r.out << r.err;
    const auto files = partnership_files(r);
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(files.begin()->first, file);
    EXPECT_EQ(counts_of(files.begin()->second)[0], 18.0f) << "Totaal";
  }
  // A partnership file that an earlier version named by the page's bytes is the same
  // partnership: a page of another session counts on top of it, into the file named as text.
  // (On Windows both names open one file.)
  if (kOnWindows) return;
  WorkFolder folder;
  folder.write("data/jan.b_mi\xe9ke_p.dat",
               run_kaartlens({{"a.txt", utf8}}, "a.txt\n\n").bytes.at(file));
  folder.write("c.txt", replace(ansi, "Datum : 07-02-2021", "Datum : 14-02-2021"));
  const E2eResult r = start_program(folder, "c.txt\n\n");
  EXPECT_EQ(r.status, 0) << r.out;
  const auto files = partnership_files(r);
  ASSERT_EQ(files.size(), 1u);
  ASSERT_EQ(files.begin()->first, file);
  EXPECT_EQ(counts_of(files.begin()->second)[0], 36.0f);
}

TEST(SessionRecord, APageMergesIntoItsSessionBoardByBoard) {
  const std::string whole = counted_alone(zondag());
  const std::string corrected = counted_alone(zondag_corrected());
  const struct {
    const char* what;
    std::map<std::string, std::string> pages;  // name -> page, saved in this order
    std::vector<std::string> inputs;
    std::string said;
    std::string expect;  // the partnership file, or only its counts
    bool bytes;
  } cases[] = {
      {"the whole page, then its first nine boards with a score corrected",
       {{"a.txt", zondag()}, {"b.txt", page_with_boards(zondag_corrected(), boards(1, 9))}},
       {"a.txt\n\n", "b.txt\n\n"},
       "Bestand b.txt vervangt de eerder getelde versie van deze sessie voor jan.b - mieke.\n",
       corrected,
       true},
      {"the same in a batch",
       {{"a.txt", zondag()}, {"b.txt", page_with_boards(zondag_corrected(), boards(1, 9))}},
       {"b\n\n"},
       "Bestand b.txt is dezelfde sessie als a.txt en telt in plaats daarvan.\n",
       corrected,
       true},
      {"its first nine boards as counted",
       {{"a.txt", zondag()}, {"b.txt", page_with_boards(zondag(), boards(1, 9))}},
       {"a.txt\n\n", "b.txt\n\n"},
       "Bestand b.txt is al eerder geteld voor jan.b - mieke",
       whole,
       true},
      {"two parts that overlap, boards 1-12 and 7-18",
       {{"a.txt", page_with_boards(zondag(), boards(1, 12))},
        {"b.txt", page_with_boards(zondag(), boards(7, 18))}},
       {"a.txt\n\n", "b.txt\n\n"},
       "Bestand b.txt vervangt de eerder getelde versie van deze sessie voor jan.b - mieke.\n",
       whole,
       false},
      {"the same in a batch",
       {{"a.txt", page_with_boards(zondag(), boards(1, 12))},
        {"b.txt", page_with_boards(zondag(), boards(7, 18))}},
       {"b\n\n"},
       "Bestand b.txt is dezelfde sessie als a.txt en telt in plaats daarvan.\n",
       whole,
       false},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    int second = 0;
    for (const auto& [name, page] : g.pages) {
      folder.write(name, page);
      saved_at(folder, name, ++second);
    }
    E2eResult r;
    for (const std::string& input : g.inputs) r = start_program(folder, input);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE((r.out + r.err).find(g.said), std::string::npos) << r.out << r.err;
    const std::string& file = r.bytes.at(kPartnership);
    if (g.bytes) {
      EXPECT_EQ(file, g.expect);
    } else {
      EXPECT_EQ(counts_of(file), counts_of(g.expect));
    }
  }
}

TEST(SessionRecord, InABatchTheNewestSaveOfASessionStands) {
  // A corrected page saved again by the browser as "x40 (1).txt" beside the older x40.Txt,
  // which the batch's order puts last.
  const std::string corrected = counted_alone(zondag_corrected());
  const struct {
    const char* what;
    std::vector<std::string> inputs;
  } cases[] = {
      {"a batch", {"b\n\n"}},
      {"single-file runs of both, then a batch", {"x40.txt\n\n", "x40 (1).txt\n\n", "b\n\n"}},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder folder;
    folder.write("x40.Txt", zondag());
    saved_at(folder, "x40.Txt", 1);
    folder.write("x40 (1).txt", zondag_corrected());
    saved_at(folder, "x40 (1).txt", 2);
    E2eResult r;
    for (const std::string& input : g.inputs) r = start_program(folder, input);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err,
              "Bestand x40 (1).txt is dezelfde sessie als x40.Txt en telt in plaats daarvan.\n");
    EXPECT_EQ(r.bytes.at(kPartnership), corrected);
    EXPECT_EQ(count(r.files.at(kLedger), "pagina\t"), 1u) << "the older save changes nothing";
  }
}

TEST(SessionRecord, TheLedgerHoldsAPageByTheNameTheFolderLists) {
  WorkFolder folder;
  folder.write("Zondag.txt", zondag());
  for (const char* typed : {"Zondag.txt\n\n", "zondag.txt\n\n"}) {
    const E2eResult single = start_program(folder, typed);
    EXPECT_NE(single.files.at(kLedger).find("\tZondag.txt\n"), std::string::npos);
  }
  const E2eResult batch = start_program(folder, "b\n\n");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.out.find("Let op"), std::string::npos) << batch.out;
}

#ifndef _WIN32
namespace {

// The stored files a run left: the ledger, the partnership files and data/vorige.
std::map<std::string, std::string> stored_files(const E2eResult& r) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : r.bytes)
    if (name == kLedger || name.ends_with(".dat") || name.starts_with("data/vorige"))
      out[name] = bytes;
  return out;
}

// What a batch and a single-file run after it counted: the stored files they leave.
std::map<std::string, std::string> counted_folder(WorkFolder& folder) {
  folder.write("a.txt", zondag());
  folder.write("c.txt", replace(zondag(), "Datum : 07-02-2021", "Datum : 14-02-2021"));
  start_program(folder, "b\n\n");
  folder.write("d.txt", replace(zondag(), "Datum : 07-02-2021", "Datum : 21-02-2021"));
  return stored_files(start_program(folder, "d.txt\n\n"));
}

}  // namespace

// POSIX only: Windows allows no line break in a file name.
TEST(SessionRecord, ABatchPassesOverAPageWhoseNameHoldsALineBreak) {
  WorkFolder folder;
  const auto before = counted_folder(folder);
  folder.write("a\nb.txt", zondag());
  const E2eResult r = start_program(folder, "b\n\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.err, "Bestand a?b.txt overgeslagen: de naam van het bestand bevat een regeleinde.\n");
  EXPECT_EQ(r.files.at("data/dir.lst").find("a\nb"), std::string::npos);
  EXPECT_EQ(counts_of(r.bytes.at(kPartnership))[0], 54.0f) << "a.txt, c.txt and d.txt";
  EXPECT_EQ(r.bytes.at("data/vorige/geteld.txt"), before.at(kLedger));
}

TEST(SessionRecord, ABatchThatStopsChangesNoStoredFile) {
  WorkFolder folder;
  const auto before = counted_folder(folder);
  if (!folder.mount_tmpfs("output", "ro")) GTEST_SKIP() << "no tmpfs mount on this machine";
  const E2eResult r = start_program(folder, "b\n\n");
  EXPECT_EQ(r.status, kErrorStatus);
  EXPECT_NE(r.out.find("Error(40)"), std::string::npos);
  EXPECT_EQ(stored_files(r), before);
}
#endif
