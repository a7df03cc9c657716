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
#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/partnership_file.h"
#include "counting/rules.h"
#include "counting/settings_file.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/board_parser.h"
#include "page/header.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "reports/pbn_writer.h"
#include "run/run_state.h"
#include "tools/page_generator/page_plan.h"

namespace {

// One parsed page header with the marker line of every board.
struct PageCase {
  LineTable lines;
  Session session;
  Board board;  // holds the page's event and date between boards
  std::vector<int> markers;
  std::vector<Board> counted;  // every board as parsed and analysed, for the PBN writer
};

// Everything that lives for the whole run: catalogue, tallies, memory streams.
struct Workbench {
  std::vector<PageCase> pages;
  Catalogue cat;
  Tallies tallies;
  Facts facts;
  RunState run;
  std::ostringstream console, details_txt, details_csv, pbn;

  Workbench() {
    std::ostringstream defaults;
    write_situation_list('p', defaults);  // the settings a fresh working folder gets
    read_settings(defaults.str(), cat, console);

    run.con.out = &console;
    run.batch = true;
    run.details.txt = &details_txt;
    run.details.csv = &details_csv;
    for (const genpage::PlannedPage& p : genpage::plan_pages(7, 8, 30)) {
      PageCase page;
      split_into_lines(page.lines, genpage::generate_page(p.options));
      parse_header(PageSource{console, run.page_file, true}, page.lines, page.session, page.board,
                   run.session_file);
      for (int i = page.lines.current; i < page.lines.line_count(); ++i) {
        const std::string& r = page.lines.line[static_cast<std::size_t>(i)];
        if (r.find("Spel ") != std::string::npos && r.find("up <#begin>") != std::string::npos)
          page.markers.push_back(i);
      }
      pages.push_back(std::move(page));
    }
    tallies.page.list.emplace_back();  // the page's partnership, without its file
    for (PageCase& page : pages) {
      for (std::size_t b = 0; b < page.markers.size(); ++b) {
        page.lines.current = page.markers[b];
        parse_board(page.lines, page.session, page.board, console);
        analyse_board(page.board, page.session, facts, static_cast<int>(b) + 1);
        page.counted.push_back(page.board);
      }
    }
    rewind();
  }

  // Memory streams are rewound, not freed, so no board pays for their growth.
  void rewind() {
    for (std::ostringstream* s : {&console, &details_txt, &details_csv, &pbn}) s->seekp(0);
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

void count(Workbench& w, PageCase& page, int board_index) {
  w.run.board_index = board_index;
  w.run.print_pbn = false;
  analyse_board(page.board, page.session, w.facts, board_index);
  CountContext ctx{page.session, page.board, w.cat, w.tallies, w.run.details, w.run.print_pbn};
  for (const Counted& t : all_counted(page.board, w.facts)) add_situation(ctx, t.index, t.type);
  benchmark::DoNotOptimize(tallies_to_bytes(w.tallies.partnership_tallies()));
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
    write_pbn_game(w.run.game_buffer, w.pbn, false, board, page.session, nr);
  });
}
BENCHMARK(BM_PbnGame);

// The whole chain for one board, as the batch does it between its file operations.
void BM_BoardChain(benchmark::State& state) {
  Workbench& w = workbench();
  over_all_boards(state, [&w](PageCase& page, int nr) {
    parse(w, page, nr);
    count(w, page, nr);
    write_pbn_game(w.run.game_buffer, w.pbn, false, page.board, page.session, nr);
    if (w.run.print_pbn)
      write_pbn_game(w.run.game_buffer, w.pbn, true, page.board, page.session, nr);
  });
}
BENCHMARK(BM_BoardChain);

}  // namespace

BENCHMARK_MAIN();
