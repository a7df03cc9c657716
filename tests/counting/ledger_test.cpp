/*
 * Checks the digest of a page and the ledger text that records which boards were counted. Page
 * texts go through process_page_text, and the digests are compared before and after edits to the
 * text. The ledger tests build records with record_of, turn them into text with record_text and
 * read them back with parse_ledger, so that writer and reader are held to each other. Merging
 * works on a LedgerContents in memory: merge_page makes the new record against it, and apply_merge
 * then puts that record in.
 */
#include "counting/ledger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "counting/catalogue.h"
#include "counting/settings_file.h"
#include "page/board.h"
#include "page/session.h"
#include "run/page_loop.h"
#include "run/program.h"
#include "support/files.h"
#include "support/memory_program.h"
#include "support/platform.h"
#include "support/text.h"
#include "support/work_folder.h"

namespace {

// The digest of a page as the page chain makes it, from the page's text.
std::uint64_t digest_of(const std::string& page) {
  // Each call has a work folder of its own with an empty data folder, so what one page leaves
  // behind cannot reach the next.
  WorkFolder folder;
  folder.write("data/");
  folder.make_current();
  std::ostringstream console;
  auto prog = memory_program(console);
  process_page_text(*prog, page);
  return prog->tallies.page.digest;
}

}  // namespace

TEST(PageDigest, SameBoardsGiveTheSameDigestWhateverSurroundsThem) {
  const std::string page = fixture("ria_paren_toernooi.txt");
  const std::uint64_t digest = digest_of(page);
  // If nothing were digested, each page would give this start value and the equalities below would
  // hold for no reason.
  EXPECT_NE(digest, kDigestBegin);
  const struct {
    const char* what;
    std::string page;
  } cases[] = {
      {"CR LF line ends", with_crlf(page)},
      {"furniture between boards",
       replace(page, "Spel 5 (N/NZ)", "Vorig toernooi\n\nhttps://kwintaal.nl/x\nSpel 5 (N/NZ)")},
      {"another club line", replace(page, "Club: BC De Troefkaart", "Club: BC Troefkaart")},
      {"trailing lines", page + "\n\nNieuw toernooi\n"},
  };
  for (const auto& g : cases) EXPECT_EQ(digest_of(g.page), digest) << g.what;
}

// The contract case turns 3SA into 4SA but keeps -400, so the contract itself must reach the
// digest, not just the score that comes of it.
TEST(PageDigest, OneCardResultScoreOrBoardChangedGivesAnotherDigest) {
  const std::string page = fixture("toernooi_paren.txt");
  const std::uint64_t digest = digest_of(page);
  const struct {
    const char* what;
    std::string page;
  } cases[] = {
      // North's two of spades changes places with West's four.
      {"one card", replace(replace(page, "S AH32 ", "S AH34 "), "S 654 ", "S 652 ")},
      {"result", replace(page, "3SA = door O -400", "3SA +1 door O -430")},
      {"contract", replace(page, "3SA = door O -400", "4SA = door O -400")},
      {"score", replace(page, "Score 25,00%", "Score 26,00%")},
      {"board number", replace(page, "Spel 2 (O/NZ)", "Spel 3 (O/NZ)")},
      {"a board less", page.substr(0, page.find("Spel 2 (O/NZ)"))},
  };
  for (const auto& g : cases) EXPECT_NE(digest_of(g.page), digest) << g.what;
}

// A record of the partnership a_b_p.dat with the boards `numbers`, each with the deal given
// by its number plus `deal_shift` and the score `score`.
PageRecord record_of(std::vector<int> numbers, int deal_shift = 0, float score = 50.0f) {
  // Digest and page name are the same in each record made here, so the records differ by their
  // boards. The deal is just a number as text: board 9 with shift 100 holds "109".
  PageRecord r;
  r.partnership = "a_b_p.dat";
  r.page = "p.txt";
  r.digest = "00000000000000aa";
  Session session;
  for (int n : numbers) {
    Board board;
    board.number = n;
    board.hand[0][0] = std::to_string(n + deal_shift);
    board.owner_score_text = std::to_string(score);
    add_to_record(r, session, board, {{0, 0}, {90, 1}, {122, 2}}, score);
  }
  return r;
}

TEST(Ledger, RecordsReadBackWholeAndACutOrChangedRecordIsPassedOver) {
  PageRecord r = record_of({1, 2, 3}, 0, 56.25f);
  r.page = "met\ttab\nen regel.txt";
  const std::string text = record_text(r);
  // The page name is the last field of the header line, so its tab can stay; a line end would
  // split the record and becomes a question mark. The 3 is the number of boards.
  EXPECT_TRUE(text.starts_with("pagina\ta_b_p.dat\t00000000000000aa\t3\tmet\ttab?en regel.txt\n"));
  for (const std::string& form : {text, with_crlf(text)}) {
    const LedgerContents back = parse_ledger(form);
    ASSERT_EQ(back.records.size(), 1u);
    const PageRecord& b = back.records[0];
    EXPECT_EQ(b.page, "met\ttab?en regel.txt");
    EXPECT_EQ(b.partnership, r.partnership);
    EXPECT_EQ(b.digest, r.digest);
    ASSERT_EQ(b.boards.size(), 3u);
    EXPECT_EQ(b.boards[2].score, 56.25f);
    EXPECT_EQ(b.boards[2].deal, r.boards[2].deal);
    EXPECT_EQ(b.situations, r.situations);
    EXPECT_TRUE(same_session(b, r));
  }
  // Cut anywhere before its end, or with one character changed, a record does not count; what
  // follows it still does.
  const std::string next = record_text(record_of({7}));
  // The longest piece tried lacks two characters. Leaving off just the final line end would be no
  // cut, since the line end added here would put it back.
  for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
    const LedgerContents back = parse_ledger(text.substr(0, cut) + "\n" + next);
    ASSERT_EQ(back.records.size(), 1u) << cut;
    EXPECT_EQ(back.records[0].boards[0].number, 7) << cut;
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string changed = text;
    // A 1 becomes 2 and anything else becomes 1, so the text really changes at each position, line
    // ends included.
    changed[at] = changed[at] == '1' ? '2' : '1';
    EXPECT_EQ(parse_ledger(changed).records.size(), 0u) << at;
  }
}

