// The double-dummy analysis against the library's batch calls: the boards of generated pages
// (their deals, contracts and plays, as a batch asks for them), solved
//   - batch: every query in one solve of make_dds_batch_solver, which hands DDS its largest
//     batch calls (40 deals per table call, 200 boards per lead and play call), one kind of
//     question for all boards at a time;
//   - analysis: the batch's own path, DoubleDummyAnalysis with an empty cache and the solver a
//     batch makes (make_batch_solver: a board at a time on each solver thread), its answers
//     appended to the cache file as they come;
// each repeated, with the median and the spread of the boards solved per second and their
// ratio. bench/dd_first_run.sh compares whole first runs with DDS called directly.
//
//   kaartlens_dd_throughput [--boards N] [--repeat R]     (defaults 400 and 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "counting/dd_analysis.h"
#include "counting/dd_board.h"
#include "counting/double_dummy.h"
#include "page/board.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "run/double_dummy_run.h"
#include "tools/page_generator/page_generator.h"
#include "tools/page_generator/page_plan.h"

namespace {

std::vector<Board> boards_of_generated_pages(std::size_t wanted) {
  std::vector<Board> boards;
  const int pages = static_cast<int>(wanted / 30 + 1);
  std::ostringstream quiet;
  for (const genpage::PlannedPage& p : genpage::plan_pages(11, pages, 30)) {
    LineTable lines;
    Session session;
    std::string session_file;
    read_page_from_text(lines, session, genpage::generate_page(p.options));
    parse_header(PageSource{quiet, p.file_name, true}, lines, session, session_file);
    PageBoards page(lines, session, quiet);
    Board board;
    while (page.next(board) && boards.size() < wanted) boards.push_back(board);
  }
  return boards;
}

double seconds_of(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Spread {
  double median, low, high;
};

Spread spread_of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t wanted = 400;
  int repeat = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--boards") wanted = std::strtoul(argv[i + 1], nullptr, 10);
    if (option == "--repeat") repeat = std::atoi(argv[i + 1]);
  }
  const std::vector<Board> boards = boards_of_generated_pages(wanted);
  std::vector<DdQuery> queries;
  for (const Board& b : boards)
    if (auto q = dd_query(b)) queries.push_back(std::move(*q));

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kaartlens_dd_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<double> direct, analysis;
  {
    // The library's threads and memory are set up once, before either is timed.
    std::vector<DdResult> out(std::min<std::size_t>(queries.size(), 40));
    make_batch_solver()->solve(std::span(queries).first(out.size()), out);
  }
  for (int r = 0; r < repeat; ++r) {
    std::vector<DdResult> out(queries.size());
    auto solver = make_dds_batch_solver(0, 900);
    direct.push_back(static_cast<double>(queries.size()) /
                     seconds_of([&] { solver->solve(queries, out); }));

    const std::string cache = (folder / ("cache" + std::to_string(r) + ".txt")).string();
    DoubleDummyAnalysis dd(make_batch_solver, cache);
    dd.load_cache();
    for (const Board& b : boards) dd.want(b);
    const auto missing = static_cast<double>(dd.missing());
    analysis.push_back(missing / seconds_of([&] { dd.solve_missing(nullptr); }));
  }
  std::filesystem::remove_all(folder);

  const Spread d = spread_of(direct), a = spread_of(analysis);
  std::printf("%zu boards, %d runs each; boards solved per second, median (min-max)\n",
              queries.size(), repeat);
  std::printf("batch     %8.1f (%.1f-%.1f)\n", d.median, d.low, d.high);
  std::printf("analysis  %8.1f (%.1f-%.1f)\n", a.median, a.low, a.high);
  std::printf("analysis / batch: %.1f%%\n", 100 * a.median / d.median);
  return 0;
}
