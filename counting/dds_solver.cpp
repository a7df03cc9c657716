// The double-dummy solver behind counting/double_dummy.h: DDS 2.9.0. The only file that
// includes DDS's header.
//
// DDS's conventions, as found in its 2.9.0 sources and interface document, against ours:
//   - Seats ("Hand" encoding): 0 North, 1 East, 2 South, 3 West, in every struct and call
//     (deal.first, ddTableResults' second index, DealerPar's dealer): the same as ours.
//   - Suits and strains ("Suit" encoding): 0 spades, 1 hearts, 2 diamonds, 3 clubs, 4 notrump
//     (deal.trump, remainCards' second index, ddTableResults' first index, playTraceBin.suit,
//     futureTricks.suit): the same as our suits and DdStrain. Not everywhere, though: the
//     binary par results (contractType.denom of DealerParBin) number notrump 0, then spades 1
//     .. clubs 4, and DealerPar's texts name the strains C D H S N; we use neither numbering.
//   - A holding ("Card" encoding) is bit (1 << rank) for ranks 2..14, as ours; so are
//     futureTricks.equals (the lower cards equal to the one returned) and playTraceBin.rank
//     (a plain rank 2..14).
//   - Vulnerability ("Vulnerable" encoding, CalcAllTables' mode and DealerPar): 0 none,
//     1 both, 2 North-South, 3 East-West: the same as ours. Sides ("Side" encoding) are 0 NS
//     and 1 EW, and par contracts name declarers N, E, S, W or both of a side (NS, EW).
//   - ddTableResults.resTable[strain][seat]: the tricks that seat makes as declarer in that
//     strain, as our tricks table.
//   - DealerPar's score is from North-South's side (negative when East-West get the plus),
//     as our par_score_ns. When the par is to pass the deal out it gives the single contract
//     "pass" and leaves the score unset; we give 0 and no contracts.
//   - SolveBoard/SolveAllBoards: a futureTricks score is the number of tricks the side to
//     play gets from here on. At the opening lead that is the defence (deal.first is the
//     opening leader, declarer's left-hand opponent), so declarer's tricks are 13 - score.
//     With solutions 3 every card that may be played is returned, the highest of equal cards
//     with the lower ones in equals.
//   - AnalysePlay*: deal.first must be the opening leader; the trace's tricks are always
//     declarer's (the seat to the right of the opening leader), counted for the whole hand
//     (tricks already won included): tricks[0] before the first card, tricks[i] after the
//     i-th card of the trace. The last trick, whose cards are forced, is not analysed: a trace
//     of 48 cards or more gives 49 entries, the 49th being the final result; we repeat it for
//     the cards of the last trick. AnalysePlay checks that a card is held by the seat whose
//     turn it is, but not that it follows suit: we check the play record ourselves first.
//   - DDS keeps its threads, scheduler and memory in globals, so one call runs at a time
//     (one mutex here for all solvers), and its resources must be set with SetResources (or
//     SetMaxThreads) before the first solve, and again after FreeMemory (which frees the
//     transposition tables without making new ones; a solve after it crashes): the shared library
//     of Debian does that when it is loaded, a static build does not (a solve without it stops the
//     program with "Memory::GetPtr: 0 vs. 0").
//   - When SolveBoard rejects a deal it writes the deal to dump.txt in the current folder; the
//     checks here (check_query) reject every such deal before DDS sees it.
//   - Per call: CalcAllTables takes at most MAXNOOFTABLES deals with all five strains (it
//     checks strains * deals <= MAXNOOFTABLES * DDS_STRAINS); SolveAllBoards and
//     AnalyseAllPlaysBin at most MAXNOOFBOARDS boards.
//   - SetResources(maxMemoryMB, maxThreads) limits the transposition tables to 1.3 times
//     maxMemoryMB (and to 70% of the machine's memory); a thread takes 30 MB at the least and
//     160 MB at the most, and with too little memory for maxThreads threads DDS runs fewer.
#include <dds/dll.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/platform.h"
#include "counting/double_dummy.h"

