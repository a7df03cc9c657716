// Measures the double-dummy solver (make_dds_solver) on random deals and prints every answer,
// so that two builds (Linux and Windows under Wine) can be compared answer for answer.
//
//   kaartlens_dds_measure [--deals N] [--seed S] [--threads T] [--memory MB] [--print] [--batch]
//
// --batch: DDS's own batch calls, one kind of question at a time (make_dds_batch_solver), in
// place of a board at a time on one thread.
//
// The deals come from the page generator's seeded shuffle, each with a random declarer and
// strain and a plausible legal play of all 52 cards (tools/page_generator/play.h), so a seed
// gives the same deals on every platform. Three rounds over the same deals, each in one
// solve call: without contract (table and par), with a contract but no play (also the
// opening leads), and with the play (also the play analysis); the costs of the leads and of
// the play are the differences. Per round it prints the CPU seconds of the process and the
// wall seconds per deal, at the end the peak memory, and with --print every answer of the
// last round (the others are contained in it). It fails (exit status 1) when a deal's best
// opening lead or its play analysis before the first card disagrees with its table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// psapi.h needs windows.h before it.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include "counting/double_dummy.h"
#include "tools/page_generator/deal.h"
#include "tools/page_generator/play.h"

namespace {

double cpu_seconds() {
#ifdef _WIN32
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto seconds = [](const FILETIME& t) {
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
#else
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
#endif
}

long peak_memory_kb() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return -1;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
#endif
}

DdCard dd_card(int card) {
  return {static_cast<std::uint8_t>(genpage::suit_of(card)),
          static_cast<std::uint8_t>(14 - genpage::rank_of(card))};
}

std::vector<DdQuery> random_queries(int count, std::uint64_t seed) {
  genpage::Rng rng(seed);
  std::vector<DdQuery> queries;
  for (int i = 0; i < count; ++i) {
    const genpage::Deal deal = genpage::shuffle_deal(rng);
    DdQuery query;
    for (int card = 0; card < 52; ++card) {
      const DdCard c = dd_card(card);
      query.deal.holdings[static_cast<std::size_t>(deal.holder[static_cast<std::size_t>(card)])]
                         [c.suit] |= static_cast<std::uint16_t>(1u << c.rank);
    }
    query.deal.dealer = genpage::dealer_of_board(i + 1);
    query.deal.vulnerable = rng.below(4);
    const int declarer = rng.below(4);
    const int strain = rng.below(5);
    query.contract = DdContract{rng.between(1, 7), static_cast<DdStrain>(strain), declarer};
    const genpage::Play play = genpage::play_board(deal, declarer, strain == 4 ? -1 : strain, rng);
    for (const auto& trick : play.tricks) {
      for (int card : trick) query.play.push_back(dd_card(card));
    }
    queries.push_back(query);
  }
  return queries;
}

void print_result(int i, const DdResult& r) {
  std::printf("deal %d table", i);
  for (const auto& strain : r.tricks) {
    std::printf(" ");
    for (int t : strain) std::printf("%x", t);
  }
  std::printf(" par %d", r.par_score_ns);
  for (const std::string& c : r.par_contracts) std::printf(" %s", c.c_str());
  std::printf("\n  leads");
  for (const DdLead& l : r.leads) {
    std::printf(" %c%c:%d", "SHDC"[l.card.suit], "??23456789TJQKA"[l.card.rank], l.declarer_tricks);
  }
  std::printf("\n  play");
  for (int t : r.play_tricks) std::printf(" %d", t);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int deals = 30;
  std::uint64_t seed = 1;
  int threads = 0;
  int memory = 1000;
  bool print = false;
  bool batch = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--deals" && has_value) {
      deals = std::atoi(argv[++i]);
    } else if (arg == "--seed" && has_value) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--threads" && has_value) {
      threads = std::atoi(argv[++i]);
    } else if (arg == "--memory" && has_value) {
      memory = std::atoi(argv[++i]);
    } else if (arg == "--print") {
      print = true;
    } else if (arg == "--batch") {
      batch = true;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--deals N] [--seed S] [--threads T] [--memory MB] [--print]\n",
                   argv[0]);
      return 2;
    }
  }
  try {
    const std::vector<DdQuery> full = random_queries(deals, seed);
    std::vector<DdQuery> tables = full, leads = full;
    for (DdQuery& q : tables) {
      q.contract.reset();
      q.play.clear();
    }
    for (DdQuery& q : leads) q.play.clear();
    auto solver = batch ? make_dds_batch_solver(threads, memory) : make_dds_solver(threads, memory);
    std::vector<DdResult> out(full.size());
    std::printf("%d deals, seed %llu, threads %d, memory %d MB\n", deals,
                static_cast<unsigned long long>(seed), threads, memory);
    const char* names[] = {"table+par", "table+par+leads", "table+par+leads+play"};
    const std::vector<DdQuery>* rounds[] = {&tables, &leads, &full};
    for (int k = 0; k < 3; ++k) {
      const double cpu = cpu_seconds();
      const auto wall = std::chrono::steady_clock::now();
      solver->solve(*rounds[k], out);
      const double cpu_used = cpu_seconds() - cpu;
      const double wall_used =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
      std::printf("%-22s CPU %.3f s/deal  wall %.3f s/deal\n", names[k], cpu_used / deals,
                  wall_used / deals);
    }
    std::printf("peak memory %ld kB\n", peak_memory_kb());
    // The conventions agree with each other: the best opening lead and the value before the
    // first card are the table's entry for the contract.
    int inconsistent = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
      const DdContract& c = *full[i].contract;
      const int table = out[i].tricks[static_cast<int>(c.strain)][c.declarer];
      int best_lead = 13;
      for (const DdLead& l : out[i].leads) best_lead = std::min(best_lead, l.declarer_tricks);
      if (out[i].leads.size() != 13 || best_lead != table ||
          out[i].play_tricks.size() != full[i].play.size() + 1 || out[i].play_tricks[0] != table) {
        std::printf("deal %zu: table %d, best lead %d, first play value %d\n", i, table, best_lead,
                    out[i].play_tricks.empty() ? -1 : out[i].play_tricks[0]);
        ++inconsistent;
      }
    }
    if (inconsistent > 0) return 1;
    if (print) {
      for (int i = 0; i < deals; ++i) print_result(i, out[static_cast<std::size_t>(i)]);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
