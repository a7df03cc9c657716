// The peer of the program's first double-dummy run: DDS called directly, with its own batch
// calls and nothing of the program's solver. It reads the pages of a folder as a batch does,
// takes each distinct board once (as the analysis does), and asks DDS through dll.h for every
// table (CalcAllTablesPBN, 40 deals a call) and par (DealerPar), every opening lead
// (SolveAllBoards, 200 boards a call) and every played card's cost (AnalyseAllPlaysPBN, 200
// boards a call); DDS's memory as it sets it by itself.
//
//   kaartlens_dd_direct FOLDER [--threads N]   (default: the cores this process may use)
//
// Prints "<boards> <seconds>" of the solving alone.
#include <dds/dll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/platform.h"
#include "counting/dd_board.h"
#include "counting/double_dummy.h"
#include "page/board.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "page/session.h"

namespace {

// Queries come back in order of page path and, within a page, in board order; of boards with the
// same dd_key only the first is kept. A folder that cannot be opened throws out of here, since the
// iterator stands outside the try.
std::vector<DdQuery> distinct_queries_of_folder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") pages.push_back(entry.path());
  // A directory iterator promises no order; sorting makes the batches the same from run to run.
  std::sort(pages.begin(), pages.end());
  std::vector<DdQuery> queries;
  std::unordered_set<std::string> keys;
  std::ostringstream quiet;
  for (const auto& page_file : pages) {
    std::ifstream in(page_file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    try {
      LineTable lines;
      Session session;
      std::string session_file;
      read_page_from_text(lines, session, content.str());
      parse_header(PageSource{quiet, page_file.string(), true}, lines, session, session_file);
      if (session.pass_over) continue;
      PageBoards boards(lines, session, quiet);
      Board board;
      // A page that throws halfway keeps the queries it had already added, and the loop goes on
      // with the next page.
      while (boards.next(board))
        if (auto query = dd_query(board))
          if (keys.insert(dd_key(*query)).second) queries.push_back(std::move(*query));
    } catch (...) {
    }
  }
  return queries;
}

// Writes the deal as DDS reads it: seats from North on, split by spaces, suits by dots, ranks from
// high to low. A holding with bits 14 and 10 set gives "AT"; a void leaves nothing between its
// dots. A full deal takes 2 + 52 + 12 + 3 = 69 characters, so `out` needs room for 70 with the
// closing zero.
void pbn_of(const DdDeal& deal, char* out) {
  std::string pbn = "N:";
  for (int seat = 0; seat < 4; ++seat) {
    if (seat > 0) pbn += ' ';
    for (int suit = 0; suit < 4; ++suit) {
      if (suit > 0) pbn += '.';
      for (int rank = 14; rank >= 2; --rank)
        if (deal.holdings[seat][suit] & (1u << rank)) pbn += "??23456789TJQKA"[rank];
    }
  }
  std::copy(pbn.begin(), pbn.end(), out);
  out[pbn.size()] = '\0';
}

// Ends the whole run with status 1 at the first DDS error, so no time is printed for work that was
// only partly done.
void check(int code, const char* call) {
  if (code == RETURN_NO_FAULT) return;
  char text[80] = {};
  ErrorMessage(code, text);
  std::fprintf(stderr, "%s: %s\n", call, text);
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kaartlens_dd_direct FOLDER [--threads N]\n");
    return 2;
  }
  int threads = static_cast<int>(usable_cores());
  for (int i = 2; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--threads") threads = std::atoi(argv[i + 1]);
  const std::vector<DdQuery> queries = distinct_queries_of_folder(argv[1]);
  // Indexes into `queries`, so that a batch can pick its boards without copying them. Each index
  // in with_play is in with_contract too.
  std::vector<std::size_t> with_contract, with_play;
  for (std::size_t i = 0; i < queries.size(); ++i) {
    if (queries[i].contract) with_contract.push_back(i);
    if (queries[i].contract && !queries[i].play.empty()) with_play.push_back(i);
  }
  // Reading the pages is over by now; the setting up of DDS's threads and the filling of its
  // structures count in the time.
  const auto start = std::chrono::steady_clock::now();
  SetMaxThreads(threads);

  auto table_deals = std::make_unique<ddTableDealsPBN>();
  auto tables = std::make_unique<ddTablesRes>();
  auto pars = std::make_unique<allParResults>();
  // 100 queries go as 40, 40 and 20; with none, no call is made.
  for (std::size_t first = 0; first < queries.size(); first += MAXNOOFTABLES) {
    const std::size_t n = std::min<std::size_t>(MAXNOOFTABLES, queries.size() - first);
    table_deals->noOfTables = static_cast<int>(n);
    for (std::size_t k = 0; k < n; ++k) pbn_of(queries[first + k].deal, table_deals->deals[k].cards);
    // A zero keeps a strain in the calculation, so all five are solved. The -1 below leaves par
    // out of this call; DealerPar works it out from each table.
    int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
    check(CalcAllTablesPBN(table_deals.get(), -1, filter, tables.get(), pars.get()),
          "CalcAllTablesPBN");
    for (std::size_t k = 0; k < n; ++k) {
      parResultsDealer par{};
      check(DealerPar(&tables->results[k], &par, queries[first + k].deal.dealer,
                      queries[first + k].deal.vulnerable),
            "DealerPar");
    }
  }

  auto boards = std::make_unique<boardsPBN>();
  auto solved = std::make_unique<solvedBoards>();
  auto traces = std::make_unique<playTracesPBN>();
  auto plays = std::make_unique<solvedPlays>();
  // Both passes share `boards`, so it must be filled again before each call. Every item must have
  // a contract, as it is read here unchecked.
  const auto fill = [&](const std::vector<std::size_t>& items, std::size_t first, std::size_t n,
                        int solutions) {
    boards->noOfBoards = static_cast<int>(n);
    for (std::size_t k = 0; k < n; ++k) {
      const DdQuery& q = queries[items[first + k]];
      dealPBN& d = boards->deals[k];
      // Clears what the previous batch left, so no card of the current trick counts as played.
      d = dealPBN{};
      d.trump = static_cast<int>(q.contract->strain);
      // The player after declarer leads: declarer 3 gives (3 + 1) % 4 = 0.
      d.first = (q.contract->declarer + 1) % 4;
      pbn_of(q.deal, d.remainCards);
      // Target -1 asks for the most tricks that can be made; `solutions` 3 scores every legal
      // card, 1 returns a single best one.
      boards->target[k] = -1;
      boards->solutions[k] = solutions;
      boards->mode[k] = 1;
    }
  };
  for (std::size_t first = 0; first < with_contract.size(); first += MAXNOOFBOARDS) {
    const std::size_t n = std::min<std::size_t>(MAXNOOFBOARDS, with_contract.size() - first);
    fill(with_contract, first, n, 3);
    check(SolveAllBoards(boards.get(), solved.get()), "SolveAllBoards");
  }
  for (std::size_t first = 0; first < with_play.size(); first += MAXNOOFBOARDS) {
    const std::size_t n = std::min<std::size_t>(MAXNOOFBOARDS, with_play.size() - first);
    fill(with_play, first, n, 1);
    traces->noOfBoards = static_cast<int>(n);
    for (std::size_t k = 0; k < n; ++k) {
      const DdQuery& q = queries[with_play[first + k]];
      playTracePBN& t = traces->plays[k];
      // DDS counts cards here, not characters: 52 cards fill 104 characters and a closing zero.
      t.number = static_cast<int>(q.play.size());
      std::size_t at = 0;
      for (const DdCard& c : q.play) {
        t.cards[at++] = "SHDC"[c.suit];
        t.cards[at++] = "??23456789TJQKA"[c.rank];
      }
      t.cards[at] = '\0';
    }
    check(AnalyseAllPlaysPBN(boards.get(), traces.get(), plays.get(), 1), "AnalyseAllPlaysPBN");
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The count includes boards without a contract, for which only the table and par were solved.
  std::printf("%zu %.3f\n", queries.size(), seconds);
  return 0;
}