namespace {

constexpr char kSeatLetter[] = "NESW";
constexpr char kSuitLetter[] = "SHDC";
constexpr char kRankLetter[] = "??23456789TJQKA";
constexpr std::uint16_t kAllRanks = 0x7ffc;  // bits 2..14

// DDS's limits per call.
constexpr std::size_t kTablesPerCall = MAXNOOFTABLES;
constexpr std::size_t kBoardsPerCall = MAXNOOFBOARDS;

// The library's functions the solver calls. Linked into the Windows program (a static build);
// on Linux loaded from Debian's shared library at the first solve, since loading it sets DDS up
// for a thread per core (some 100 MB and 0.08 s), which a run that solves nothing need not pay.
struct DdsCalls {
  decltype(&::SetResources) set_resources;
  decltype(&::GetDDSInfo) get_dds_info;
  decltype(&::FreeMemory) free_memory;
  decltype(&::ErrorMessage) error_message;
  decltype(&::CalcAllTables) calc_all_tables;
  decltype(&::DealerPar) dealer_par;
  decltype(&::SolveAllBoards) solve_all_boards;
  decltype(&::AnalyseAllPlaysBin) analyse_all_plays_bin;
  decltype(&::SolveBoard) solve_board;
  decltype(&::AnalysePlayBin) analyse_play_bin;
};

#ifdef KAARTLENS_DDS_LIBRARY
// The Debian package that holds the shared library.
constexpr const char* kDdsPackage = "libdds0";

template <class Function>
void load(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library_function(library, name));
  if (!function)
    throw SolverNotLoaded(KAARTLENS_DDS_LIBRARY, std::string(name) + " ontbreekt", kDdsPackage);
}

// The loaded library. Its destructor (FreeMemory) runs after its own objects have gone at the
// exit of a program that loaded it with dlopen, on the memory they held; the exit skips it
// (the solver gives its memory back after every solve anyway).
struct LoadedDds {
  void* library = nullptr;
  DdsCalls calls{};
  LoadedDds() {
    std::string reason;
    library = load_system_library(KAARTLENS_DDS_LIBRARY, reason);
    skip_library_clean_up_at_exit();
    if (!library) throw SolverNotLoaded(KAARTLENS_DDS_LIBRARY, reason, kDdsPackage);
    load(library, "SetResources", calls.set_resources);
    load(library, "GetDDSInfo", calls.get_dds_info);
    load(library, "FreeMemory", calls.free_memory);
    load(library, "ErrorMessage", calls.error_message);
    load(library, "CalcAllTables", calls.calc_all_tables);
    load(library, "DealerPar", calls.dealer_par);
    load(library, "SolveAllBoards", calls.solve_all_boards);
    load(library, "AnalyseAllPlaysBin", calls.analyse_all_plays_bin);
    load(library, "SolveBoard", calls.solve_board);
    load(library, "AnalysePlayBin", calls.analyse_play_bin);
  }
  LoadedDds(const LoadedDds&) = delete;
  LoadedDds& operator=(const LoadedDds&) = delete;
};

// The library's functions, loaded at the first call.
const DdsCalls& dds() {
  static const LoadedDds loaded;
  return loaded.calls;
}
#else
// The library's functions, linked in.
const DdsCalls& dds() {
  static constexpr DdsCalls calls{&::SetResources,   &::GetDDSInfo,         &::FreeMemory,
                                  &::ErrorMessage,   &::CalcAllTables,      &::DealerPar,
                                  &::SolveAllBoards, &::AnalyseAllPlaysBin, &::SolveBoard,
                                  &::AnalysePlayBin};
  return calls;
}
#endif

// DDS is one per process: every call into it holds this lock.
std::mutex& dds_lock() {
  static std::mutex lock;
  return lock;
}
// The resources last given to SetResources (under dds_lock); -1 before the first time.
int applied_threads = -1;
int applied_memory_mb = -1;

std::string dds_text(int code) {
  char line[80] = {};
  dds().error_message(code, line);
  return line;
}

[[noreturn]] void throw_dds(const std::string& call, int code, const std::string& where) {
  throw std::runtime_error("DDS " + call + ": " + dds_text(code) + " (" + where + ")");
}

