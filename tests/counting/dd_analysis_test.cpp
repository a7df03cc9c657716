#include "counting/dd_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "counting/dd_cache.h"
#include "page/board.h"
#include "support/board_builder.h"
#include "support/files.h"
#include "support/platform.h"
#include "support/stand_in_solver.h"
#include "support/text.h"
#include "support/work_folder.h"

namespace {

const std::array<std::string, 4> kFourSuits = {"AKQJT98765432...", ".AKQJT98765432..",
                                               "..AKQJT98765432.", "...AKQJT98765432"};

// A board of the four one-suited hands with `dealer`: its deal, and so its key, differs per
// dealer.
Board board_by(Seat dealer, const std::string& contract = "3NT") {
  Board b = test_board::board(Seat::S, kFourSuits);
  b.dealer = dealer;
  test_board::contract(b, contract, Seat::N, "=");
  test_board::cards(b, {"HA", "DA", "CA", "S2"});
  return b;
}

}  // namespace

TEST(DdCache, ALineReadsBackAndADamagedOneDoesNot) {
  DdResult r = StandInSolver::answer(*dd_query(board_by(Seat::E)));
  r.par_score_ns = -1430;
  r.par_contracts = {"5HXE-2", "5HXW-2"};
  const std::string key = dd_key(*dd_query(board_by(Seat::E)));
  const std::string line = dd_cache_line(key, r);
  ASSERT_EQ(line.back(), '\n');
  const std::string whole = line.substr(0, line.size() - 1);
  const auto back = read_dd_cache_line(whole);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->key, key);
  EXPECT_EQ(back->result.tricks, r.tricks);
  EXPECT_EQ(back->result.par_score_ns, -1430);
  EXPECT_EQ(back->result.par_contracts, r.par_contracts);
  EXPECT_EQ(back->result.leads.size(), r.leads.size());
  EXPECT_EQ(back->result.play_tricks, r.play_tricks);
  EXPECT_TRUE(read_dd_cache_line(whole + "\r")) << "a line end saved as CR LF";

  std::string flipped = whole;
  flipped[whole.find('\t') + 3] ^= 1;
  for (const std::string& damaged : {whole.substr(0, whole.size() - 1), flipped,
                                     whole.substr(whole.find('\t')), std::string("\t\t")})
    EXPECT_FALSE(read_dd_cache_line(damaged)) << damaged;
}

// A line whose checksum is right holds only what the solver can answer: every field out of its
// range makes it a line that does not read back, the bounds themselves read back.
TEST(DdCache, AFieldOutOfItsRangeDoesNotReadBack) {
  const DdQuery query = *dd_query(board_by(Seat::E));
  const std::string key = dd_key(query);
  const DdResult answer = StandInSolver::answer(query);
  const auto reads_back = [&](const std::function<void(DdResult&)>& change) {
    DdResult r = answer;
    change(r);
    std::string line = dd_cache_line(key, r);
    line.pop_back();
    return read_dd_cache_line(line).has_value();
  };
  const struct Case {
    const char* what;
    std::function<void(DdResult&)> change;
    bool fits;
  } cases[] = {
      {"as solved", [](DdResult&) {}, true},
      {"the largest par scores", [](DdResult& r) { r.par_score_ns = 7600; }, true},
      {"", [](DdResult& r) { r.par_score_ns = -7600; }, true},
      {"a par score beyond them", [](DdResult& r) { r.par_score_ns = 7601; }, false},
      {"", [](DdResult& r) { r.par_score_ns = 2147483647; }, false},
      {"", [](DdResult& r) { r.par_score_ns = -2147483647 - 1; }, false},
      {"par contracts of every form",
       [](DdResult& r) {
         r.par_contracts = {"1CN", "3NE+1", "5HXE-2", "7SXXW-13", "6DS+1"};
       },
       true},
      {"a par seat that is none", [](DdResult& r) { r.par_contracts = {"3NQ"}; }, false},
      {"a par contract at level 8", [](DdResult& r) { r.par_contracts = {"8SN"}; }, false},
      {"14 down", [](DdResult& r) { r.par_contracts = {"7SXN-14"}; }, false},
      {"a sign without tricks", [](DdResult& r) { r.par_contracts = {"3NE+"}; }, false},
      {"an empty par contract",
       [](DdResult& r) {
         r.par_contracts = {"3NE", ""};
       },
       false},
      {"markup", [](DdResult& r) { r.par_contracts = {"</script><img src=x onerror=alert(1)>"}; },
       false},
      {"a lead of rank 15", [](DdResult& r) { r.leads[0].card.rank = 15; }, false},
      {"14 leads", [](DdResult& r) { r.leads.resize(14, r.leads[0]); }, false},
      {"54 play figures", [](DdResult& r) { r.play_tricks.assign(54, 7); }, false},
      {"53 play figures", [](DdResult& r) { r.play_tricks.assign(53, 7); }, true},
  };
  for (const Case& g : cases) EXPECT_EQ(reads_back(g.change), g.fits) << g.what;
}

