// Micro-benchmarks of the work done for one board, without any file: parse the board from
// the line table, analyse and count it (details lines and the partnership byte image
// included), and write its PBN game. The boards come from generated pages of both kinds
// and both scoring forms, taken in turn so that no single board dominates.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "counting/analysis.h"
#include "counting/board_count.h"
#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/partnership_file.h"
#include "counting/rules.h"
#include "counting/settings_file.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/board_parser.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "reports/details_writers.h"
#include "reports/pbn_writer.h"
#include "tools/page_generator/page_plan.h"

namespace {

// One parsed page header with the marker line of every board.
struct PageCase {
  LineTable lines;
  Session session;
  Board board;
  std::string page_file = "p.txt", session_file;
  std::vector<int> markers;
  std::vector<Board> counted;  // every board as parsed and analysed, for the PBN writer
};

// Everything that lives for the whole run: catalogue, tallies, the details logs in memory.
struct Workbench {
  std::vector<PageCase> pages;
  Catalogue cat;
  Tallies tallies;
  Facts facts;
  DetailsTextWriter details_txt{Storage::memory};
  DetailsCsvWriter details_csv{Storage::memory};
  std::ostringstream console, pbn;
  std::string game_buffer;

  Workbench() {
    std::ostringstream defaults;
    write_situation_list('p', defaults);  // the settings a fresh working folder gets
    read_settings(defaults.str(), cat, console);

    for (const genpage::PlannedPage& p : genpage::plan_pages(7, 8, 30)) {
      PageCase page;
      split_into_lines(page.lines, genpage::generate_page(p.options));
      parse_header(PageSource{console, page.page_file, true}, page.lines, page.session,
                   page.session_file);
      for (int i = page.lines.current; i < page.lines.line_count(); ++i)
        if (is_board_marker(page.lines.line[static_cast<std::size_t>(i)]))
          page.markers.push_back(i);
      pages.push_back(std::move(page));
    }
    tallies.page.list.emplace_back();  // the page's partnership, without its file
    for (PageCase& page : pages) {
      for (std::size_t b = 0; b < page.markers.size(); ++b) {
        page.lines.current = page.markers[b];
        parse_board(page.lines, page.session, page.board, console);
        analyse_board(page.board, facts);
        page.counted.push_back(page.board);
      }
    }
    rewind();
  }

  // Memory streams start again after each page, so that they stay small.
  void rewind() {
    for (std::ostringstream* s : {&console, &pbn}) s->seekp(0);
    details_txt.begin_batch();
    details_csv.begin_batch();
  }
};

Workbench& workbench() {
  static Workbench w;
  return w;
}

// Calls `step(page, board_index)` for every board of every page in turn, as often as the
// benchmark loop asks.
template <typename Step>
void over_all_boards(benchmark::State& state, Step step) {
  Workbench& w = workbench();
  std::size_t p = 0, b = 0;
  for (auto _ : state) {
    PageCase& page = w.pages[p];
    step(page, static_cast<int>(b) + 1);
    if (++b == page.markers.size()) {
      b = 0;
      p = (p + 1) % w.pages.size();
      w.rewind();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void parse(Workbench& w, PageCase& page, int board_index) {
  page.lines.current = page.markers[static_cast<std::size_t>(board_index - 1)];
  parse_board(page.lines, page.session, page.board, w.console);
}

// The counting as count_board does it but for the partnership file, which the page's one
// partnership stands in for, and the details lines of the board.
BoardResult count(Workbench& w, PageCase& page, int board_index) {
  BoardResult result;
  result.partnership = 0;
  analyse_board(page.board, w.facts);
  result.facts = w.facts;
  result.counted = all_counted(page.board, w.facts);
  result.score = page.board.score_value;
  for (const Counted& c : result.counted)
    if (w.cat.to_selection[static_cast<std::size_t>(c.index)]) result.to_selection = true;
  add_to_tallies(result, w.tallies);
  const PageContext context{page.session_file, page.session};
  const CountedBoard counted{page.board, result, board_index, w.tallies};
  w.details_txt.board_counted(context, counted);
  w.details_csv.board_counted(context, counted);
  benchmark::DoNotOptimize(tallies_to_bytes(w.tallies.partnership_tallies()));
  return result;
}

void BM_ParseBoard(benchmark::State& state) {
  Workbench& w = workbench();
  over_all_boards(state, [&w](PageCase& page, int nr) { parse(w, page, nr); });
}
BENCHMARK(BM_ParseBoard);

// Parsing is included: analysis clears fields of the record it reads.
void BM_ParseAnalyseCountBoard(benchmark::State& state) {
  Workbench& w = workbench();
  over_all_boards(state, [&w](PageCase& page, int nr) {
    parse(w, page, nr);
    count(w, page, nr);
  });
}
BENCHMARK(BM_ParseAnalyseCountBoard);

void BM_PbnGame(benchmark::State& state) {
  Workbench& w = workbench();
  over_all_boards(state, [&w](PageCase& page, int nr) {
    const Board& board = page.counted[static_cast<std::size_t>(nr - 1)];
    write_pbn_game(w.game_buffer, w.pbn, false, board, page.session, nr);
  });
}
BENCHMARK(BM_PbnGame);

// The whole chain for one board, as the batch does it between its file operations.
void BM_BoardChain(benchmark::State& state) {
  Workbench& w = workbench();
  over_all_boards(state, [&w](PageCase& page, int nr) {
    parse(w, page, nr);
    const BoardResult result = count(w, page, nr);
    write_pbn_game(w.game_buffer, w.pbn, false, page.board, page.session, nr);
    if (result.to_selection)
      write_pbn_game(w.game_buffer, w.pbn, true, page.board, page.session, nr);
  });
}
BENCHMARK(BM_BoardChain);

}  // namespace

BENCHMARK_MAIN();
