// The double-dummy seam: what a board's double-dummy analysis asks and answers, in plain data,
// and the solver that answers it. The real solver is DDS (counting/dds_solver.cpp, the only
// file that knows DDS); tests may put their own DoubleDummySolver behind the same interface.
//
// What one query answers (DdResult):
//   - tricks: the double-dummy table, the tricks each seat makes as declarer in each strain;
//   - par: the par score from North-South's side and the par contracts, for the deal's dealer
//     and vulnerability;
//   - with a contract: leads, declarer's tricks after each card the opening leader (declarer's
//     left-hand opponent) may lead;
//   - with a contract and a play record: play_tricks, declarer's tricks before the first card
//     and after each played card.
// Every trick count is for the whole hand, counted from the first card: tricks already won
// included, so play_tricks[0] == tricks[strain][declarer] and the last entry of a complete
// play is the result at the table.
//
// The cost of each card follows from play_tricks: a card of the declaring side that lowers
// declarer's tricks costs declarer the difference, a defender's card that raises them costs the
// defence (DdBoard in counting/dd_board.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Seats 0..3 are N E S W; suits 0..3 are spades, hearts, diamonds, clubs; ranks 2..14 (14 the ace).
struct DdCard {
  std::uint8_t suit = 0;
  std::uint8_t rank = 0;
};
inline bool operator==(const DdCard& a, const DdCard& b) {
  return a.suit == b.suit && a.rank == b.rank;
}

struct DdDeal {
  // [seat][suit], bit (1 << rank) per card held
  std::array<std::array<std::uint16_t, 4>, 4> holdings{};
  int dealer = 0;      // seat
  int vulnerable = 0;  // 0 nobody, 1 both, 2 NS only, 3 EW only
};

enum class DdStrain : std::uint8_t { spades, hearts, diamonds, clubs, notrump };

struct DdContract {
  int level = 0;  // 1..7
  DdStrain strain = DdStrain::notrump;
  int declarer = 0;  // seat
};

struct DdQuery {
  DdDeal deal;
  std::optional<DdContract> contract;  // none: passed out, or no contract played at this table
  // Cards as played, trick by trick, each trick from its leader; empty without a play record;
  // fewer than 52 after a claim.
  std::vector<DdCard> play;
};

struct DdLead {
  DdCard card;
  int declarer_tricks = 0;
};  // declarer's double-dummy tricks after this opening lead

struct DdResult {
  // [strain][declarer seat]: tricks that declarer makes in that strain
  std::array<std::array<std::uint8_t, 4>, 5> tricks{};
  int par_score_ns = 0;  // par score from North-South's side
  // The par contracts, one entry per contract and declarer: level, strain (S H D C, N for
  // notrump), "X" when doubled, the declarer's seat (N E S W), then "+n" for overtricks or
  // "-n" for undertricks when it does not make exactly: "4SN" (4 spades by North, just made),
  // "3NE+1", "5HXE-2" (a sacrifice: 5 hearts doubled by East, two down). When either partner
  // can declare it, both are listed (North before South, East before West). Empty when the
  // par is to pass the deal out (par_score_ns 0).
  std::vector<std::string> par_contracts;
  // Only with a contract:
  // Every card the opening leader holds (equal cards each listed), with declarer's tricks after
  // it; in suit order (spades first), high to low within a suit.
  std::vector<DdLead> leads;
  // Declarer's double-dummy tricks before the first card and after each played card (size
  // play.size()+1) when there is a play record; empty without one.
  std::vector<int> play_tricks;
};

// Thrown by a solver whose library cannot be loaded (or lacks a function it calls): no query
// can be answered in this run.
struct SolverNotLoaded : std::runtime_error {
  SolverNotLoaded(std::string library_name, std::string why, std::string package_name)
      : std::runtime_error(library_name + ": " + why),
        library(std::move(library_name)),
        reason(std::move(why)),
        package(std::move(package_name)) {}
  std::string library;  // its file name, e.g. "libdds.so.0"
  std::string reason;   // the system's text
  std::string package;  // the Debian package that holds it
};

class DoubleDummySolver {
 public:
  virtual ~DoubleDummySolver() = default;
  // Solves every query; out[i] belongs to queries[i]. Throws std::runtime_error with DDS's error
  // text on a solver error (e.g. an illegal deal or a play that does not follow suit). out must be
  // as long as queries, and a dealer, vulnerability or contract out of range, or a play record
  // without a contract, throw std::invalid_argument. A deal must give each seat 13 cards; a play
  // record must follow the rules (each card held by the seat whose turn it is, following suit
  // when it can). A solver whose library cannot be loaded throws SolverNotLoaded.
  virtual void solve(std::span<const DdQuery> queries, std::span<DdResult> out) = 0;

  // Solves every query as solve does, and calls `done(i, solved)` for each of them as soon as
  // out[i] holds its answer (solved true) or the solver has refused query i (solved false,
  // out[i] then left empty); one board refused costs the others nothing. The calls come one at
  // a time, from any thread, in no set order; the solve returns after the last. Here: one
  // solve call for them all, and each query alone when that throws; a solver that answers
  // boards one by one does better.
  virtual void solve_each(std::span<const DdQuery> queries, std::span<DdResult> out,
                          const std::function<void(std::size_t, bool)>& done);
};

// The real solver: DDS with at most `threads` threads (0: one per core the process may run on)
// and at most `max_memory_mb` MB. DDS's memory is its transposition tables, 30 MB per thread at
// the least and 160 MB at the most (the threads beyond those that fit at 160 MB get DDS's small
// table, which takes about twice the CPU time a board); with too little memory for `threads`
// threads DDS runs fewer. The tables stay within max_memory_mb and are given back at the end of
// every solve call (measured on 40 random deals with 15 threads, the peak of the whole process: 102
// MB with 100, 170 MB with 300, 550 MB with 1000, and 1.4 GB without a bound). max_memory_mb below
// 32, or threads below 0, throws std::invalid_argument. DDS is one per process: the solvers made
// here share it, and their solve calls run one at a time.
//
// DDS answers a board on one of its threads at a time: the table, then the leads and the play in
// the contract's strain, whose search finds the table's work for that strain still in the
// thread's transposition table. make_dds_batch_solver gives the same answers through DDS's own
// batch calls, one kind of question for all boards at a time (the plain path, for comparison).
std::unique_ptr<DoubleDummySolver> make_dds_solver(int threads, int max_memory_mb);
std::unique_ptr<DoubleDummySolver> make_dds_batch_solver(int threads, int max_memory_mb);
