// A page cut short: saved while the browser was still loading, or cut by hand. A page that ends
// inside its last board stops with 43 and names that board and the page's last line, in a
// single-file run and in a batch; the partnership keeps nothing of the page. A page that ends
// after a complete board converts the boards it holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

// The example page of 18 boards, as lines. Board 1 (lines 36 to 57) is passed out, board 2
// has its play on lines 84 to 96 and the empty line that closes it on 97, board 3 starts on
// line 100; board 18's last trick line is 689.
const std::vector<std::string> kPage = lines_of(example("zondagmiddag_20210207.txt"));

// The page up to and including line `last` (from 1), whose last `cut_off` characters are cut
// off, with `line_end` after every line but the last one cut.
std::string cut_page(std::size_t last, std::size_t cut_off = 0,
                     const std::string& line_end = "\n") {
  std::string text;
  for (std::size_t i = 0; i < last; ++i) {
    const std::string& r = kPage.at(i);
    if (i + 1 < last || cut_off == 0)
      text += r + line_end;
    else
      text += r.substr(0, r.size() - cut_off);
  }
  return text;
}

TEST(CutPage, APageThatEndsInsideABoardStopsWith43) {
  const struct Case {
    const char* what;
    std::string page;
    int board, line;  // where the location line says the page ends
  } cases[] = {
      {"after the fifth trick of board 2", cut_page(89), 2, 89},
      {"in the middle of a trick line", cut_page(90, 4), 2, 90},
      {"after every trick, before the empty line", cut_page(96), 2, 96},
      {"at *Slagen", cut_page(84), 2, 84},
      {"after the score line", cut_page(83), 2, 83},
      {"in the score line", cut_page(83, 3), 2, 83},
      {"in the result line", cut_page(122, 10), 3, 122},
      {"in the auction", cut_page(118), 3, 118},
      {"in the diagram", cut_page(106), 3, 106},
      {"in the middle of a diagram line", cut_page(106, 20), 3, 106},
      {"after the score line of a passed-out board", cut_page(57), 1, 57},
      {"in the play of the last board", cut_page(689), 18, 689},
      {"a page with CR LF line ends, in the play", cut_page(89, 0, "\r\n"), 2, 89},
  };
  for (const Case& g : cases) {
    for (const char* input : {"p.txt\n\n", "b\n\n"}) {
      SCOPED_TRACE(std::string(g.what) + ", input " + input);
      const E2eResult r = run_kaartlens({{"p.txt", g.page}}, input);
      EXPECT_EQ(r.status, kErrorStatus);
      EXPECT_EQ(r.out, menu_screen() + "\n" + error_tail(43));
      EXPECT_EQ(r.err, " - Bestand p.txt, spel " + std::to_string(g.board) + ", regel " +
                           std::to_string(g.line) +
                           ": de pagina houdt op midden in dit spel; sla de pagina opnieuw op\n");
      // Nothing of the page is counted for its partnership: the ledger (which a batch begins
      // with its first line) holds no record.
      for (const auto& [name, content] : r.files) {
        EXPECT_FALSE(name.starts_with("data/") && name.ends_with(".dat")) << name;
        if (name == "data/geteld.txt") {
          EXPECT_EQ(content, "batch\tbegonnen\n");
        }
      }
    }
  }
}

TEST(CutPage, APageThatEndsAfterACompleteBoardConvertsItsBoards) {
  const struct Case {
    const char* what;
    std::string page;
    int boards;
  } cases[] = {
      {"after the empty line that closes board 2", cut_page(97), 2},
      {"in the marker line of board 3", cut_page(100, 30), 2},
      {"after the empty line that closes board 1 (passed out)", cut_page(58), 1},
      {"the whole page", cut_page(kPage.size()), 18},
  };
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    const E2eResult r = run_kaartlens({{"p.txt", g.page}}, "p.txt\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\nBestand geconverteerd - " + std::to_string(g.boards) + " spellen.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