std::string card_name(DdCard card) {
  std::string s;
  s += card.suit < 4 ? kSuitLetter[card.suit] : '?';
  s += card.rank >= 2 && card.rank <= 14 ? kRankLetter[card.rank] : '?';
  return s;
}

std::string query_name(std::size_t i) {
  return "query " + std::to_string(i);
}

// A deal as DDS's PBN text: "N:" and the four hands from North, clockwise, each as its spades,
// hearts, diamonds and clubs between dots, high to low.
void write_pbn(const DdDeal& deal, char (&out)[80]) {
  std::string pbn = "N:";
  for (int seat = 0; seat < 4; ++seat) {
    if (seat > 0) pbn += ' ';
    for (int suit = 0; suit < 4; ++suit) {
      if (suit > 0) pbn += '.';
      for (int rank = 14; rank >= 2; --rank) {
        if (deal.holdings[seat][suit] & (1u << rank)) pbn += kRankLetter[rank];
      }
    }
  }
  std::copy(pbn.begin(), pbn.end(), out);  // 2 + 52 + 12 + 3 characters
  out[pbn.size()] = '\0';
}

int leader_of(const DdContract& contract) {
  return (contract.declarer + 1) % 4;
}

// The checks of a query's deal that DDS does not make, or that we want to name the query for.
void check_deal(const DdDeal& deal, std::size_t i) {
  if (deal.dealer < 0 || deal.dealer > 3 || deal.vulnerable < 0 || deal.vulnerable > 3) {
    throw std::invalid_argument("double-dummy " + query_name(i) + ": dealer " +
                                std::to_string(deal.dealer) + " or vulnerability " +
                                std::to_string(deal.vulnerable) + " out of range");
  }
  // DDS solves any position with equally many cards in each hand; we ask for whole deals. A
  // card held twice must not reach CalcAllTables: when the first of its four solves of a
  // strain fails, it goes on with the other three without checking, which can crash.
  for (int suit = 0; suit < 4; ++suit) {
    std::uint16_t seen = 0;
    for (int seat = 0; seat < 4; ++seat) {
      const std::uint16_t twice = seen & deal.holdings[seat][suit];
      if (twice) {
        const DdCard card{static_cast<std::uint8_t>(suit),
                          static_cast<std::uint8_t>(std::countr_zero(twice))};
        throw_dds("deal", RETURN_DUPLICATE_CARDS,
                  query_name(i) + ": " + card_name(card) + " held twice, by " + kSeatLetter[seat] +
                      " too");
      }
      seen |= deal.holdings[seat][suit];
    }
  }
  for (int seat = 0; seat < 4; ++seat) {
    int cards = 0;
    for (int suit = 0; suit < 4; ++suit) {
      if (deal.holdings[seat][suit] & ~kAllRanks) {
        throw_dds("deal", RETURN_SUIT_OR_RANK,
                  query_name(i) + ": " + kSeatLetter[seat] + " holds a rank outside 2..14");
      }
      cards += std::popcount(static_cast<unsigned>(deal.holdings[seat][suit]));
    }
    if (cards != 13) {
      throw_dds("deal", RETURN_CARD_COUNT,
                query_name(i) + ": " + kSeatLetter[seat] + " holds " + std::to_string(cards) +
                    " cards, not 13");
    }
  }
}

// The play record of a query with a contract: every card held by the seat whose turn it is,
// following suit when it can; the trick's winner leads to the next one.
void check_play(const DdQuery& query, const DdContract& contract, std::size_t i) {
  if (query.play.size() > 52) {
    throw_dds("AnalysePlay", RETURN_PLAY_FAULT, query_name(i) + ": more than 52 cards played");
  }
  auto hands = query.deal.holdings;
  const int trump = static_cast<int>(contract.strain);
  int leader = leader_of(contract);
  int winner = leader;
  DdCard best{};
  for (std::size_t k = 0; k < query.play.size(); ++k) {
    const DdCard card = query.play[k];
    const int place = static_cast<int>(k % 4);
    const int seat = (leader + place) % 4;
    const std::string where = query_name(i) + ", card " + std::to_string(k + 1) + " (" +
                              kSeatLetter[seat] + " " + card_name(card) + ")";
    if (card.suit > 3 || card.rank < 2 || card.rank > 14 ||
        !(hands[seat][card.suit] & (1u << card.rank))) {
      throw_dds("AnalysePlay", RETURN_PLAY_FAULT, where + ": not in that hand");
    }
    if (place > 0 && card.suit != query.play[k - place].suit &&
        hands[seat][query.play[k - place].suit] != 0) {
      throw_dds("AnalysePlay", RETURN_PLAY_FAULT, where + ": does not follow suit");
    }
    hands[seat][card.suit] &= static_cast<std::uint16_t>(~(1u << card.rank));
    if (place == 0 || (card.suit == best.suit && card.rank > best.rank) ||
        (card.suit == trump && best.suit != trump)) {
      best = card;
      winner = seat;
    }
    if (place == 3) leader = winner;
  }
}

