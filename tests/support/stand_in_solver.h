// A double-dummy solver for tests: answers every query at once with figures made from the
// query alone, counts what it is asked and can refuse chosen boards, so that everything around
// the solver is tested without the real one's cost.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "counting/dd_board.h"
#include "counting/double_dummy.h"

struct StandInSolver : DoubleDummySolver {
  int calls = 0;                   // solve calls
  std::vector<std::string> asked;  // the keys of every query asked, in order
  std::function<bool(const DdQuery&)> refuse = [](const DdQuery&) { return false; };

  // Tricks: 4 times the strain plus the seat, up to 13; par: 10 times the dealer; every lead
  // one trick less than the one before; the play: 9 tricks, one less after every fourth card.
  static DdResult answer(const DdQuery& q) {
    DdResult r;
    for (int strain = 0; strain < 5; ++strain)
      for (int seat = 0; seat < 4; ++seat)
        r.tricks[static_cast<std::size_t>(strain)][static_cast<std::size_t>(seat)] =
            static_cast<std::uint8_t>((4 * strain + seat) % 14);
    r.par_score_ns = 10 * q.deal.dealer;
    r.par_contracts = {"3NN"};
    if (!q.contract) return r;
    for (int i = 0; i < 3; ++i)
      r.leads.push_back(DdLead{{0, static_cast<std::uint8_t>(14 - i)}, 9 - i});
    if (q.play.empty()) return r;
    for (std::size_t i = 0; i <= q.play.size(); ++i)
      r.play_tricks.push_back(9 - static_cast<int>(i / 4));
    return r;
  }

  void solve(std::span<const DdQuery> queries, std::span<DdResult> out) override {
    ++calls;
    for (const DdQuery& q : queries) {
      asked.push_back(dd_key(q));
      if (refuse(q)) throw std::runtime_error("refused");
    }
    for (std::size_t i = 0; i < queries.size(); ++i) out[i] = answer(queries[i]);
  }

  // Board by board, as the real solver does: `each(i)` (when set) runs before board i is
  // reported, so that a test can look at what the analysis did with the boards before it, or
  // throw to stop the solving there.
  std::function<void(std::size_t)> each;
  void solve_each(std::span<const DdQuery> queries, std::span<DdResult> out,
                  const std::function<void(std::size_t, bool)>& done) override {
    ++calls;
    for (std::size_t i = 0; i < queries.size(); ++i) {
      asked.push_back(dd_key(queries[i]));
      const bool solved = !refuse(queries[i]);
      out[i] = solved ? answer(queries[i]) : DdResult{};
      if (each) each(i);
      done(i, solved);
    }
  }
};

// A maker for DoubleDummyAnalysis that hands out `solver` (which must outlive the analysis) and
// counts how often it was asked for one.
inline std::function<std::unique_ptr<DoubleDummySolver>()> lend(StandInSolver& solver, int& made) {
  struct Lent : DoubleDummySolver {
    StandInSolver& to;
    explicit Lent(StandInSolver& s) : to(s) {}
    void solve(std::span<const DdQuery> q, std::span<DdResult> out) override { to.solve(q, out); }
    void solve_each(std::span<const DdQuery> q, std::span<DdResult> out,
                    const std::function<void(std::size_t, bool)>& done) override {
      to.solve_each(q, out, done);
    }
  };
  return [&solver, &made] {
    ++made;
    return std::make_unique<Lent>(solver);
  };
}