class DdAnalysisRun : public ::testing::Test {
 protected:
  void SetUp() override { folder_.make_current(); }

  // An analysis of `boards` with the cache file of the folder; the stand-in solves.
  void run(const std::vector<Board>& boards, DoubleDummyAnalysis::Pace pace = {}) {
    analysis_ = std::make_unique<DoubleDummyAnalysis>(lend(solver_, made_), "cache.txt");
    analysis_->load_cache();
    for (const Board& b : boards) analysis_->want(b);
    missing_ = analysis_->missing();
    progress_.clear();
    analysis_->solve_missing([this](std::size_t done, std::size_t) { progress_.push_back(done); },
                             pace);
  }

  WorkFolder folder_;
  StandInSolver solver_;
  int made_ = 0;
  std::unique_ptr<DoubleDummyAnalysis> analysis_;
  std::size_t missing_ = 0;
  std::vector<std::size_t> progress_;
};

TEST_F(DdAnalysisRun, SolvesWhatTheCacheLacksAndKeepsTheAnswers) {
  const std::vector<Board> boards = {board_by(Seat::N), board_by(Seat::E), board_by(Seat::N),
                                     board_by(Seat::S), board_by(Seat::W)};
  run(boards);
  EXPECT_EQ(missing_, 4u) << "a board asked twice is solved once";
  EXPECT_EQ(solver_.calls, 1);
  ASSERT_FALSE(progress_.empty());
  EXPECT_EQ(progress_.back(), 4u);
  const auto figures = analysis_->figures(boards[1]);
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->result.par_score_ns, 10);

  // A second batch finds every board in the cache and never starts the solver.
  const std::string cache = read_file("cache.txt");
  made_ = 0;
  run(boards);
  EXPECT_EQ(missing_, 0u);
  EXPECT_EQ(made_, 0);
  EXPECT_EQ(read_file("cache.txt"), cache);
  EXPECT_EQ(analysis_->figures(boards[3])->result.par_score_ns, 20);
}

TEST_F(DdAnalysisRun, ADamagedOrCutEntryIsSolvedAgain) {
  run({board_by(Seat::N), board_by(Seat::E)});
  std::string cache = read_file("cache.txt");
  const std::size_t second = cache.find('\n') + 1;
  cache[second + 5] = cache[second + 5] == '1' ? '2' : '1';  // the key of East's board
  cache.pop_back();                                          // and cut short
  write_file("cache.txt", cache);
  solver_.asked.clear();
  run({board_by(Seat::N), board_by(Seat::E)});
  EXPECT_EQ(missing_, 1u);
  EXPECT_EQ(solver_.asked, (std::vector<std::string>{dd_key(*dd_query(board_by(Seat::E)))}));
  // The answer starts a line of its own after the cut one, and reads back.
  made_ = 0;
  run({board_by(Seat::N), board_by(Seat::E)});
  EXPECT_EQ(made_, 0);
}

