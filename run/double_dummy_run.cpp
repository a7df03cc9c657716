#include "run/double_dummy_run.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "base/fatal.h"
#include "base/files.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/dd_analysis.h"
#include "counting/dd_cache.h"
#include "counting/double_dummy.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "run/program.h"

namespace {

// The solver's threads (0: one per core) and the memory its tables may take, in MB.
constexpr int kSolverThreads = 0;
constexpr int kSolverMemoryMb = 900;

// The pages' boards, wanted by the analysis.
void want_every_board(Program& prog) {
  for (const std::string& page_file : prog.choice.page_list) {
    std::string content;
    int error = 0;
    if (read_whole_file(page_file, content, error))
      want_boards_of_page(*prog.dd, std::move(content), page_file);
  }
}

// "2 min" or "40 s": the time left, rounded up.
std::string time_left(double seconds) {
  const long whole = static_cast<long>(seconds) + 1;
  if (whole >= 60) return std::to_string((whole + 59) / 60) + " min";
  return std::to_string(whole) + " s";
}

}  // namespace

void want_boards_of_page(DoubleDummyAnalysis& dd, std::string content,
                         const std::string& page_file) {
  std::ostringstream quiet;  // the page reader echoes lower-case "spel" lines
  try {
    LineTable lines;
    Session session;
    std::string session_file;
    read_page_from_text(lines, session, std::move(content));
    parse_header(PageSource{quiet, page_file, true}, lines, session, session_file);
    if (session.pass_over) return;
    PageBoards boards(lines, session, quiet);
    Board board;
    while (boards.next(board)) dd.want(board);
  } catch (const FatalError&) {
    // The batch meets the same stop when it counts the page.
  }
}

bool double_dummy_switched_off() {
  const char* value = std::getenv("KAARTLENS_DD");
  return value && std::string(value) == "0";
}

std::unique_ptr<DoubleDummyAnalysis> make_double_dummy_analysis() {
  if (double_dummy_switched_off()) return nullptr;
  return std::make_unique<DoubleDummyAnalysis>(
      [] { return make_dds_solver(kSolverThreads, kSolverMemoryMb); }, dd_cache_path());
}

void analyse_double_dummy(Program& prog) {
  if (!prog.dd) return;
  prog.dd->load_cache();
  want_every_board(prog);
  const std::size_t total = prog.dd->missing();
  if (total == 0) return;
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
  const auto start = std::chrono::steady_clock::now();
  const std::string of_total = " van " + std::to_string(total) + " spellen";
  if (shown) show("Dubbeldummy-analyse: 0" + of_total);
  prog.dd->solve_missing([&](std::size_t done, std::size_t) {
    if (!shown) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double left = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
    show("Dubbeldummy-analyse: " + std::to_string(done) + of_total + ", nog ongeveer " +
         time_left(left));
  });
  if (shown) con << '\r' << std::string(width, ' ') << '\r' << std::flush;
}
