/*
 * Plays a deal card by card, choosing each card by simple rules and some random draws. play_board
 * runs the tricks, asks Table for a lead or a follow, and marks the card as played before the next
 * seat chooses, since a hand is always worked out as the deal minus the played cards. Within a
 * suit a lower rank number is a higher card, so rank 0 beats the rest.
 */
#include "tools/page_generator/play.h"

#include <array>

namespace genpage {

// With trump_suit -1 the trump test never matches, so a card outside the current winner's suit
// cannot take over.
int trick_winner(const std::vector<int>& trick, int trump_suit) {
  int best = 0;
  for (std::size_t i = 1; i < trick.size(); ++i) {
    int c = trick[i], w = trick[static_cast<std::size_t>(best)];
    bool beats = suit_of(c) == suit_of(w) ? rank_of(c) < rank_of(w) : suit_of(c) == trump_suit;
    if (beats) best = static_cast<int>(i);
  }
  return best;
}

namespace {

struct Table {
  const Deal& deal;
  Rng& rng;
  int declarer;
  int trump;
  std::array<bool, 52> played{};

  bool holds(int seat, int c) const {
    return deal.holder[static_cast<std::size_t>(c)] == seat && !played[static_cast<std::size_t>(c)];
  }
  // Cards of a seat still in hand in one suit, highest first.
  std::vector<int> in_suit(int seat, int suit) const {
    std::vector<int> out;
    for (int r = 0; r < 13; ++r)
      if (holds(seat, suit * 13 + r)) out.push_back(suit * 13 + r);
    return out;
  }
  // No higher card of the suit is left outside the given seat's partnership.
  bool master(int seat, int c) const {
    for (int r = 0; r < rank_of(c); ++r) {
      int h = suit_of(c) * 13 + r;
      if (!played[static_cast<std::size_t>(h)] &&
          deal.holder[static_cast<std::size_t>(h)] % 2 != seat % 2)
        return false;
    }
    return true;
  }
  int trumps_of(int seat) const {
    return trump < 0 ? 0 : static_cast<int>(in_suit(seat, trump).size());
  }

  int lead(int seat) {
    bool declaring = seat % 2 == declarer % 2;
    if (trump >= 0 && declaring) {
      // Once the opponents' count reaches 0, the declaring side keeps its trumps back until it has
      // no other suit to lead.
      int theirs = trumps_of(next_seat(seat)) + trumps_of((seat + 3) % 4);
      std::vector<int> t = in_suit(seat, trump);
      if (theirs > 0 && !t.empty()) {
        if (master(seat, t.front())) return t.front();
        if (t.size() >= 2 && rng.chance(50)) return t.back();
      }
    }
    if (declaring || rng.chance(70)) {
      for (int s = 0; s < 4; ++s) {
        if (s == trump) continue;
        std::vector<int> cs = in_suit(seat, s);
        if (!cs.empty() && master(seat, cs.front())) return cs.front();
      }
    }
    int best = -1;
    std::size_t best_len = 0;
    for (int s = 0; s < 4; ++s) {
      if (s == trump) continue;
      std::size_t n = in_suit(seat, s).size();
      if (n > best_len || (n == best_len && n > 0 && rng.chance(50))) best = s, best_len = n;
    }
    if (best < 0) return in_suit(seat, trump).back();
    std::vector<int> cs = in_suit(seat, best);
    // Rank 3 or lower is a jack or better: K-Q-5 leads the king, while K-J-5 falls through to the
    // 5.
    if (cs.size() >= 2 && rank_of(cs[0]) <= 3 && rank_of(cs[1]) == rank_of(cs[0]) + 1) return cs[0];
    if (cs.size() >= 4) return cs[3];
    if (rank_of(cs[0]) > 4) return cs[0];
    return cs.back();
  }

  int discard(int seat) {
    int best = -1;
    std::size_t best_len = 0;
    for (int s = 0; s < 4; ++s) {
      if (s == trump) continue;
      std::vector<int> cs = in_suit(seat, s);
      if (cs.empty()) continue;
      bool only_winners = master(seat, cs.back());
      // The extra 13 makes a suit with a loser outweigh one of pure winners: a single loser weighs
      // 14, thirteen winners 13.
      std::size_t weight = cs.size() + (only_winners ? 0 : 13);
      if (weight > best_len) best = s, best_len = weight;
    }
    if (best < 0) return in_suit(seat, trump).back();
    return in_suit(seat, best).back();
  }

  int follow(int seat, const std::vector<int>& trick) {
    int led = suit_of(trick[0]);
    int w = trick_winner(trick, trump);
    int wc = trick[static_cast<std::size_t>(w)];
    // The leader sits trick.size() seats before this one. For seat 1 with two cards played and w
    // 0, (1 + 4 - 2 + 0) % 4 gives seat 3.
    int win_seat = (seat + 4 - static_cast<int>(trick.size()) + w) % 4;
    bool partner_wins = win_seat == partner_of(seat);
    bool last = trick.size() == 3;
    std::vector<int> cs = in_suit(seat, led);
    if (!cs.empty()) {
      if (partner_wins && (last || master(win_seat, wc))) return cs.back();
      // The trick has been ruffed, so no card of the led suit can win it.
      if (suit_of(wc) != led) return cs.back();
      int cheapest = -1;
      // cs runs from high to low, so the last match is the lowest card that still wins.
      for (int c : cs)
        if (rank_of(c) < rank_of(wc)) cheapest = c;
      if (cheapest < 0) return cs.back();
      // Second hand plays low unless its cheapest winner is a master or, 60% of the time, the lead
      // was a jack or better.
      if (trick.size() == 1 && !(rank_of(trick[0]) <= 3 && rng.chance(60)) &&
          !master(seat, cheapest))
        return cs.back();
      return cheapest;
    }
    std::vector<int> t = trump >= 0 ? in_suit(seat, trump) : std::vector<int>{};
    if (t.empty() || (partner_wins && (last || rng.chance(50)))) return discard(seat);
    if (suit_of(wc) == trump) {
      int over = -1;
      for (int c : t)
        if (rank_of(c) < rank_of(wc)) over = c;
      // When only trumps are left, discard returns the lowest of them, so a failed overruff still
      // yields a legal card.
      return over >= 0 ? over : discard(seat);
    }
    return t.back();
  }
};

}  // namespace

Play play_board(const Deal& deal, int declarer, int trump_suit, Rng& rng) {
  Table table{deal, rng, declarer, trump_suit, {}};
  Play play;
  int leader = next_seat(declarer);
  for (int t = 0; t < 13; ++t) {
    std::vector<int> trick;
    for (int i = 0; i < 4; ++i) {
      int seat = (leader + i) % 4;
      int c = i == 0 ? table.lead(seat) : table.follow(seat, trick);
      table.played[static_cast<std::size_t>(c)] = true;
      trick.push_back(c);
    }
    int winner = (leader + trick_winner(trick, trump_suit)) % 4;
    if (winner % 2 == declarer % 2) ++play.declarer_tricks;
    play.leaders.push_back(leader);
    play.tricks.push_back(trick);
    leader = winner;
  }
  return play;
}

}  // namespace genpage
