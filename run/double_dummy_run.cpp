#include "run/double_dummy_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "base/files.h"
#include "base/parallel.h"
#include "base/platform.h"
#include "counting/dd_analysis.h"
#include "counting/dd_board.h"
#include "counting/dd_cache.h"
#include "counting/double_dummy.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "run/program.h"
#include "run/run_writers.h"

namespace {

// The solver's threads (0: one per core) and the memory its tables may take, in MB.
constexpr int kSolverThreads = 0;
constexpr int kSolverMemoryMb = 900;
// From this many seconds of solving on, the batch's summary says how long it took.
constexpr double kSummarySeconds = 5;

// Each board of a page as the analysis asks for it: its key and its query.
using PageQueries = std::vector<std::pair<std::string, DdQuery>>;

// The queries of the page whose file holds `content`, read as the batch reads them, up to the
// page's end or its first stop. Touches nothing shared, so pages are read side by side.
PageQueries queries_of_page(std::string content, const std::string& page_file) {
  PageQueries queries;
  std::ostringstream quiet;  // the page reader echoes lower-case "spel" lines
  try {
    LineTable lines;
    Session session;
    std::string session_file;
    read_page_from_text(lines, session, std::move(content));
    parse_header(PageSource{quiet, page_file, true}, lines, session, session_file);
    if (session.pass_over) return queries;
    PageBoards boards(lines, session, quiet);
    Board board;
    while (boards.next(board)) {
      std::optional<DdQuery> query = dd_query(board);
      if (query) queries.emplace_back(dd_key(*query), std::move(*query));
    }
  } catch (const FatalError&) {
    // The batch meets the same stop when it counts the page.
  }
  return queries;
}

// The pages' boards, wanted by the analysis in the order of the pages. The pages are read and
// parsed on every core, a block of pages at a time so that the queries in memory stay few.
void want_every_board(Program& prog) {
  const std::vector<std::string>& pages = prog.choice.page_list;
  std::vector<PageQueries> block(piece_threads() * 8);
  for (std::size_t first = 0; first < pages.size(); first += block.size()) {
    const std::size_t count = std::min(block.size(), pages.size() - first);
    for_each_piece(count, [&](std::size_t i) {
      block[i].clear();
      std::string content;
      int error = 0;
      if (read_whole_file(pages[first + i], content, error))
        block[i] = queries_of_page(std::move(content), pages[first + i]);
    });
    for (std::size_t i = 0; i < count; ++i)
      for (auto& [key, query] : block[i]) prog.dd->want(std::move(key), std::move(query));
  }
}

// Whether the environment switches the analysis off (KAARTLENS_DD=0).
bool double_dummy_switched_off() {
  const char* value = std::getenv("KAARTLENS_DD");
  return value && std::string(value) == "0";
}

// "2 min" or "40 s": the time left, rounded up.
std::string time_left(double seconds) {
  const long whole = static_cast<long>(seconds) + 1;
  if (whole >= 60) return std::to_string((whole + 59) / 60) + " min";
  return std::to_string(whole) + " s";
}

// Without its solver the batch runs as one without the analysis: no dubbeldummy.csv, no
// figures on the page, said once on the console and in the summary. The reports have not yet
// begun, so they are made anew without it.
void skip_double_dummy(Program& prog, const SolverNotLoaded& error) {
  *prog.run.con.err << "Dubbeldummy-analyse overgeslagen: de bibliotheek " << error.library
                    << " kan niet worden geladen (" << error.reason << "); installeer het pakket "
                    << error.package << " (sudo apt install " << error.package << ").\n"
                    << std::flush;
  prog.dd.reset();
  prog.run.double_dummy_skipped = true;
  prog.run.writers = run_writers(prog.choice.mode, prog.cat, prog.run.con, prog.run.storage, false);
}

}  // namespace

void want_boards_of_page(DoubleDummyAnalysis& dd, std::string content,
                         const std::string& page_file) {
  for (auto& [key, query] : queries_of_page(std::move(content), page_file))
    dd.want(std::move(key), std::move(query));
}

std::unique_ptr<DoubleDummySolver> make_batch_solver() {
  return make_dds_solver(kSolverThreads, kSolverMemoryMb);
}

std::unique_ptr<DoubleDummyAnalysis> make_double_dummy_analysis() {
  if (double_dummy_switched_off()) return nullptr;
  return std::make_unique<DoubleDummyAnalysis>(make_batch_solver, dd_cache_path());
}

DdSolved analyse_double_dummy(Program& prog) {
  if (!prog.dd) return {};
  prog.dd->load_cache();
  want_every_board(prog);
  const std::size_t total = prog.dd->missing();
  if (total == 0) return {};
  // The progress shows on a terminal only: redirected output stays as it is without the
  // analysis.
  const bool shown = prog.run.con.out == &std::cout && standard_output_is_terminal();
  std::ostream& con = *prog.run.con.out;
  std::size_t width = 0;
  const auto show = [&](const std::string& text) {
    con << '\r' << text;
    if (text.size() < width) con << std::string(width - text.size(), ' ') << '\r' << text;
    width = text.size();
    con.flush();
  };
  const auto wipe = [&] {
    if (shown) con << '\r' << std::string(width, ' ') << '\r' << std::flush;
  };
  const auto start = std::chrono::steady_clock::now();
  const auto seconds_since_start = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const std::string of_total = " van " + std::to_string(total) + " spellen";
  if (shown) show("Dubbeldummy-analyse: 0" + of_total);
  try {
    prog.dd->solve_missing([&](std::size_t done, std::size_t) {
      if (!shown) return;
      std::string line = "Dubbeldummy-analyse: " + std::to_string(done) + of_total;
      // The estimate waits for the first boards done.
      if (done > 0) {
        const double left =
            seconds_since_start() / static_cast<double>(done) * static_cast<double>(total - done);
        line += ", nog ongeveer " + time_left(left);
      }
      show(line);
    });
  } catch (const SolverNotLoaded& error) {
    wipe();
    skip_double_dummy(prog, error);
    return {};
  }
  wipe();
  return {total, seconds_since_start(), shown};
}

std::string solved_summary(const DdSolved& solved) {
  if (!solved.shown || solved.seconds < kSummarySeconds) return "";
  const long whole = std::lround(solved.seconds);
  std::string took = std::to_string(whole % 60) + " s";
  if (whole >= 60) took = std::to_string(whole / 60) + " min " + took;
  return "Dubbeldummy-analyse: " + std::to_string(solved.boards) + " spellen opgelost in " + took +
         ".\n";
}