// The checks that DDS does not make, or that we want to name the query for.
void check_query(const DdQuery& query, std::size_t i) {
  check_deal(query.deal, i);
  if (!query.contract) {
    if (!query.play.empty()) {
      throw std::invalid_argument("double-dummy " + query_name(i) +
                                  ": a play record without a contract");
    }
    return;
  }
  const DdContract& contract = *query.contract;
  if (contract.level < 1 || contract.level > 7 ||
      static_cast<int>(contract.strain) > static_cast<int>(DdStrain::notrump) ||
      contract.declarer < 0 || contract.declarer > 3) {
    throw std::invalid_argument("double-dummy " + query_name(i) + ": contract out of range");
  }
  check_play(query, contract, i);
}

// Runs `call` over `items` in parts of at most `per_call`. When DDS fails a part of several
// items, each item of it is tried alone, so that the error names the query it belongs to.
template <class Call>
void in_parts(const std::string& name, const std::vector<std::size_t>& items, std::size_t per_call,
              Call call) {
  for (std::size_t start = 0; start < items.size(); start += per_call) {
    const std::size_t n = std::min(per_call, items.size() - start);
    const std::span<const std::size_t> part(items.data() + start, n);
    const int code = call(part);
    if (code == RETURN_NO_FAULT) continue;
    if (n > 1) {
      for (const std::size_t& item : part) {
        const int own = call(std::span<const std::size_t>(&item, 1));
        if (own != RETURN_NO_FAULT) throw_dds(name, own, query_name(item));
      }
    }
    throw_dds(
        name, code,
        n == 1 ? query_name(part[0])
               : "queries " + std::to_string(part.front()) + " to " + std::to_string(part.back()));
  }
}

// The double-dummy table of every query, several deals per CalcAllTables call.
void solve_tables(std::span<const DdQuery> queries, std::span<DdResult> out) {
  std::vector<std::size_t> all(queries.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  auto deals = std::make_unique<ddTableDeals>();
  auto results = std::make_unique<ddTablesRes>();
  auto par = std::make_unique<allParResults>();
  in_parts("CalcAllTables", all, kTablesPerCall, [&](std::span<const std::size_t> part) {
    deals->noOfTables = static_cast<int>(part.size());
    for (std::size_t k = 0; k < part.size(); ++k) {
      for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) {
          deals->deals[k].cards[seat][suit] = queries[part[k]].deal.holdings[seat][suit];
        }
      }
    }
    int all_strains[DDS_STRAINS] = {0, 0, 0, 0, 0};  // 0: solve this strain
    // mode -1: no par here; DealerPar below takes the dealer into account as well.
    const int code = dds().calc_all_tables(deals.get(), -1, all_strains, results.get(), par.get());
    if (code != RETURN_NO_FAULT) return code;
    for (std::size_t k = 0; k < part.size(); ++k) {
      for (int strain = 0; strain < 5; ++strain) {
        for (int seat = 0; seat < 4; ++seat) {
          out[part[k]].tricks[strain][seat] =
              static_cast<std::uint8_t>(results->results[k].resTable[strain][seat]);
        }
      }
    }
    return code;
  });
}

