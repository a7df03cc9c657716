// The double-dummy analysis of a batch: every board's query answered, from the cache file where
// it holds the answer and from the solver for the rest, solved before the pages are counted
// so that the solver gets many boards at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "counting/dd_board.h"
#include "counting/double_dummy.h"

class DoubleDummyAnalysis {
 public:
  // The solver is made by `make_solver` when the first board must be solved, so that a batch
  // whose boards are all in the cache never starts it. The cache is the file at `cache_path`.
  DoubleDummyAnalysis(std::function<std::unique_ptr<DoubleDummySolver>()> make_solver,
                      std::string cache_path);

  // Reads the cache file; a missing or unreadable file is an empty cache, and a line that does
  // not read back whole is passed over. A file that holds such lines is rewritten without them
  // (replace_file, stop 40 when that fails).
  void load_cache();

  // The board is to be analysed (nothing for a board without a query: dd_query).
  void want(const Board& board);
  // The same for a board's query and its dd_key, made beforehand.
  void want(std::string key, DdQuery query);

  // The boards wanted and not in the cache.
  std::size_t missing() const { return missing_.size(); }

  // How often the solving shows its progress and keeps what it has solved.
  struct Pace {
    std::chrono::milliseconds progress_every{500};
    std::chrono::milliseconds save_every{2000};
  };

  // Solves every missing board in one go, the solver answering board by board: every
  // `pace.save_every` the boards answered since the last time are appended to the cache file,
  // in the order in which they were wanted (up to the first board still being solved)
  // (stop 40 when that fails), so that a run cut short keeps nearly all it solved and the next
  // run goes on from there; every `pace.progress_every`, and at the end, `progress(done,
  // total)` with the boards done so far. A board the solver refuses goes without analysis; a solver
  // whose library cannot be loaded ends it with SolverNotLoaded.
  void solve_missing(const std::function<void(std::size_t, std::size_t)>& progress, Pace pace);
  void solve_missing(const std::function<void(std::size_t, std::size_t)>& progress) {
    solve_missing(progress, Pace{});
  }

  // The figures of `board`, when its query was wanted and answered.
  std::optional<DdBoard> figures(const Board& board) const;

 private:
  void append_to_cache(const std::string& lines);

  std::function<std::unique_ptr<DoubleDummySolver>()> make_solver_;
  std::unique_ptr<DoubleDummySolver> solver_;
  std::string cache_path_;
  bool cut_end_ = false;  // the cache file ends in a line cut short
  std::unordered_map<std::string, DdResult> answers_;
  std::unordered_set<std::string> missing_keys_;  // the keys of missing_
  std::vector<std::pair<std::string, DdQuery>> missing_;
};
