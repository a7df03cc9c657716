// Fuzz target: arbitrary bytes as one session page through the whole chain of a batch run
// with the trace on: page read, header, every board parsed, analysed, counted, traced and
// written as PBN (session and selection), the details lines, the session overview, the
// partnership totals and overzicht.html: every report of a trace batch. The reports write to
// memory; the partnership files, the ledger and the list file live in a temporary working
// folder made at start-up, entered for each input and
// emptied after it. The fuzzer's own folders stay relative to where it was started, but a
// crash is written while the temporary folder is current: give -artifact_prefix an absolute
// path. An input may end normally or in the error stop; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/fatal.h"
#include "counting/catalogue.h"
#include "counting/dd_analysis.h"
#include "counting/double_dummy.h"
#include "counting/partnership_file.h"
#include "counting/partnership_totals.h"
#include "counting/settings_file.h"
#include "run/double_dummy_run.h"
#include "run/page_loop.h"
#include "run/program.h"
#include "run/run_writers.h"

namespace fs = std::filesystem;

namespace {

// A double-dummy solver that answers at once from the query alone, so that every board of a
// page goes through the analysis's figures and dubbeldummy.csv without the real solver's cost.
struct QuickSolver : DoubleDummySolver {
  void solve(std::span<const DdQuery> queries, std::span<DdResult> out) override {
    for (std::size_t i = 0; i < queries.size(); ++i) {
      DdResult r;
      for (auto& strain : r.tricks) strain.fill(7);
      r.par_contracts = {"1NN"};
      if (queries[i].contract) {
        r.leads.push_back(DdLead{{0, 14}, 7});
        if (!queries[i].play.empty()) r.play_tricks.assign(queries[i].play.size() + 1, 7);
      }
      out[i] = r;
    }
  }
};

fs::path work_folder;   // the temporary working folder
fs::path start_folder;  // where the fuzzer was started

// The default settings, with every situation selected so that each counted board also goes
// through the selection writer.
const Catalogue& base_catalogue() {
  static const Catalogue cat = [] {
    Catalogue c;
    std::ostringstream defaults, console;
    write_situation_list('p', defaults);
    read_settings(defaults.str(), c, console);
    c.to_selection.fill(true);
    return c;
  }();
  return cat;
}

void empty_folder(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    fs::remove_all(it->path(), ec);
}

void clean_work_folder() {
  std::error_code ec;
  fs::remove_all(work_folder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::random_device rd;
  work_folder = fs::temp_directory_path() /
                ("kaartlens_fuzz_" + std::to_string(rd()) + "_" + std::to_string(rd()));
  fs::create_directories(work_folder / "output");
  fs::create_directories(work_folder / "data");
  start_folder = fs::current_path();
  std::atexit(clean_work_folder);
  base_catalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto prog = std::make_unique<Program>();
  prog->cat = base_catalogue();
  RunState& run = prog->run;
  std::ostringstream console, errors;
  std::istringstream input;  // every trace pause meets the end of input at once
  run.con.out = &console;
  run.con.err = &errors;
  run.con.in = &input;
  prog->choice.mode = RunMode::trace_batch;
  prog->page.page_file = "pagina.txt";
  run.writers = run_writers(RunMode::trace_batch, prog->cat, run.con, Storage::memory, true);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fs::current_path(work_folder);
  try {
    prog->dd = std::make_unique<DoubleDummyAnalysis>([] { return std::make_unique<QuickSolver>(); },
                                                     "data/dubbeldummy.txt");
    want_boards_of_page(*prog->dd, std::string(text), prog->page.page_file);
    prog->dd->solve_missing(nullptr);
    for (auto& w : run.writers) w->begin_batch();
    process_page_text(*prog, text);
    PartnershipTotals totals(prog->tallies, console);
    for (auto& w : run.writers) w->end_batch(totals);
  } catch (const FatalError&) {
    // The error stop is a valid end for any page.
  }
  for (auto& w : run.writers) w->abandon();
  close_ledger(*prog->files);
  empty_folder("data");
  empty_folder("output");
  fs::current_path(start_folder);
  return 0;
}
