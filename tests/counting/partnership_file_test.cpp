/*
 * Checks how boards counted for a pair of players end up in that pair's file in the data folder
 * and in the ledger beside it. Partnerships drives the counting as a run does: begin, then boards
 * for each session on the page, then end, which commits the page. A single-file run has its files
 * after end, while a batch keeps its totals in memory until end_batch writes them. The tests then
 * read files and ledger back and compare them with the boards given. Paths are relative, so tests
 * that touch the disk first make their own work folder current.
 */
#include "counting/partnership_file.h"

#include "counting/board_count.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/platform.h"
#include "counting/batch_ledger.h"
#include "counting/data_folder.h"
#include "counting/ledger.h"
#include "page/board.h"
#include "page/session.h"
#include "support/files.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace {

// Two tables are equal when they would make the same file, byte for byte.
bool equal(const TallyTable& a, const TallyTable& b) {
  return tallies_to_bytes(a) == tallies_to_bytes(b);
}

// Partnership counting is on in each session made here; the test that needs it off clears the flag
// itself. butler also decides the ending of the file name, _b.dat or _p.dat.
Session pair(const std::string& owner_name, const std::string& partner_name, bool butler) {
  Session s;
  s.owner_name = owner_name;
  s.partner_name = partner_name;
  s.scoring = butler ? Scoring::butler : Scoring::pairs;
  s.partnership_counting = true;
  return s;
}

// The boards the tests count, each its own deal under its own number: pages of the tests are
// never the same session.
int boards_made = 0;

// Counts boards the way the page loop does: a run begins its ledger (a batch afresh, a
// single-file run by reading it), a page clears the session and the page's partnerships, loads
// and counts situation 0 with type 1 for every board (each a deal of its own), and commits
// when it is done.
struct Partnerships {
  Tallies tallies;
  Ledger ledger;
  DiskFileSystem files;
  bool batch;
  // Set by the first begin, so later pages of a run go on with the ledger in memory, including
  // what earlier pages committed.
  bool ledger_read = false;
  std::vector<PartnershipCommit> commits;  // of the last page

  explicit Partnerships(bool in_batch = true) : batch(in_batch) {}
  void begin() {
    if (!ledger_read) {
      ledger_read = true;
      if (batch) {
        begin_batch_counting(ledger, tallies, files, {});
      } else {
        read_ledger(ledger, files);
      }
    }
    // Done for each page, unlike the ledger step above: a second page starts with an empty session
    // table while the committed totals live on.
    clear_session_tallies(tallies);
    begin_page(tallies.page);
  }
  void boards(const Session& session, std::initializer_list<float> scores) {
    for (float score : scores) {
      Board deal;
      // The hands are never filled in, so the number, which keeps rising from test to test, is all
      // that tells the deals apart.
      deal.number = ++boards_made;
      BoardResult board;
      board.counted = {{0, 1}};
      board.score = score;
      // The index into page.list, used below to find the record this board belongs to.
      if (session.partnership_counting) board.partnership = load_partnership(session, tallies);
      add_to_tallies(board, tallies);
      if (!board.partnership) continue;
      add_to_record(tallies.page.list[*board.partnership].record, session, deal, board.counted,
                    score);
      // Derived again after each board, so a test can look at partnership_tallies() in the middle
      // of a page.
      derive_partnerships(tallies, ledger, files);
    }
  }
  // Each page is committed under the same name, so it is boards and digest that tell pages apart.
  void end() { commits = commit_page(tallies, ledger, files, "pagina.txt", 0); }
  void end_batch() { end_batch_counting(ledger, tallies, files); }
  void page(const Session& session, std::initializer_list<float> scores) {
    begin();
    boards(session, scores);
    end();
  }
  const std::string& current_path() const {
    return tallies.page.list.at(tallies.page.current_index).path;
  }
};

// A failed read is reported but does not end the test; the caller then gets a record of zeros.
Tally record_in_file(const std::string& path, int n) {
  TallyTable t{};
  EXPECT_TRUE(read_tallies(path, t)) << path;
  return t[static_cast<size_t>(n)];
}

// Throws when data does not exist, so tests that call this create the folder first.
std::set<std::string> files_in_data() {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("data"))
    names.insert(e.path().filename().string());
  return names;
}

}  // namespace