// DealerPar's text of a par contract, e.g. "4S-NS", "3N-W+1", "5H*-EW-2" or "5S-N-2" (a
// sacrifice by one player, doubled though without the "*"), in our form: one entry per
// declarer, "4SN", "4SS", "3NW+1", "5HXE-2", "5HXW-2", "5SXN-2".
void add_par_contracts(const std::string& text, std::vector<std::string>& out) {
  const auto bad = [&] {
    return std::runtime_error("DDS DealerPar: par contract '" + text + "' not understood");
  };
  if (text.size() < 4 || text[0] < '1' || text[0] > '7' ||
      std::string("SHDCN").find(text[1]) == std::string::npos) {
    throw bad();
  }
  std::size_t at = 2;
  bool doubled = false;
  if (text[at] == '*') {
    doubled = true;
    ++at;
  }
  if (at >= text.size() || text[at] != '-') throw bad();
  ++at;
  std::string seats;
  while (at < text.size() && std::string(kSeatLetter).find(text[at]) != std::string::npos) {
    seats += text[at++];
  }
  std::string result = text.substr(at);  // "", "+1" or "-2"
  if (seats.empty() || seats.size() > 2 ||
      !(result.empty() ||
        (result.size() == 2 && (result[0] == '+' || result[0] == '-') && result[1] >= '1' &&
         result[1] <= '9') ||
        (result.size() == 3 && result[0] == '-' && result[1] == '1' && result[2] >= '0' &&
         result[2] <= '3'))) {
    throw bad();
  }
  if (!result.empty() && result[0] == '-') doubled = true;  // a sacrifice is doubled
  for (char seat : seats) {
    std::string contract = text.substr(0, 2);
    if (doubled) contract += 'X';
    contract += seat;
    contract += result;
    out.push_back(contract);
  }
}

// The par of query i, whose table is in `out`.
void solve_par_of(const DdQuery& query, DdResult& out, std::size_t i) {
  ddTableResults table{};
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat) table.resTable[strain][seat] = out.tricks[strain][seat];
  }
  parResultsDealer par{};
  const int code = dds().dealer_par(&table, &par, query.deal.dealer, query.deal.vulnerable);
  if (code != RETURN_NO_FAULT) throw_dds("DealerPar", code, query_name(i));
  out.par_score_ns = 0;
  out.par_contracts.clear();
  if (par.number == 1 && std::string(par.contracts[0]) == "pass") return;
  out.par_score_ns = par.score;
  for (int k = 0; k < par.number && k < 10; ++k) {
    par.contracts[k][9] = '\0';
    add_par_contracts(par.contracts[k], out.par_contracts);
  }
}

void solve_par(std::span<const DdQuery> queries, std::span<DdResult> out) {
  for (std::size_t i = 0; i < queries.size(); ++i) solve_par_of(queries[i], out[i], i);
}

// The leads of a futureTricks of every card at the opening lead: each card with the lower
// cards equal to it, in suit order, high to low; declarer's tricks are 13 less the defence's.
void leads_of(const futureTricks& f, std::vector<DdLead>& leads, std::size_t i, const char* call) {
  leads.clear();
  for (int c = 0; c < f.cards && c < 13; ++c) {
    const int declarer_tricks = 13 - f.score[c];
    const auto suit = static_cast<std::uint8_t>(f.suit[c]);
    leads.push_back({{suit, static_cast<std::uint8_t>(f.rank[c])}, declarer_tricks});
    for (int rank = 2; rank <= 14; ++rank) {
      if (f.equals[c] & (1 << rank))
        leads.push_back({{suit, static_cast<std::uint8_t>(rank)}, declarer_tricks});
    }
  }
  std::sort(leads.begin(), leads.end(), [](const DdLead& a, const DdLead& b) {
    return a.card.suit != b.card.suit ? a.card.suit < b.card.suit : a.card.rank > b.card.rank;
  });
  if (leads.size() != 13) {
    throw std::runtime_error(std::string("DDS ") + call + ": " + std::to_string(leads.size()) +
                             " opening leads instead of 13 (" + query_name(i) + ")");
  }
}