// A cache of megabytes is read in parts side by side: every line counts once whatever part it
// falls in, a key written again keeps its last answer, and a damaged line costs only itself.
TEST_F(DdAnalysisRun, ALargeCacheKeepsTheLastAnswerOfEachBoard) {
  const std::vector<Board> boards = {board_by(Seat::N), board_by(Seat::E), board_by(Seat::S),
                                     board_by(Seat::W)};
  std::string cache;
  constexpr int kLines = 12000;
  for (int i = 0; i < kLines; ++i) {
    const DdQuery query = *dd_query(boards[static_cast<std::size_t>(i % 4)]);
    DdResult r = StandInSolver::answer(query);
    r.par_score_ns = i - kLines / 2;  // tells the lines apart, within the par scores' range
    std::string line = dd_cache_line(dd_key(query), r);
    if (i == kLines - 3) line[line.size() / 2] ^= 1;  // East's last answer damaged
    cache += line;
  }
  ASSERT_GT(cache.size(), 1u << 20);  // more than one part
  write_file("cache.txt", cache);
  run(boards);
  EXPECT_EQ(missing_, 0u);
  EXPECT_EQ(made_, 0);
  // North, East (its answer before the damaged one), South, West.
  const std::vector<int> last = {kLines - 4, kLines - 7, kLines - 2, kLines - 1};
  for (std::size_t b = 0; b < boards.size(); ++b)
    EXPECT_EQ(analysis_->figures(boards[b])->result.par_score_ns, last[b] - kLines / 2) << b;
}

TEST_F(DdAnalysisRun, ABoardTheSolverRefusesGoesWithoutFiguresAndTheOthersKeepTheirs) {
  solver_.refuse = [](const DdQuery& q) { return q.deal.dealer == 1; };
  run({board_by(Seat::N), board_by(Seat::E), board_by(Seat::S)});
  EXPECT_TRUE(analysis_->figures(board_by(Seat::N)));
  EXPECT_FALSE(analysis_->figures(board_by(Seat::E)));
  EXPECT_TRUE(analysis_->figures(board_by(Seat::S)));
  EXPECT_EQ(analysis_->missing(), 0u);
}

