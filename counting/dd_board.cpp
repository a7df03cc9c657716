#include "counting/dd_board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "page/board.h"
#include "page/tricks.h"

namespace {

constexpr std::string_view kRanks = "AKQJT98765432";  // the board record's rank order

// The solver's rank (2..14) of the board record's rank index (0 the ace .. 12 the two).
int dd_rank(int rank_index) {
  return 14 - rank_index;
}

// The vulnerability word as the solver numbers it: 0 nobody, 1 both, 2 NS only, 3 EW only.
std::optional<int> dd_vulnerable(const std::string& word) {
  if (word == "Niemand") return 0;
  if (word == "Allen") return 1;
  if (word == "NZ") return 2;
  if (word == "OW") return 3;
  return std::nullopt;
}

// The deal of the four hands; none unless every hand holds 13 cards, each card once.
std::optional<DdDeal> dd_deal(const Board& board) {
  DdDeal deal;
  int cards = 0;
  std::array<std::uint16_t, 4> taken{};
  for (std::size_t seat = 0; seat < 4; ++seat) {
    int in_hand = 0;
    for (std::size_t suit = 0; suit < 4; ++suit) {
      for (char c : board.hand[seat][suit]) {
        const std::size_t rank = kRanks.find(c);
        if (rank == std::string_view::npos) return std::nullopt;
        const auto bit = static_cast<std::uint16_t>(1u << dd_rank(static_cast<int>(rank)));
        // One mask per suit over all four hands: a second ace of spades finds bit 14 of taken[0]
        // already set, whichever hand held the first.
        if (taken[suit] & bit) return std::nullopt;
        taken[suit] |= bit;
        deal.holdings[seat][suit] |= bit;
        ++in_hand;
      }
    }
    if (in_hand != 13) return std::nullopt;
    cards += in_hand;
  }
  if (cards != 52) return std::nullopt;
  // The vulnerability is not set here: dd_query fills it in once the word has been read.
  deal.dealer = number(board.dealer);
  return deal;
}

// The contract played: level, strain and declarer; none without one.
std::optional<DdContract> dd_contract(const Board& board) {
  if (board.outcome != Outcome::played || !board.declarer || board.contract.size() < 2)
    return std::nullopt;
  const int level = board.contract[0] - '0';
  // The position in this string becomes the DdStrain value, so its order must match the enum: "4D"
  // gives 2, diamonds.
  const std::size_t strain = std::string_view("SHDCN").find(board.contract[1]);
  if (level < 1 || level > 7 || strain == std::string_view::npos) return std::nullopt;
  return DdContract{level, static_cast<DdStrain>(strain), number(*board.declarer)};
}

// The cards of the play record; 0 when its tricks cannot be put in playing order.
std::size_t cards_recorded(const Board& board) {
  const auto tricks = tricks_in_play_order(board);
  std::size_t cards = 0;
  if (tricks)
    for (const Trick& trick : *tricks) cards += trick.cards.size();
  return cards;
}

// The play in playing order up to its first card that is no legal play of the deal (a card the
// hand does not hold, a revoke); empty when the tricks cannot be put in playing order.
std::vector<DdCard> dd_play(const Board& board, const DdDeal& deal) {
  const auto tricks = tricks_in_play_order(board);
  if (!tricks) return {};
  auto hands = deal.holdings;
  std::vector<DdCard> play;
  for (const Trick& trick : *tricks) {
    const int led = trick.cards.front().suit;
    for (const PlayedCard& card : trick.cards) {
      auto& hand = hands[static_cast<std::size_t>(number(card.seat))];
      const auto bit = static_cast<std::uint16_t>(1u << dd_rank(card.rank));
      const bool follows = card.suit == led || hand[static_cast<std::size_t>(led)] == 0;
      if (!(hand[static_cast<std::size_t>(card.suit)] & bit) || !follows) return play;
      hand[static_cast<std::size_t>(card.suit)] &= static_cast<std::uint16_t>(~bit);
      play.push_back(DdCard{static_cast<std::uint8_t>(card.suit),
                            static_cast<std::uint8_t>(dd_rank(card.rank))});
    }
  }
  return play;
}

// The seat that holds `card` in `deal`.
int holder_of(const DdDeal& deal, const DdCard& card) {
  // dd_deal lets each card into one hand only, so the first holder found is the only one.
  for (int seat = 0; seat < 4; ++seat)
    if (deal.holdings[static_cast<std::size_t>(seat)][card.suit] & (1u << card.rank)) return seat;
  return 0;
}

bool same_side(int a, int b) {
  return a % 2 == b % 2;
}

// 0 undoubled, 1 doubled, 2 redoubled, from the contract's "x" or "X" marks.
int doubling_of(const std::string& contract) {
  return static_cast<int>(
      std::count_if(contract.begin(), contract.end(), [](char c) { return c == 'x' || c == 'X'; }));
}

bool side_vulnerable(int vulnerable, int seat) {
  return vulnerable == 1 || (vulnerable == 2 && seat % 2 == 0) ||
         (vulnerable == 3 && seat % 2 == 1);
}

// Whether `par` ("4SN", "5HXE-2") names the contract played.
bool names_contract(const std::string& par, const DdContract& contract, int doubling) {
  if (par.size() < 3 || par[0] - '0' != contract.level) return false;
  if (par[1] != "SHDCN"[static_cast<int>(contract.strain)]) return false;
  // "5HXE-2" against five hearts doubled by East: one X is counted, then the E at index 3 matches;
  // the "-2" after it is not compared.
  std::size_t i = 2;
  int par_doubling = 0;
  while (i < par.size() && par[i] == 'X') ++par_doubling, ++i;
  return par_doubling == doubling && i < par.size() && par[i] == "NESW"[contract.declarer];
}

}  // namespace