// The trick counts of an analysed play: declarer's, before the first card and after each;
// the cards of the last trick are forced, so the result after the 48th card stays.
void play_tricks_of(const solvedPlay& s, std::size_t cards, std::vector<int>& tricks, std::size_t i,
                    const char* call) {
  const std::size_t expected = std::min<std::size_t>(cards, 48) + 1;
  if (s.number != static_cast<int>(expected)) {
    throw std::runtime_error(std::string("DDS ") + call + ": " + std::to_string(s.number) +
                             " values for " + std::to_string(cards) + " cards (" + query_name(i) +
                             ")");
  }
  tricks.assign(s.tricks, s.tricks + s.number);
  tricks.resize(cards + 1, tricks.back());
}

// Declarer's tricks after every possible opening lead, several boards per SolveAllBoards call.
void solve_leads(std::span<const DdQuery> queries, std::span<DdResult> out,
                 const std::vector<std::size_t>& with_contract) {
  auto boards = std::make_unique<boardsPBN>();
  auto solved = std::make_unique<solvedBoards>();
  in_parts("SolveAllBoards", with_contract, kBoardsPerCall, [&](std::span<const std::size_t> part) {
    boards->noOfBoards = static_cast<int>(part.size());
    for (std::size_t k = 0; k < part.size(); ++k) {
      const DdQuery& query = queries[part[k]];
      dealPBN& deal = boards->deals[k];
      deal = dealPBN{};
      deal.trump = static_cast<int>(query.contract->strain);
      deal.first = leader_of(*query.contract);
      write_pbn(query.deal, deal.remainCards);
      boards->target[k] = -1;    // the most tricks the side to play can get,
      boards->solutions[k] = 3;  // for every card it may play,
      boards->mode[k] = 1;       // searching even when there is only one.
    }
    const int code = dds().solve_all_boards(boards.get(), solved.get());
    if (code != RETURN_NO_FAULT) return code;
    for (std::size_t k = 0; k < part.size(); ++k) {
      leads_of(solved->solvedBoard[k], out[part[k]].leads, part[k], "SolveAllBoards");
    }
    return code;
  });
}

// Declarer's tricks along the play record, several boards per AnalyseAllPlaysBin call.
void solve_plays(std::span<const DdQuery> queries, std::span<DdResult> out,
                 const std::vector<std::size_t>& with_play) {
  auto boards_in = std::make_unique<::boards>();
  auto traces = std::make_unique<playTracesBin>();
  auto solved = std::make_unique<solvedPlays>();
  in_parts("AnalyseAllPlaysBin", with_play, kBoardsPerCall, [&](std::span<const std::size_t> part) {
    boards_in->noOfBoards = static_cast<int>(part.size());
    traces->noOfBoards = static_cast<int>(part.size());
    for (std::size_t k = 0; k < part.size(); ++k) {
      const DdQuery& query = queries[part[k]];
      deal& d = boards_in->deals[k];
      d = deal{};
      d.trump = static_cast<int>(query.contract->strain);
      d.first = leader_of(*query.contract);
      for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit)
          d.remainCards[seat][suit] = query.deal.holdings[seat][suit];
      }
      boards_in->target[k] = -1;
      boards_in->solutions[k] = 1;
      boards_in->mode[k] = 1;
      playTraceBin& trace = traces->plays[k];
      trace.number = static_cast<int>(query.play.size());
      for (std::size_t c = 0; c < query.play.size(); ++c) {
        trace.suit[c] = query.play[c].suit;
        trace.rank[c] = query.play[c].rank;
      }
    }
    const int code = dds().analyse_all_plays_bin(boards_in.get(), traces.get(), solved.get(), 1);
    if (code != RETURN_NO_FAULT) return code;
    for (std::size_t k = 0; k < part.size(); ++k) {
      play_tricks_of(solved->solved[k], queries[part[k]].play.size(), out[part[k]].play_tricks,
                     part[k], "AnalyseAllPlaysBin");
    }
    return code;
  });
}

