#include "page/tricks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "page/board.h"
#include "page/notation.h"

namespace {

// The trump suit of the contract's strain (the character after the level), none for notrump or
// a contract without a strain.
std::optional<int> trump_of(const std::string& contract) {
  if (contract.size() < 2) return std::nullopt;
  switch (contract[1]) {
    case 'S':
      return 0;
    case 'H':
      return 1;
    case 'D':
      return 2;
    case 'C':
      return 3;
    default:
      return std::nullopt;
  }
}

// The card of a played card's text ("CQ"), none when no hand holds it.
std::optional<PlayedCard> card_of(const Board& board, const std::string& text) {
  if (text.size() < 2) return std::nullopt;
  const std::size_t suit = std::string_view("SHDC").find(text[0]);
  const int rank = rank_index(text[1]);
  if (suit == std::string_view::npos || rank < 0 || rank > 12) return std::nullopt;
  const std::optional<Seat> seat = board.holder[static_cast<std::size_t>(suit * 13 + rank)];
  if (!seat) return std::nullopt;
  return PlayedCard{*seat, static_cast<int>(suit), rank};
}

// Whether `a` beats `b`, the best card of the trick so far, `led` the suit led.
bool beats(const PlayedCard& a, const PlayedCard& b, int led, std::optional<int> trump) {
  if (a.suit == b.suit) return a.rank < b.rank;
  if (trump && a.suit == *trump) return true;
  if (trump && b.suit == *trump) return false;
  return a.suit == led && b.suit != led;
}

}  // namespace

std::optional<std::vector<Trick>> tricks_in_play_order(const Board& board) {
  if (!board.declarer) return std::nullopt;
  const std::optional<int> trump = trump_of(board.contract);
  std::vector<Trick> tricks;
  tricks.reserve(13);
  Seat leader = after(*board.declarer, 1);
  const int played = board.card_count();
  for (int first = 0; first < played; first += 4) {
    const int count = std::min(4, played - first);
    PerSeat<std::optional<PlayedCard>> by_seat;
    for (int i = first; i < first + count; ++i) {
      const std::optional<PlayedCard> card =
          card_of(board, board.played[static_cast<std::size_t>(i)]);
      if (!card || by_seat[card->seat]) return std::nullopt;
      by_seat[card->seat] = card;
    }
    // The cards from the leader on; a claim in the middle of a trick leaves out the seats at
    // its end, never one between two cards.
    Trick trick{leader, {}, std::nullopt};
    for (int k = 0; k < count; ++k) {
      const std::optional<PlayedCard>& card = by_seat[after(leader, k)];
      if (!card) return std::nullopt;
      trick.cards.push_back(*card);
    }
    if (count == 4) {
      const PlayedCard* best = &trick.cards[0];
      for (const PlayedCard& card : trick.cards)
        if (beats(card, *best, trick.cards[0].suit, trump)) best = &card;
      trick.winner = best->seat;
      leader = best->seat;
    }
    tricks.push_back(std::move(trick));
  }
  return tricks;
}
