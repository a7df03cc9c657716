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
struct Pagina {
  LineTable regels;
  Session sessie;
  Board spel;  // holds the page's event and date between boards
  std::vector<int> markers;
  std::vector<Board> geteld;  // every board as parsed and analysed, for the PBN writer
};

// Everything that lives for the whole run: catalogue, tallies, memory streams.
struct Werkbank {
  std::vector<Pagina> paginas;
  Catalogue cat;
  Tallies tal;
  Facts feiten;
  RunState run;
  std::ostringstream console, details_txt, details_csv, pbn;

  Werkbank() {
    std::ostringstream standaard;
    s0150_print_lijst('p', standaard);  // the settings a fresh working folder gets
    lees_instellingen(standaard.str(), cat, console);

    run.con.out = &console;
    run.batch = true;
    run.details.txt = &details_txt;
    run.details.csv = &details_csv;
    for (const genpage::PlannedPage& p : genpage::plan_pages(7, 8, 30)) {
      Pagina pagina;
      lees_regels_uit_tekst(pagina.regels, genpage::generate_page(p.options));
      parseer_header(PaginaBron{console, run.file_in, true}, pagina.regels, pagina.sessie,
                     pagina.spel, run.file_out);
      for (int i = pagina.regels.lnum; i < pagina.regels.regelnum(); ++i) {
        const std::string& r = pagina.regels.line[static_cast<std::size_t>(i)];
        if (r.find("Spel ") != std::string::npos && r.find("up <#begin>") != std::string::npos)
          pagina.markers.push_back(i);
      }
      paginas.push_back(std::move(pagina));
    }
    tal.pagina.lijst.emplace_back();  // the page's partnership, without its file
    for (Pagina& pagina : paginas) {
      for (std::size_t b = 0; b < pagina.markers.size(); ++b) {
        pagina.regels.lnum = pagina.markers[b];
        s0410_spel(pagina.regels, pagina.sessie, pagina.spel, console);
        analyseer_spel(pagina.spel, pagina.sessie, feiten, static_cast<int>(b) + 1);
        pagina.geteld.push_back(pagina.spel);
      }
    }
    spoel_terug();
  }

  // Memory streams are rewound, not freed, so no board pays for their growth.
  void spoel_terug() {
    for (std::ostringstream* s : {&console, &details_txt, &details_csv, &pbn}) s->seekp(0);
  }
};

Werkbank& werkbank() {
  static Werkbank w;
  return w;
}

// Calls `stap(pagina, spelnummer)` for every board of every page in turn, as often as the
// benchmark loop asks.
template <typename Stap>
void over_alle_spellen(benchmark::State& state, Stap stap) {
  Werkbank& w = werkbank();
  std::size_t p = 0, b = 0;
  for (auto _ : state) {
    Pagina& pagina = w.paginas[p];
    stap(pagina, static_cast<int>(b) + 1);
    if (++b == pagina.markers.size()) {
      b = 0;
      p = (p + 1) % w.paginas.size();
      w.spoel_terug();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void parse(Werkbank& w, Pagina& pagina, int spelnummer) {
  pagina.regels.lnum = pagina.markers[static_cast<std::size_t>(spelnummer - 1)];
  s0410_spel(pagina.regels, pagina.sessie, pagina.spel, w.console);
}

void tel(Werkbank& w, Pagina& pagina, int spelnummer) {
  w.run.spelnummer = spelnummer;
  w.run.print_pbn = false;
  analyseer_spel(pagina.spel, pagina.sessie, w.feiten, spelnummer);
  CountContext ctx{pagina.sessie, pagina.spel, w.cat, w.tal, w.run.details, w.run.print_pbn};
  for (const Telling& t : alle_tellingen(pagina.spel, w.feiten)) f_add_stat(ctx, t.index, t.type);
  benchmark::DoNotOptimize(tallies_naar_bytes(w.tal.stat_tot()));
}

void BM_ParseBoard(benchmark::State& state) {
  Werkbank& w = werkbank();
  over_alle_spellen(state, [&w](Pagina& pagina, int nr) { parse(w, pagina, nr); });
}
BENCHMARK(BM_ParseBoard);

// Parsing is included: analysis clears fields of the record it reads.
void BM_ParseAnalyseCountBoard(benchmark::State& state) {
  Werkbank& w = werkbank();
  over_alle_spellen(state, [&w](Pagina& pagina, int nr) {
    parse(w, pagina, nr);
    tel(w, pagina, nr);
  });
}
BENCHMARK(BM_ParseAnalyseCountBoard);

void BM_PbnGame(benchmark::State& state) {
  Werkbank& w = werkbank();
  over_alle_spellen(state, [&w](Pagina& pagina, int nr) {
    const Board& spel = pagina.geteld[static_cast<std::size_t>(nr - 1)];
    s0430_print_pbn(w.run.schrijfbuffer, w.pbn, false, spel, pagina.sessie, nr);
  });
}
BENCHMARK(BM_PbnGame);

// The whole chain for one board, as the batch does it between its file operations.
void BM_BoardChain(benchmark::State& state) {
  Werkbank& w = werkbank();
  over_alle_spellen(state, [&w](Pagina& pagina, int nr) {
    parse(w, pagina, nr);
    tel(w, pagina, nr);
    s0430_print_pbn(w.run.schrijfbuffer, w.pbn, false, pagina.spel, pagina.sessie, nr);
    if (w.run.print_pbn)
      s0430_print_pbn(w.run.schrijfbuffer, w.pbn, true, pagina.spel, pagina.sessie, nr);
  });
}
BENCHMARK(BM_BoardChain);

}  // namespace

BENCHMARK_MAIN();