// The solving goes on while the cache grows: boards answered are in the cache file before the
// last board is, and the progress comes at its pace also while no board gets done.
TEST_F(DdAnalysisRun, AnsweredBoardsReachTheCacheWhileTheRestIsSolved) {
  const std::vector<Board> boards = {board_by(Seat::N), board_by(Seat::E), board_by(Seat::S)};
  bool saved_while_solving = false;
  solver_.each = [&](std::size_t i) {
    if (i != 1) return;
    // Board 0 is answered; the analysis saves it before board 1 is reported.
    for (int wait = 0; wait < 200 && !saved_while_solving; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      saved_while_solving = std::filesystem::exists("cache.txt") && !read_file("cache.txt").empty();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a few progress ticks
  };
  run(boards, {std::chrono::milliseconds(5), std::chrono::milliseconds(0)});
  EXPECT_TRUE(saved_while_solving);
  EXPECT_GE(progress_.size(), 3u) << "shown while board 1 waited";
  EXPECT_EQ(progress_.back(), 3u);
  EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
  // What the cache holds reads back whole: a next run solves nothing.
  made_ = 0;
  run(boards);
  EXPECT_EQ(made_, 0);
  EXPECT_EQ(analysis_->figures(boards[2])->result.par_score_ns, 20);
}

// A solver that stops the run (as a stop would) keeps what was answered before in the cache.
TEST_F(DdAnalysisRun, ASolverErrorKeepsTheBoardsAnsweredBeforeIt) {
  const std::vector<Board> boards = {board_by(Seat::N), board_by(Seat::E), board_by(Seat::S)};
  solver_.each = [&](std::size_t i) {
    if (i == 2) throw std::runtime_error("cut");
  };
  EXPECT_THROW(run(boards), std::runtime_error);
  solver_.each = nullptr;
  solver_.asked.clear();
  run(boards);
  EXPECT_EQ(missing_, 1u);
  EXPECT_EQ(solver_.asked, (std::vector<std::string>{dd_key(*dd_query(board_by(Seat::S)))}));
}

// Whatever order the solver's threads finish in, the cache holds the boards in the order in
// which they were wanted, so that equal batches leave equal files.
TEST(DdAnalysisOrder, TheCacheFollowsTheOrderOfTheBoardsWanted) {
  struct Backwards : StandInSolver {
    void solve_each(std::span<const DdQuery> queries, std::span<DdResult> out,
                    const std::function<void(std::size_t, bool)>& done) override {
      for (std::size_t i = queries.size(); i-- > 0;) {
        out[i] = answer(queries[i]);
        done(i, true);
      }
    }
  } solver;
  WorkFolder folder;
  folder.make_current();
  int made = 0;
  const std::vector<Board> boards = {board_by(Seat::W), board_by(Seat::N), board_by(Seat::S)};
  DoubleDummyAnalysis analysis(lend(solver, made), "cache.txt");
  for (const Board& b : boards) analysis.want(b);
  analysis.solve_missing(nullptr, {std::chrono::milliseconds(1), std::chrono::milliseconds(0)});
  std::string expected;
  for (const Board& b : boards) {
    const DdQuery query = *dd_query(b);
    expected += dd_cache_line(dd_key(query), StandInSolver::answer(query));
  }
  std::string cache = read_file("cache.txt");
  std::erase(cache, '\r');  // a text file: CR LF on Windows
  EXPECT_EQ(cache, expected);
}

// A solver whose library cannot be loaded is no board's fault: the analysis ends at the first
// call, without trying the boards one by one and without writing the cache.
TEST_F(DdAnalysisRun, ASolverThatCannotBeLoadedEndsTheAnalysisAtOnce) {
  solver_.refuse = [](const DdQuery&) -> bool {
    throw SolverNotLoaded("libdds.so.0", "file too short", "libdds0");
  };
  try {
    run({board_by(Seat::N), board_by(Seat::E)});
    ADD_FAILURE() << "no SolverNotLoaded";
  } catch (const SolverNotLoaded& error) {
    EXPECT_EQ(error.reason, "file too short");
  }
  EXPECT_EQ(solver_.calls, 1);
  EXPECT_FALSE(std::filesystem::exists("cache.txt"));
}

// A cache that holds lines which do not read back (here a long foreign line, a damaged one and
// a last line cut short) is written back with the others alone, each as it stood; one without
// such lines is left as it is.
TEST_F(DdAnalysisRun, ACacheWithBadLinesIsWrittenBackWithoutThem) {
  run({board_by(Seat::N), board_by(Seat::E)});
  const std::string good = read_file("cache.txt");
  std::string damaged = good.substr(good.find('\n') + 1);
  damaged[damaged.size() / 2] ^= 1;
  write_file("cache.txt", std::string(1 << 20, 'x') + "\n" + good + damaged + "cut");
  run({board_by(Seat::N), board_by(Seat::E)});
  EXPECT_EQ(missing_, 0u);
  EXPECT_EQ(read_file("cache.txt"), good);

  const std::string with_cr = with_crlf(from_disk(good));
  write_file("cache.txt", with_cr + "garbage\r\n");
  run({board_by(Seat::N), board_by(Seat::E)});
  EXPECT_EQ(read_file("cache.txt"), with_cr) << "the lines' own line ends";
  const auto before = std::filesystem::last_write_time("cache.txt");
  run({board_by(Seat::N), board_by(Seat::E)});
  EXPECT_EQ(std::filesystem::last_write_time("cache.txt"), before);
}