TEST(PartnershipFile, RecordLayoutIsLittleEndianFloat32) {
  TallyTable t{};
  t[1] = Tally{1.0f, 56.25f, 2.0f, -3.0f, 0.5f, -0.1f};
  std::string expect(kPartnershipFileSize, '\0');
  // Six floats of four bytes, lowest byte first: 56.25 is 0x42610000 and is stored as 00 00 61 42.
  // -0.1 has no exact form, and the cd in its lowest byte comes from rounding.
  const unsigned char record_1[24] = {
      0x00, 0x00, 0x80, 0x3f,  // count 1
      0x00, 0x00, 0x61, 0x42,  // score_sum 56.25
      0x00, 0x00, 0x00, 0x40,  // count_1 2
      0x00, 0x00, 0x40, 0xc0,  // score_sum_1 -3
      0x00, 0x00, 0x00, 0x3f,  // count_2 0.5
      0xcd, 0xcc, 0xcc, 0xbd,  // score_sum_2 -0.1
  };
  // Record n starts at byte 24 * n, so record 1 takes bytes 24 to 47.
  expect.replace(24, 24, reinterpret_cast<const char*>(record_1), 24);
  EXPECT_EQ(tallies_to_bytes(t), expect);
  EXPECT_TRUE(equal(tallies_from_bytes(expect), t));
}

TEST(PartnershipFile, WrittenFileRoundTrips) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  // Four of the fields depend on n, so records that changed places would show: record 7 holds 7,
  // 10.5, 1, -1.75, 2 and 0.007.
  TallyTable t{};
  for (int n = 0; n < kTallyRecords; ++n)
    t[static_cast<size_t>(n)] = Tally{float(n), n * 1.5f, 1, -n * 0.25f, 2, 1e-3f * n};
  const std::string path_to_file = join_path("data", "a_b_p.dat");
  write_file(path_to_file, tallies_to_bytes(t));
  TallyTable back{};
  ASSERT_TRUE(read_tallies(path_to_file, back));
  EXPECT_TRUE(equal(back, t));
  EXPECT_FALSE(read_tallies(join_path("data", "missing.dat"), back));
}

TEST(PartnershipFile, ShortFileLeavesMissingRecordsZero) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  TallyTable full{};
  for (auto& r : full) r = Tally{9, 9, 9, 9, 9, 9};
  // 1.5 records: record 0 whole, record 1 cut in its third field.
  std::string brief = tallies_to_bytes(full).substr(0, 34);
  EXPECT_EQ(tallies_from_bytes(brief)[0].score_sum_2, 9.0f);
  // The 10 bytes left hold two whole floats and half of a third, yet they read as zero: a cut
  // record is dropped whole, not filled as far as it goes.
  EXPECT_TRUE(equal(tallies_from_bytes(brief.substr(24)), TallyTable{}));

  // Loading the short file after another partnership never keeps that one's values.
  Partnerships p(false);
  const Session a = pair("A", "B", false), c = pair("C", "D", false);
  write_file(partnership_file_name(a), tallies_to_bytes(full));
  write_file(partnership_file_name(c), brief);
  p.begin();
  // The result is the place in the page's list, 0 for the first pair and 1 for the next. The
  // file's values are checked only after derive_partnerships.
  EXPECT_EQ(load_partnership(a, p.tallies), 0u);
  derive_partnerships(p.tallies, p.ledger, p.files);
  EXPECT_EQ(p.tallies.partnership_tallies()[5].count, 9.0f);
  EXPECT_EQ(load_partnership(c, p.tallies), 1u);
  derive_partnerships(p.tallies, p.ledger, p.files);
  EXPECT_EQ(p.current_path(), partnership_file_name(c));
  EXPECT_EQ(p.tallies.partnership_tallies()[0].count, 9.0f);
  // Record 1 was cut and record 5 lies past the end of the file. A 9 here would be left over from
  // A and B.
  EXPECT_EQ(p.tallies.partnership_tallies()[1].count, 0.0f);
  EXPECT_EQ(p.tallies.partnership_tallies()[5].count, 0.0f);
  // And a partnership without a file starts from zero.
  load_partnership(pair("E", "F", false), p.tallies);
  EXPECT_TRUE(equal(p.tallies.partnership_tallies(), TallyTable{}));
}

// Characters that Windows forbids in file names, and control characters, each become one hyphen: a
// tab, a CR and a DEL give three. Accents, apostrophes, spaces and dots stay. The owner's name
// comes first, so the same two players in the other order have another file.
TEST(PartnershipFile, NamesStayInsideTheDataFolder) {
  const struct {
    Session session;
    const char* name;
  } cases[] = {
      {pair("Jansen", "Pietersen", false), "Jansen_Pietersen_p.dat"},
      {pair("Jansen", "Pietersen", true), "Jansen_Pietersen_b.dat"},
      {pair("Pietersen", "Jansen", false), "Pietersen_Jansen_p.dat"},
      {pair("a/b\\c:d*e", "f?g\"h<i>j|k", false), "a-b-c-d-e_f-g-h-i-j-k_p.dat"},
      {pair("..", "tab\tcr\r\x7f", true), ".._tab-cr--_b.dat"},
      {pair("M\xc3\xbcller", "O'Neil-van Dam", false), "M\xc3\xbcller_O'Neil-van Dam_p.dat"},
      // Names read as text: Windows-1252 bytes give the name in UTF-8, as a page in UTF-8 does.
      {pair("Ren\xe9", "Mi\xc3\xabke", false), "Ren\xc3\xa9_Mi\xc3\xabke_p.dat"},
  };
  for (const auto& g : cases)
    EXPECT_EQ(partnership_file_name(g.session), join_path("data", g.name));
}

