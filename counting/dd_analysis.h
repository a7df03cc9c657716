// The double-dummy analysis of a batch: every board's query answered, from the cache file where
// it holds the answer and from the solver for the rest, solved before the pages are counted
// so that the solver gets many boards at a time.
#pragma once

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

  // Solves every missing board, `chunk` at a time, and appends each chunk's answers to the cache
  // file (stop 40 when that fails); `progress(done, total)` after every chunk. A chunk the solver
  // refuses is solved board by board, and a board it refuses alone goes without analysis. A
  // solver whose library cannot be loaded ends it with SolverNotLoaded.
  void solve_missing(const std::function<void(std::size_t, std::size_t)>& progress,
                     std::size_t chunk = 400);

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