// Every answer of query i on DDS's thread `thread`. The strains go one after the other, the
// contract's last, each with the four leaders: DDS keeps a thread's transposition table while
// the deal and the trump stay, so the leads and the play, in the contract's strain, start from
// what the table's search of that strain found.
void solve_one(const DdQuery& query, DdResult& out, std::size_t i, int thread) {
  deal d{};
  for (int seat = 0; seat < 4; ++seat)
    for (int suit = 0; suit < 4; ++suit)
      d.remainCards[seat][suit] = query.deal.holdings[seat][suit];
  const int last = query.contract ? static_cast<int>(query.contract->strain) : 4;
  futureTricks f{};
  for (int k = 1; k <= 5; ++k) {
    const int strain = (last + k) % 5;
    d.trump = strain;
    for (int leader = 0; leader < 4; ++leader) {
      d.first = leader;
      const int code = dds().solve_board(d, -1, 1, 1, &f, thread);
      if (code != RETURN_NO_FAULT) throw_dds("SolveBoard", code, query_name(i));
      // The leader's side takes score[0] tricks; declarer sits at the leader's right.
      out.tricks[strain][(leader + 3) % 4] = static_cast<std::uint8_t>(13 - f.score[0]);
    }
  }
  if (!query.contract) return;
  d.trump = last;
  d.first = leader_of(*query.contract);
  // The most tricks the defence can get, for every card the leader may play, searching even
  // when there is only one.
  int code = dds().solve_board(d, -1, 3, 1, &f, thread);
  if (code != RETURN_NO_FAULT) throw_dds("SolveBoard", code, query_name(i));
  leads_of(f, out.leads, i, "SolveBoard");
  if (query.play.empty()) return;
  playTraceBin trace{};
  trace.number = static_cast<int>(query.play.size());
  for (std::size_t c = 0; c < query.play.size(); ++c) {
    trace.suit[c] = query.play[c].suit;
    trace.rank[c] = query.play[c].rank;
  }
  solvedPlay solved{};
  code = dds().analyse_play_bin(d, trace, &solved, thread);
  if (code != RETURN_NO_FAULT) throw_dds("AnalysePlay", code, query_name(i));
  play_tricks_of(solved, query.play.size(), out.play_tricks, i, "AnalysePlayBin");
}

// What both solvers share: the checks of the queries, DDS's resources for a solve, and their
// return at its end.
class DdsSolverBase : public DoubleDummySolver {
 public:
  DdsSolverBase(int threads, int max_memory_mb) : threads_(threads), memory_mb_(max_memory_mb) {}

 protected:
  static void check_sizes(std::span<const DdQuery> queries, std::span<DdResult> out) {
    if (out.size() != queries.size()) {
      throw std::invalid_argument("DoubleDummySolver::solve: " + std::to_string(queries.size()) +
                                  " queries but room for " + std::to_string(out.size()) +
                                  " results");
    }
  }

  // Gives DDS this solver's resources when others were set last (under dds_lock), and
  // returns the number of threads DDS has set up.
  int configure() {
    const int threads = threads_ > 0 ? threads_ : static_cast<int>(usable_cores());
    if (applied_threads != threads || applied_memory_mb != memory_mb_) {
      // DDS allows its tables 1.3 times what it is given.
      dds().set_resources(memory_mb_ * 10 / 13, threads);
      applied_threads = threads;
      applied_memory_mb = memory_mb_;
    }
    DDSInfo info{};
    dds().get_dds_info(&info);
    if (info.noOfThreads < 1) {
      applied_threads = -1;
      throw std::runtime_error("DDS: not enough free memory for one thread");
    }
    return info.noOfThreads;
  }

  // The transposition tables go back after every solve, also after an error, so that the
  // program holds no solver memory between solves. FreeMemory leaves DDS without tables, so
  // the next solve sets the resources again (10 to 20 ms).
  struct Release {
    ~Release() {
      dds().free_memory();
      applied_threads = -1;
      applied_memory_mb = -1;
    }
  };

 private:
  int threads_;
  int memory_mb_;
};

// DDS's own batch calls, one kind of question for every board at a time.
class DdsBatchSolver final : public DdsSolverBase {
 public:
  using DdsSolverBase::DdsSolverBase;

  void solve(std::span<const DdQuery> queries, std::span<DdResult> out) override {
    check_sizes(queries, out);
    std::vector<std::size_t> with_contract;
    std::vector<std::size_t> with_play;
    for (std::size_t i = 0; i < queries.size(); ++i) {
      check_query(queries[i], i);
      if (queries[i].contract) with_contract.push_back(i);
      if (queries[i].contract && !queries[i].play.empty()) with_play.push_back(i);
    }
    for (DdResult& result : out) result = DdResult{};

    const std::lock_guard<std::mutex> lock(dds_lock());
    configure();
    const Release release;
    solve_tables(queries, out);
    solve_par(queries, out);
    solve_leads(queries, out, with_contract);
    solve_plays(queries, out, with_play);
  }
};