TEST(Ledger, BatchMarksBasesAndLinesOfAnEarlierVersion) {
  const std::string record = record_text(record_of({1}));
  const std::string base = base_text("c_d_p.dat", std::string("\x01\x00\xff", 3));
  // A batch is unfinished when no done mark follows its begin mark. The piece e_f has no line end
  // and is not counted, which leaves 2 earlier lines.
  const struct {
    const char* what;
    std::string text;
    bool unfinished;
    std::size_t earlier_lines, records;
  } cases[] = {
      {"single-file runs", record + record_text(record_of({2}, 5)), false, 0, 2},
      {"a batch under way", std::string(kBatchBegun) + record, true, 0, 1},
      {"a batch done", std::string(kBatchBegun) + record + std::string(kBatchDone), false, 0, 1},
      {"a batch done, a single-file run after it",
       std::string(kBatchBegun) + std::string(kBatchDone) + record, false, 0, 1},
      {"an earlier version's lines, one cut short",
       "a_b_p.dat\tp.txt\t00000000000000aa\nc_d_b.dat\tmet\ttab.txt\t00000000000000bb\r\ne_f",
       false, 2, 0},
      {"a base", base + record, false, 0, 1},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.what);
    const LedgerContents c = parse_ledger(g.text);
    EXPECT_EQ(c.unfinished_batch(), g.unfinished);
    EXPECT_EQ(c.earlier_lines.size(), g.earlier_lines);
    EXPECT_EQ(c.records.size(), g.records);
  }
  const LedgerContents c = parse_ledger(cases[4].text);
  // This page name holds a tab itself, so the partnership ends at the first tab and the digest
  // starts after the last one. The CR is dropped.
  EXPECT_EQ(c.earlier_lines[1],
            (std::pair<std::string, std::string>{"c_d_b.dat", "00000000000000bb"}));
  EXPECT_EQ(c.pages, (std::set<std::string>{"p.txt", "met\ttab.txt"}));
  EXPECT_TRUE(c.ends_mid_line);
  // The length 3 is given because the second byte is zero and would end a plain C string after one
  // byte.
  EXPECT_EQ(parse_ledger(base).bases.at("c_d_p.dat"), std::string("\x01\x00\xff", 3));
  EXPECT_TRUE(parse_ledger(replace(base, "01", "02")).bases.empty());
}

TEST(Ledger, ALaterRecordOfASessionHoldsItAndReadsBackAsWritten) {
  // Boards 1-4, another session, then boards 3-5 with board 3 changed: the third record holds
  // the whole session (its own boards first, then those it lacks) and supersedes the first,
  // which does not stand; read back from its text, the ledger says the same.
  const PageRecord counted = record_of({1, 2, 3, 4});
  PageRecord later = record_of({3, 4, 5});
  LedgerContents c;
  apply_merge(c, merge_page(c, counted));
  apply_merge(c, merge_page(c, record_of({9}, 100)));
  // Flips one bit of the play, so board 3 keeps its number and deal but differs from the one
  // counted before.
  later.boards[0].play ^= 1;
  SessionMerge m = merge_page(c, later);
  EXPECT_TRUE(m.changed);
  // The text needs m.record, so it is made before apply_merge moves m away.
  const std::string text =
      record_text(counted) + record_text(record_of({9}, 100)) + record_text(m.record);
  apply_merge(c, std::move(m));
  const LedgerContents back = parse_ledger(text);
  ASSERT_EQ(back.records.size(), 3u);
  for (const LedgerContents* r : std::vector<const LedgerContents*>{&c, &back}) {
    EXPECT_FALSE(r->records[0].stands);
    EXPECT_TRUE(r->records[1].stands);
    EXPECT_TRUE(r->records[2].stands);
    std::vector<int> numbers;
    for (const LedgerBoard& b : r->records[2].boards) numbers.push_back(b.number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5, 1, 2}));
  }
  EXPECT_EQ(record_text(back.records[2]), record_text(c.records[2]));
}

TEST(Ledger, PartnershipNamesOfAnEarlierVersionReadAsText) {
  PageRecord r = record_of({1});
  r.partnership = "jan.b_mi\xe9ke_p.dat";
  // One name in each of three forms: record, base and earlier line. The byte e9 is é in
  // Windows-1252 and should come back as c3 a9, its UTF-8 form.
  const std::string text = record_text(r) + base_text("ren\xe9_x_b.dat", "\x01") +
                           "ren\xe9_x_b.dat\tp.txt\t00000000000000aa\n";
  const LedgerContents c = parse_ledger(text);
  ASSERT_EQ(c.records.size(), 1u);
  EXPECT_EQ(c.records[0].partnership, "jan.b_mi\xc3\xa9ke_p.dat");
  // No record carries this name; the base and the earlier line are what make it known.
  EXPECT_TRUE(c.knows("ren\xc3\xa9_x_b.dat"));
  ASSERT_EQ(c.earlier_lines.size(), 1u);
  EXPECT_EQ(c.earlier_lines[0].first, "ren\xc3\xa9_x_b.dat");
}