std::optional<DdQuery> dd_query(const Board& board) {
  std::optional<DdDeal> deal = dd_deal(board);
  const std::optional<int> vulnerable = dd_vulnerable(board.vulnerable);
  if (!deal || !vulnerable) return std::nullopt;
  deal->vulnerable = *vulnerable;
  DdQuery query{*deal, dd_contract(board), {}};
  // An unusable play record leaves the play empty but keeps the query, so the rest of the board
  // can still be analysed.
  if (query.contract) query.play = dd_play(board, *deal);
  return query;
}

std::string dd_key(const DdQuery& query) {
  // The seat of every card (spades ace to clubs two), dealer, vulnerability, contract (level,
  // strain, declarer) and the cards played, one character each.
  std::string key;
  key.reserve(64 + query.play.size());
  for (std::size_t suit = 0; suit < 4; ++suit)
    for (int rank = 14; rank >= 2; --rank)
      key +=
          static_cast<char>('0' + holder_of(query.deal, DdCard{static_cast<std::uint8_t>(suit),
                                                               static_cast<std::uint8_t>(rank)}));
  key += static_cast<char>('0' + query.deal.dealer);
  key += static_cast<char>('0' + query.deal.vulnerable);
  if (query.contract) {
    key += static_cast<char>('0' + query.contract->level);
    key += "SHDCN"[static_cast<int>(query.contract->strain)];
    key += "NESW"[query.contract->declarer];
  } else {
    key += "---";
  }
  // From '0' for the ace of spades to 'c' (48 + 3 * 13 + 12 = 99) for the two of clubs: no tab can
  // arise, which the cache line relies on to find the key's end.
  for (const DdCard& card : query.play)
    key += static_cast<char>('0' + card.suit * 13 + (14 - card.rank));
  return key;
}

DdBoard dd_board(const Board& board, const DdQuery& query, const DdResult& result) {
  DdBoard b;
  b.result = result;
  const bool owner_ns = north_south(board.owner);
  b.par_score_owner = owner_ns ? result.par_score_ns : -result.par_score_ns;
  if (!query.contract) return b;
  const DdContract& contract = *query.contract;
  b.contract_tricks = result.tricks[static_cast<std::size_t>(contract.strain)]
                                   [static_cast<std::size_t>(contract.declarer)];
  b.tricks_taken = board.tricks_made;
  const int doubling = doubling_of(board.contract);
  const int score =
      duplicate_score(contract.level, contract.strain, doubling,
                      side_vulnerable(query.deal.vulnerable, contract.declarer), board.tricks_made);
  b.score_owner = owner_ns == (contract.declarer % 2 == 0) ? score : -score;
  for (const std::string& par : result.par_contracts)
    if (names_contract(par, contract, doubling)) b.in_par_contract = true;

  const std::vector<int>& after = result.play_tricks;
  if (query.play.empty() || after.size() != query.play.size() + 1) return b;
  b.lead = query.play.front();
  b.play = query.play;
  for (std::size_t i = 0; i < query.play.size(); ++i) {
    const int seat = holder_of(query.deal, query.play[i]);
    const bool declaring = same_side(seat, contract.declarer);
    const int cost = std::max(0, declaring ? after[i] - after[i + 1] : after[i + 1] - after[i]);
    b.card_costs.push_back(cost);
    (declaring ? b.lost_by_declarer : b.lost_by_defence) += cost;
  }
  b.lead_cost = b.card_costs.front();
  // A legal play record that stops before the 52nd card ended in a claim.
  if (query.play.size() < 52 && query.play.size() == cards_recorded(board))
    b.claim_tricks = board.tricks_made - after.back();
  return b;
}

int duplicate_score(int level, DdStrain strain, int doubling, bool vulnerable, int tricks) {
  const int factor = doubling == 0 ? 1 : doubling == 1 ? 2 : 4;
  const bool minor = strain == DdStrain::diamonds || strain == DdStrain::clubs;
  const int needed = level + 6;
  if (tricks < needed) {
    const int down = needed - tricks;
    if (doubling == 0) return -down * (vulnerable ? 100 : 50);
    // Doubled and four down, not vulnerable: 100 + 200 + 200 + 300 = 800; vulnerable: 200 + 3 *
    // 300 = 1100.
    int penalty = 0;
    for (int i = 1; i <= down; ++i) {
      if (vulnerable)
        penalty += i == 1 ? 200 : 300;
      else
        penalty += i == 1 ? 100 : i <= 3 ? 200 : 300;
    }
    return -penalty * (doubling == 2 ? 2 : 1);
  }
  const int per_trick = minor ? 20 : 30;
  int points = per_trick * level + (strain == DdStrain::notrump ? 10 : 0);
  // Doubling comes before the game test, so two spades doubled (60 * 2 = 120) earns the game
  // bonus: not vulnerable with 8 tricks it scores 120 + 300 + 50 = 470.
  points *= factor;
  int score = points;
  score += points >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  if (doubling > 0) score += 50 * doubling;
  const int over = tricks - needed;
  if (doubling == 0)
    score += over * per_trick;
  else
    score += over * (vulnerable ? 200 : 100) * doubling;
  return score;
}