TEST(PartnershipFile, TwoPagesOfOnePairAddUpInOneFile) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  const Session jp = pair("Jansen", "Pietersen", false);
  Partnerships batch;
  batch.page(jp, {50.0f, 60.5f});
  batch.page(jp, {40.0f, 70.25f});
  EXPECT_EQ(batch.tallies.session[0].count, 2.0f) << "the session table holds the last page only";
  EXPECT_EQ(batch.tallies.committed.at("Jansen_Pietersen_p.dat")[0].count, 4.0f);
  EXPECT_FALSE(std::filesystem::exists(partnership_file_name(jp))) << "written at the end";
  EXPECT_FALSE(std::filesystem::exists(ledger_path())) << "put in place at the end";
  batch.end_batch();
  const Tally after_batch = record_in_file(partnership_file_name(jp), 0);
  EXPECT_EQ(after_batch.count, 4.0f);
  // 50 + 60.5 + 40 + 70.25, all exact in a float, so the sum can be compared without a margin.
  EXPECT_EQ(after_batch.score_sum, 220.75f);
  EXPECT_EQ(after_batch.count_1, 4.0f);
  Partnerships next_run(false);  // a later run derives the file from the ledger before it adds
  next_run.page(jp, {10.0f});
  // The 4 boards in the ledger plus this one. The file held those same 4, and adding both would
  // give 9.
  EXPECT_EQ(record_in_file(partnership_file_name(jp), 0).count, 5.0f);
}

TEST(PartnershipFile, ScoringFormAndNameOrderGiveSeparateFiles) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  Partnerships batch;
  batch.page(pair("A", "B", false), {50.0f});
  batch.page(pair("A", "B", true), {-3.0f});
  batch.page(pair("B", "A", false), {61.0f});
  batch.end_batch();
  // The whole folder is compared, so a temporary file left behind by the batch would fail the test
  // too.
  EXPECT_EQ(files_in_data(),
            (std::set<std::string>{"A_B_p.dat", "A_B_b.dat", "B_A_p.dat", "geteld.txt"}));
  EXPECT_EQ(record_in_file(join_path("data", "A_B_p.dat"), 0).score_sum, 50.0f);
  EXPECT_EQ(record_in_file(join_path("data", "A_B_b.dat"), 0).score_sum, -3.0f);
  EXPECT_EQ(record_in_file(join_path("data", "B_A_p.dat"), 0).score_sum, 61.0f);
}

TEST(PartnershipFile, NothingIsKeptWithoutPartnershipCounting) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  Session s = pair("A", "B", false);
  s.partnership_counting = false;
  // A single-file run, whatever the variable is called, so page() ends with the commit that would
  // otherwise write the files.
  Partnerships batch(false);
  batch.page(s, {50.0f});
  EXPECT_TRUE(batch.tallies.page.list.empty());
  EXPECT_TRUE(files_in_data().empty()) << "no partnership file and no ledger";
}

TEST(PageOfPartnerships, ReachesItsFilesOnlyWhenItIsDoneAndIsThenRecorded) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  TallyTable five{};
  five[0] = Tally{5, 250, 5, 250, 0, 0};
  const Session ab = pair("A", "B", false);
  write_file(partnership_file_name(ab), tallies_to_bytes(five));
  const std::string before = read_file(partnership_file_name(ab));

  Partnerships run(false);
  run.begin();
  run.boards(ab, {50.0f, 60.0f});
  EXPECT_EQ(run.tallies.partnership_tallies()[0].count, 7.0f)
      << "the file's tallies plus the page's boards";
  EXPECT_EQ(read_file(partnership_file_name(ab)), before) << "nothing written mid-page";
  EXPECT_FALSE(std::filesystem::exists(ledger_path()));

  // No page text is read here, so the digest is set by hand, after begin and before the commit
  // that records it. Its leading 0 shows that the ledger writes all 16 digits.
  run.tallies.page.digest = 0x0123456789abcdefull;
  run.end();
  EXPECT_EQ(record_in_file(partnership_file_name(ab), 0).count, 7.0f);
  EXPECT_EQ(record_in_file(partnership_file_name(ab), 0).score_sum, 360.0f);
  // The file, which no ledger knew, is taken over as the base, and the page recorded on it.
  const LedgerContents ledger = parse_ledger(read_text(ledger_path()));
  // The base is the file as it was before the page. Taken afterwards, it would hold the page's two
  // boards as well, and they would count twice.
  EXPECT_EQ(ledger.bases.at("A_B_p.dat"), before);
  ASSERT_EQ(ledger.records.size(), 1u);
  EXPECT_EQ(ledger.records[0].digest, "0123456789abcdef");
  // Base and record together give the file exactly, 5 boards and 2 making 7, so it can be derived
  // again from the ledger.
  EXPECT_EQ(tallies_to_bytes(table_from_ledger(ledger, "A_B_p.dat")),
            read_file(partnership_file_name(ab)));
  EXPECT_EQ(files_in_data(), (std::set<std::string>{"A_B_p.dat", "geteld.txt"}));
}

