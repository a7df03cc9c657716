#include "counting/analysis.h"

#include <optional>
#include <string>

#include "base/fatal.h"
#include "counting/facts.h"
#include "counting/stops.h"
#include "page/board.h"

namespace {

int card_points(char rank) {
  switch (rank) {
    case 'A':
      return 4;
    case 'K':
      return 3;
    case 'Q':
      return 2;
    case 'J':
      return 1;
    default:
      return 0;
  }
}

// The vulnerability word seen from our side; none for a word that is none of the four.
std::optional<Vulnerability> our_vulnerability(const std::string& word, Seat owner) {
  const bool we_are_ns = north_south(owner);
  if (word == "Niemand") return Vulnerability::nobody;
  if (word == "Allen") return Vulnerability::all;
  if (word == "NZ") return we_are_ns ? Vulnerability::we : Vulnerability::they;
  if (word == "OW") return we_are_ns ? Vulnerability::they : Vulnerability::we;
  return std::nullopt;
}

void clear_flags(Facts& f) {
  f.play = f.defense = f.lead_1 = f.lead_2 = false;
  f.doubled = f.redoubled = false;
  f.part_score = f.game = f.small_slam = f.grand_slam = f.missed_slam = false;
  f.muiderberg = false;
}

void declarer_role(const Board& board, Facts& f) {
  if (board.declarer == board.owner || board.declarer == board.partner) {
    f.play = true;
  } else if (board.declarer == board.rho) {
    f.defense = true;
    f.lead_1 = true;
  } else if (board.declarer == board.lho) {
    f.defense = true;
    f.lead_2 = true;
  } else {
    fatal(CountingStop::analysis_declarer_without_role, board.location(board.result_line));
  }
}

void kind_contract(const Board& board, Facts& f) {
  const int bid = board.tricks_bid;
  const char s = f.strain;
  if (s == 'N' && bid >= 9 && bid <= 11) {
    f.game = true;
  } else if ((s == 'S' || s == 'H') && (bid == 10 || bid == 11)) {
    f.game = true;
  } else if ((s == 'C' || s == 'D') && bid == 11) {
    f.game = true;
  } else if (bid <= 11) {
    f.part_score = true;
  } else if (bid == 12) {
    f.small_slam = true;
  } else if (bid == 13) {
    f.grand_slam = true;
  } else {
    fatal(CountingStop::analysis_too_many_tricks, board.location(board.result_line));
  }
}

// A weak two in a major with exactly five cards in it, a four-card minor, and at most
// 11 points.
bool is_muiderberg(const Facts& f) {
  const std::string heading = f.opening.substr(0, 2);
  const Seat o = f.opener;
  const bool five_in_high =
      (heading == "2H" && f.hearts[o] == 5) || (heading == "2S" && f.spades[o] == 5);
  const bool low_four_card = f.clubs[o] >= 4 || f.diamonds[o] >= 4;
  return five_in_high && low_four_card && f.hcp[o] <= 11;
}

// The suit lengths and the high-card points of every hand.
void hand_facts(const Board& board, Facts& f) {
  for (Seat seat : kSeats) {
    const auto& hand = board.hand[seat];
    f.spades[seat] = static_cast<int>(hand[0].size());
    f.hearts[seat] = static_cast<int>(hand[1].size());
    f.diamonds[seat] = static_cast<int>(hand[2].size());
    f.clubs[seat] = static_cast<int>(hand[3].size());
    // Summed as whole numbers, which single precision holds exactly: the same value as a
    // float sum.
    int points = 0;
    for (const std::string& suit : hand)
      for (char rank : suit) points += card_points(rank);
    f.hcp[seat] = static_cast<float>(points);
  }
}

// The opening: the first call that is not a pass, its place and its bidder. Past the last call
// the auction reads as the empty entry, so a passed-out or empty auction stops there.
void opening_facts(const Board& board, Facts& f) {
  int position = 0;
  while (board.call(position) == "pas") ++position;
  f.opening = board.call(position);
  f.opening_nr = position;
  f.opener = after(board.dealer, position);
}

// A played board's declaring side, doubling, kind of contract, missed slam and Muiderberg.
void contract_facts(const Board& board, Facts& f) {
  declarer_role(board, f);
  const std::string& contract = board.contract;
  if (contract.find("xx") != std::string::npos || contract.find("XX") != std::string::npos) {
    f.redoubled = true;
  } else if (contract.find_first_of("xX") != std::string::npos) {
    f.doubled = true;
  }
  kind_contract(board, f);
  f.missed_slam = !f.small_slam && !f.grand_slam && board.tricks_made >= 12;
  f.muiderberg = is_muiderberg(f);
}

}  // namespace

void analyse_board(Board& board, Facts& f) {
  hand_facts(board, f);
  opening_facts(board, f);

  // An unknown word keeps the previous board's code.
  if (auto we = our_vulnerability(board.vulnerable, board.owner)) f.vulnerability = we;

  // The strain follows the level digit; a contract too short to hold one has no strain.
  f.strain = board.contract.size() >= 2 ? board.contract[1] : 0;

  clear_flags(f);
  if (board.outcome != Outcome::played) {
    f.opener = Seat::N;
    f.opening.clear();
    board.declarer.reset();
    board.contract.clear();
    board.result.clear();
    board.tricks_bid = 0;
    return;
  }
  contract_facts(board, f);
}