// Every board on one of DDS's threads, from our own threads, one per DDS thread: each takes
// the next board as soon as it is done with one, so no thread waits for the slowest board of
// a call.
class DdsBoardSolver final : public DdsSolverBase {
 public:
  using DdsSolverBase::DdsSolverBase;

  void solve(std::span<const DdQuery> queries, std::span<DdResult> out) override {
    check_sizes(queries, out);
    for (std::size_t i = 0; i < queries.size(); ++i) check_query(queries[i], i);
    std::size_t first_failed = queries.size();
    std::string failure;
    run(queries, out, [&](std::size_t i, const std::string* error) {
      if (error && i < first_failed) {
        first_failed = i;
        failure = *error;
      }
    });
    if (first_failed < queries.size()) throw std::runtime_error(failure);
  }

  void solve_each(std::span<const DdQuery> queries, std::span<DdResult> out,
                  const std::function<void(std::size_t, bool)>& done) override {
    check_sizes(queries, out);
    run(queries, out, [&](std::size_t i, const std::string* error) { done(i, error == nullptr); });
  }

 private:
  // Solves every query, calling finished(i, error) under one lock when query i is answered
  // (error null) or refused (its text). A query that fails its checks is refused unsolved.
  void run(std::span<const DdQuery> queries, std::span<DdResult> out,
           const std::function<void(std::size_t, const std::string*)>& finished) {
    for (DdResult& result : out) result = DdResult{};
    if (queries.empty()) return;
    const std::lock_guard<std::mutex> lock(dds_lock());
    const int dds_threads = configure();
    const Release release;
    std::atomic<std::size_t> next{0};
    std::mutex finishing;
    std::exception_ptr broken;  // an exception of `finished` itself, which ends the solve
    const auto work = [&](int thread) {
      for (std::size_t i; (i = next.fetch_add(1)) < queries.size();) {
        std::string error;
        try {
          check_query(queries[i], i);
          solve_one(queries[i], out[i], i, thread);
        } catch (const std::exception& e) {
          error = e.what();
        }
        const std::lock_guard<std::mutex> hold(finishing);
        if (broken) return;
        // DealerPar is quick; under the lock it need not be safe on several threads.
        try {
          if (error.empty()) solve_par_of(queries[i], out[i], i);
        } catch (const std::exception& e) {
          error = e.what();
        }
        if (!error.empty()) out[i] = DdResult{};
        try {
          finished(i, error.empty() ? nullptr : &error);
        } catch (...) {
          broken = std::current_exception();
          next = queries.size();
          return;
        }
      }
    };
    const int count = static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(dds_threads), queries.size()));
    // The threads end before the solve does, also when one of them cannot be started.
    struct Threads {
      std::vector<std::thread> running;
      ~Threads() {
        for (std::thread& thread : running) thread.join();
      }
    } threads;
    for (int t = 1; t < count; ++t) threads.running.emplace_back(work, t);
    work(0);
    for (std::thread& thread : threads.running) thread.join();
    threads.running.clear();
    if (broken) std::rethrow_exception(broken);
  }
};

}  // namespace

std::unique_ptr<DoubleDummySolver> make_dds_solver(int threads, int max_memory_mb) {
  if (threads < 0) throw std::invalid_argument("make_dds_solver: threads below 0");
  if (max_memory_mb < 32) throw std::invalid_argument("make_dds_solver: below 32 MB");
  return std::make_unique<DdsBoardSolver>(threads, max_memory_mb);
}

std::unique_ptr<DoubleDummySolver> make_dds_batch_solver(int threads, int max_memory_mb) {
  if (threads < 0) throw std::invalid_argument("make_dds_batch_solver: threads below 0");
  if (max_memory_mb < 32) throw std::invalid_argument("make_dds_batch_solver: below 32 MB");
  return std::make_unique<DdsBatchSolver>(threads, max_memory_mb);
}