TEST(PageOfPartnerships, APartnershipThatComesBackOnThePageKeepsItsBoards) {
  WorkFolder folder;
  folder.make_current();
  std::filesystem::create_directory("data");
  const Session ab = pair("A", "B", false), cd = pair("C", "D", true);
  Partnerships run;
  run.begin();
  run.boards(ab, {1.0f});
  run.boards(cd, {2.0f});
  run.boards(ab, {3.0f});  // taken from the page's tallies, not read again from the file
  EXPECT_EQ(run.current_path(), partnership_file_name(ab));
  EXPECT_EQ(run.tallies.partnership_tallies()[0].count, 2.0f);
  run.end();
  run.end_batch();
  EXPECT_EQ(record_in_file(partnership_file_name(ab), 0).score_sum, 4.0f);
  EXPECT_EQ(record_in_file(partnership_file_name(cd), 0).count, 1.0f);
  const LedgerContents ledger = parse_ledger(read_text(ledger_path()));
  // Three visits give two records, in the order in which the partnerships first came up on the
  // page.
  ASSERT_EQ(ledger.records.size(), 2u);
  EXPECT_EQ(ledger.records[0].partnership, "A_B_p.dat");
  EXPECT_EQ(ledger.records[0].boards.size(), 2u);
  EXPECT_EQ(ledger.records[1].partnership, "C_D_b.dat");
}

TEST(PageOfPartnerships, SingleFileRunLeavesAPartnershipThatHoldsThePageAlone) {
  // The ledger holds this page for A_B_p but not for C_D_p, and a line a killed run cut
  // short (without its line end) is last.
  WorkFolder folder;
  folder.make_current();
  const Session ab = pair("A", "B", false), cd = pair("C", "D", false);
  const std::string ledger =
      "A_B_p.dat\teerder.txt\t00000000000000aa\nC_D_p.dat\tandere.txt\t00000000000000bb\nC_D";
  write_file(ledger_path(), on_disk(ledger));
  TallyTable five{};
  five[0].count = 5;
  write_file(partnership_file_name(ab), tallies_to_bytes(five));
  const std::string ab_before = read_file(partnership_file_name(ab));

  Partnerships run(false);
  run.begin();
  run.boards(ab, {1.0f});
  run.boards(cd, {2.0f});
  // The same value as the 00000000000000aa that the ledger has for A_B_p. The page names differ,
  // eerder.txt and pagina.txt, so it is the digest that shows the page was counted before.
  run.tallies.page.digest = 0xaa;
  run.end();
  EXPECT_EQ(read_file(partnership_file_name(ab)), ab_before);
  ASSERT_EQ(run.commits.size(), 2u);
  EXPECT_EQ(run.commits[0].outcome, PageOutcome::as_counted);
  EXPECT_EQ(run.commits[1].outcome, PageOutcome::counted);
  EXPECT_EQ(record_in_file(partnership_file_name(cd), 0).count, 1.0f);
  const std::string after = read_text(ledger_path());
  // The old text stays as it was. A line end goes after the cut C_D first, since the new record
  // would otherwise run on from it and not start a line of its own.
  ASSERT_TRUE(after.starts_with(ledger + "\npagina\tC_D_p.dat\t00000000000000aa\t1\tpagina.txt\n"))
      << after;
  EXPECT_EQ(parse_ledger(after).records.size(), 1u);
}

TEST(PartnershipFile, UnwritableFileStopsWith40) {
  WorkFolder folder;
  folder.make_current();
  write_file("data", "a file where the folder should be");
  Partnerships run(false);
  run.begin();
  run.boards(pair("A", "B", false), {1.0f});
  // begin and boards stay outside stop_code: finding no ledger and no partnership file is no
  // reason to stop, and it is the commit, which has to write, that ends with 40.
  EXPECT_EQ(stop_code([&] { run.end(); }), 40);
}
