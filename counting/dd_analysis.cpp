#include "counting/dd_analysis.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <fstream>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "base/files.h"
#include "base/output_file.h"
#include "base/parallel.h"
#include "base/platform.h"
#include "base/stops.h"
#include "counting/dd_cache.h"

DoubleDummyAnalysis::DoubleDummyAnalysis(
    std::function<std::unique_ptr<DoubleDummySolver>()> make_solver, std::string cache_path)
    : make_solver_(std::move(make_solver)), cache_path_(std::move(cache_path)) {}

void DoubleDummyAnalysis::load_cache() {
  std::string content;
  int error = 0;
  if (!read_whole_file(cache_path_, content, error)) return;
  // A last line without its line end was cut short: it does not count, and the next line
  // written starts on a line of its own.
  const std::size_t whole = content.rfind('\n') + 1;  // 0 when there is no line end at all
  cut_end_ = whole < content.size();
  const std::string_view lines(content.data(), whole);
  // The lines are read in parts side by side, each part ending on a line end, and their
  // entries put in the table in the file's order, so a key written twice keeps its later
  // answer.
  const std::size_t parts = lines.size() < (1u << 20) ? 1 : piece_threads() * 4;
  std::vector<std::size_t> bounds = {0};
  for (std::size_t p = 1; p < parts; ++p) {
    const std::size_t end = lines.find('\n', std::max(bounds.back(), lines.size() * p / parts));
    bounds.push_back(end == std::string_view::npos ? lines.size() : end + 1);
  }
  bounds.push_back(lines.size());
  std::vector<std::vector<DdCacheEntry>> entries(parts);
  std::vector<std::size_t> bad(parts, 0);
  for_each_piece(parts, [&](std::size_t p) {
    std::string_view rest = lines.substr(bounds[p], bounds[p + 1] - bounds[p]);
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      if (auto entry = read_dd_cache_line(rest.substr(0, end))) {
        entries[p].push_back(std::move(*entry));
      } else {
        ++bad[p];
      }
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  });
  // Lines that do not read back are solved again; the file keeps only those that do, so that
  // a damaged or foreign line costs no later batch its reading.
  if (cut_end_ || std::any_of(bad.begin(), bad.end(), [](std::size_t n) { return n > 0; })) {
    replace_file(cache_path_, dd_cache_without_bad_lines(content));
    cut_end_ = false;
  }
  std::size_t count = 0;
  for (const auto& part : entries) count += part.size();
  answers_.reserve(answers_.size() + count);
  for (auto& part : entries)
    for (DdCacheEntry& entry : part)
      answers_.insert_or_assign(std::move(entry.key), std::move(entry.result));
}

void DoubleDummyAnalysis::want(const Board& board) {
  std::optional<DdQuery> query = dd_query(board);
  if (!query) return;
  std::string key = dd_key(*query);
  want(std::move(key), std::move(*query));
}

void DoubleDummyAnalysis::want(std::string key, DdQuery query) {
  if (answers_.count(key) != 0 || !missing_keys_.insert(key).second) return;
  missing_.emplace_back(std::move(key), std::move(query));
}

void DoubleDummyAnalysis::append_to_cache(const std::string& lines) {
  std::ofstream file(fs_path(cache_path_), std::ios::app);  // text: CR LF on Windows
  if (!file) stop_at_file(stop_code(FileStop::output_not_opened), cache_path_, errno);
  if (cut_end_) file << '\n';
  cut_end_ = false;
  file << lines;
  file.close();
  if (!file) stop_at_file(stop_code(FileStop::output_incomplete), cache_path_, errno);
}

void DoubleDummyAnalysis::solve_missing(
    const std::function<void(std::size_t, std::size_t)>& progress, Pace pace) {
  const std::size_t total = missing_.size();
  if (total == 0) return;
  if (!solver_) solver_ = make_solver_();
  std::vector<DdQuery> queries;
  queries.reserve(total);
  for (const auto& [key, query] : missing_) queries.push_back(query);
  std::vector<DdResult> results(total);

  // What the solver's thread hands to this one, under `lock`.
  std::mutex lock;
  std::condition_variable finished_signal;
  // Per board: 0 while it is being solved, 1 answered, 2 refused.
  std::vector<std::uint8_t> reported(total, 0);
  std::size_t done = 0;
  bool finished = false;
  bool stopping = false;  // this thread stops: the solver's next report ends the solve
  std::exception_ptr failure;
  struct Stopping {};
  std::thread solving([&] {
    try {
      solver_->solve_each(queries, results, [&](std::size_t i, bool solved) {
        const std::lock_guard<std::mutex> hold(lock);
        if (stopping) throw Stopping{};
        reported[i] = solved ? 1 : 2;
        ++done;
      });
    } catch (const Stopping&) {
    } catch (...) {
      const std::lock_guard<std::mutex> hold(lock);
      failure = std::current_exception();
    }
    const std::lock_guard<std::mutex> hold(lock);
    finished = true;
    finished_signal.notify_all();
  });
  // The solving ends before this function does, also when the cache cannot be written.
  struct Join {
    std::thread& solving;
    std::mutex& lock;
    bool& stopping;
    ~Join() {
      {
        const std::lock_guard<std::mutex> hold(lock);
        stopping = true;
      }
      solving.join();
    }
  } join{solving, lock, stopping};

  // The cache gets the boards in the order in which they were wanted, each piece the boards
  // reported since the last one up to the first still being solved, so that the file is the
  // same whatever order the solver's threads finish in.
  auto last_save = std::chrono::steady_clock::now();
  std::size_t saved = 0;  // the boards before this one are in the cache or refused
  for (bool end = false; !end;) {
    std::size_t save_end = saved;
    std::size_t done_now = 0;
    {
      std::unique_lock<std::mutex> hold(lock);
      finished_signal.wait_for(hold, pace.progress_every, [&] { return finished; });
      end = finished;
      done_now = done;
      const auto now = std::chrono::steady_clock::now();
      if (end || now - last_save >= pace.save_every) {
        while (save_end < total && reported[save_end] != 0) ++save_end;
        last_save = now;
      }
    }
    // The boards before save_end are done with: the solver touches them no more.
    std::string lines;
    for (; saved < save_end; ++saved) {
      if (reported[saved] != 1) continue;
      const std::string& key = missing_[saved].first;
      lines += dd_cache_line(key, results[saved]);
      answers_.insert_or_assign(key, std::move(results[saved]));
    }
    if (!lines.empty()) append_to_cache(lines);
    if (progress) progress(done_now, total);
  }
  if (failure) std::rethrow_exception(failure);
  missing_.clear();
  missing_keys_.clear();
}

std::optional<DdBoard> DoubleDummyAnalysis::figures(const Board& board) const {
  const std::optional<DdQuery> query = dd_query(board);
  if (!query) return std::nullopt;
  const auto found = answers_.find(dd_key(*query));
  if (found == answers_.end()) return std::nullopt;
  return dd_board(board, *query, found->second);
}
