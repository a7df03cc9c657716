// The play of a board trick by trick in the order the cards were played: the page lists the
// four cards of a trick line in any order of seats, so the order follows from the seat of each
// card, the leader of the trick and the winner of the trick before it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "page/seats.h"

struct Board;

// A played card: its seat, its suit (0 spades .. 3 clubs) and rank (0 the ace .. 12 the two,
// as a card's index in the board record).
struct PlayedCard {
  Seat seat = Seat::N;
  int suit = 0;
  int rank = 0;
  bool operator==(const PlayedCard&) const = default;
};

// The cards of one trick, at most four, held in place: a board's play is put in order a few
// times per board, and a vector per trick would cost an allocation each time.
class TrickCards {
 public:
  void push_back(const PlayedCard& card) { cards_[size_++] = card; }
  std::size_t size() const { return size_; }
  const PlayedCard& front() const { return cards_[0]; }
  const PlayedCard& operator[](std::size_t i) const { return cards_[i]; }
  const PlayedCard* begin() const { return cards_.data(); }
  const PlayedCard* end() const { return cards_.data() + size_; }

 private:
  std::array<PlayedCard, 4> cards_{};
  std::size_t size_ = 0;
};

struct Trick {
  Seat leader = Seat::N;
  TrickCards cards;            // from the leader on, clockwise; fewer than 4 after a claim
  std::optional<Seat> winner;  // none for a trick of fewer than 4 cards
};

// The tricks of a played board in play order: the first led by the seat after the declarer,
// each later one by the winner of the one before it (the highest trump, else the highest card
// of the suit led; the trump from the contract's strain). None when the board has no declarer,
// when a card of the play is held by no hand, or when a trick line holds two cards of one seat
// or the cards of a seat not on turn: a play record the page does not describe consistently.
std::optional<std::vector<Trick>> tricks_in_play_order(const Board& board);
