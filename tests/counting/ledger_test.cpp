#include "counting/ledger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "counting/catalogue.h"
#include "counting/settings_file.h"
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

TEST(Ledger, LinesAndTheirLookUp) {
  EXPECT_EQ(ledger_line({"a_b_p.dat", "pagina 1.txt", "0123456789abcdef"}),
            "a_b_p.dat\tpagina 1.txt\t0123456789abcdef\n");
  EXPECT_EQ(ledger_line({"a_b_p.dat", "x\ny\rz\tw.txt", "0000000000000001"}),
            "a_b_p.dat\tx?y?z\tw.txt\t0000000000000001\n");
  EXPECT_EQ(digest_text(0xab), "00000000000000ab");

  const std::string ledger =
      "a_b_p.dat\tp.txt\t00000000000000aa\n"
      "c_d_b.dat\tmet\ttab.txt\t00000000000000bb\r\n"
      "e_f_p.dat\tkort.txt\t00000000000000";  // cut short by a killed run
  const struct {
    const char* partnership;
    const char* digest;
    bool found;
  } cases[] = {
      {"a_b_p.dat", "00000000000000aa", true},  {"c_d_b.dat", "00000000000000bb", true},
      {"a_b_p.dat", "00000000000000bb", false}, {"a_b_b.dat", "00000000000000aa", false},
      {"e_f_p.dat", "00000000000000ff", false}, {"p.txt", "00000000000000aa", false},
  };
  for (const auto& g : cases)
    EXPECT_EQ(in_ledger(ledger, g.partnership, g.digest), g.found)
        << g.partnership << " " << g.digest;
}

TEST(Ledger, ARecordAfterALineCutShortStartsOnALineOfItsOwn) {
  WorkFolder folder;
  folder.make_current();
  write_file(ledger_path(), on_disk("a_b_p.dat\tp.txt\t00000000000000aa\ne_f_p.dat\tkor"));
  Ledger ledger;
  append_to_ledger(ledger, "g_h_p.dat\tq.txt\t00000000000000cc\n");
  append_to_ledger(ledger, "i_j_p.dat\tr.txt\t00000000000000dd\n");
  EXPECT_EQ(read_text(ledger_path()),
            "a_b_p.dat\tp.txt\t00000000000000aa\ne_f_p.dat\tkor\n"
            "g_h_p.dat\tq.txt\t00000000000000cc\ni_j_p.dat\tr.txt\t00000000000000dd\n");
  EXPECT_TRUE(already_counted("g_h_p.dat", "00000000000000cc"));
  EXPECT_FALSE(already_counted("e_f_p.dat", "00000000000000cc"));

  restart_ledger(ledger);
  EXPECT_FALSE(std::filesystem::exists(ledger_path()));
  append_to_ledger(ledger, "k_l_p.dat\ts.txt\t00000000000000ee\n");
  EXPECT_EQ(read_text(ledger_path()), "k_l_p.dat\ts.txt\t00000000000000ee\n");
}
