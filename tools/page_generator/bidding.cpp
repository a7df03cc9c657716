/*
 * Bids a deal with sight of all four hands: the opening side's target contract comes from the
 * points and fits of both partners, and the calls on the way there are queued as steps. bid_board
 * asks each seat from the dealer on for an opening, then lets Bidder::decide choose every later
 * call until three passes in a row. Each call goes through record, which updates the last-bid
 * state that the choice of the next call reads. Once the calls are complete, settle_contract works
 * out contract, doubling and declarer from them alone.
 */
#include "tools/page_generator/bidding.h"

#include <algorithm>
#include <optional>

#include "tools/page_generator/scoring.h"

namespace genpage {
namespace {

// Puts all bids in one rising order: 1C is 0, 1NT is 4, 2C is 5 and 7NT is 34. A bid is legal over
// another exactly when its value is greater, and -1 can stand for no bid yet.
int bid_value(int level, int strain) {
  return (level - 1) * 5 + strain;
}

// One intended bid of a side; level 0 means the lowest level at which it is legal.
struct Step {
  int strain = 0;
  int level = 0;
  bool alert = false;
  bool final = false;  // the side's aim: may compete one level higher, never lower
};

// One plan per side, indexed by seat % 2 and shared by both partners: whichever of them is next to
// call takes the next step.
struct SidePlan {
  std::vector<Step> steps;
  // Index of the first step not yet used. A call made outside follow_plan must move it on, or the
  // same step would come up again.
  std::size_t next = 0;
  bool decided = false;  // the side has chosen whether to enter the auction
  int fit = 0;           // trumps in the aimed strain (0 for notrump)
  // Set when enter doubles; the partner's first turn after that clears it in answer_takeout.
  bool takeout_pending = false;
};

struct Bidder {
  const Deal& deal;
  Rng& rng;
  int dealer;
  std::vector<Call> calls;
  int last_value = -1;  // highest bid so far
  int last_level = 0;
  int last_strain = 0;
  int last_bidder = -1;
  int last_actor = -1;  // seat of the last call other than pass
  Call::Kind last_kind = Call::pass;
  SidePlan plan[2];
  int opener = -1;
  int bids = 0;

  int seat_at(std::size_t i) const { return (dealer + static_cast<int>(i)) % 4; }
  int len(int seat, int strain) const {
    return strain == kNoTrump ? 0 : suit_length(deal, seat, suit_of_strain(strain));
  }
  int hcp(int seat) const { return points(deal, seat); }
  // After 2H this gives 2 for spades but 3 for hearts or diamonds. After a bid at the seven level
  // it can give 8, so callers must check the upper bound.
  int lowest_level(int strain) const {
    if (last_value < 0) return 1;
    return strain > last_strain ? last_level : last_level + 1;
  }
  int fit(int seat, int strain) const { return len(seat, strain) + len(partner_of(seat), strain); }

  // Longest suit of a seat as a strain; ties go to the higher suit.
  int longest(int seat, int exclude = -1) const {
    int best = -1, best_len = -1;
    for (int strain = 3; strain >= 0; --strain) {
      if (strain == exclude) continue;
      if (len(seat, strain) > best_len) best = strain, best_len = len(seat, strain);
    }
    return best;
  }

  std::optional<Step> opening(int seat) {
    int p = hcp(seat);
    bool is_balanced = balanced(deal, seat);
    // The tests run from strong to weak and the first match wins, so 22 points open 2C whatever
    // the shape. No match returns nullopt, which the caller records as a pass.
    if (p >= 22) return Step{0, 2, true};
    if (is_balanced && p >= 20 && p <= 21) return Step{kNoTrump, 2};
    if (is_balanced && p >= 15 && p <= 17) return Step{kNoTrump, 1};
    // Balanced hands of 18 or 19 points match neither notrump range and go on to a suit opening at
    // the one level.
    int l = longest(seat);
    if (p >= 12 || (p >= 11 && len(seat, l) >= 6)) {
      if (len(seat, 3) >= 5 || len(seat, 2) >= 5)
        return Step{len(seat, 3) >= len(seat, 2) ? 3 : 2, 1};
      // Four cards each in the minors opens 1D. What remains opens 1C even on a short suit: a
      // 4-4-3-2 hand with two clubs gets the alert.
      if (len(seat, 1) >= 4 && len(seat, 1) >= len(seat, 0)) return Step{1, 1};
      return Step{0, 1, len(seat, 0) <= 2};
    }
    if (p >= 6 && p <= 10) {
      if (len(seat, l) >= 7) return Step{l, 3};
      // A six-card club suit is left out because 2C already serves as the strong opening.
      if (len(seat, l) == 6 && l != 0) return Step{l, 2, rng.chance(50)};
    }
    return std::nullopt;
  }

  // The contract the opening side aims for, from its combined points and fits.
  Step aim(int a, const Step& open) const {
    // Both hands are added up here, although a real player would see just one. Ties between two
    // fits go to the higher suit.
    int b = partner_of(a);
    int c = hcp(a) + hcp(b);
    int major = fit(a, 3) >= fit(a, 2) ? 3 : 2;
    int major_fit = fit(a, major);
    int minor = fit(a, 1) >= fit(a, 0) ? 1 : 0;
    int minor_fit = fit(a, minor);
    int best = longest_fit(a);
    Step t{open.strain, open.level, false, true};
    if (c >= 25) {
      // Zero means no slam and leaves the game level in force: 4 in a major, 5 in a minor, 3 in
      // notrump.
      int slam = c >= 37 ? 7 : (c >= 33 ? 6 : 0);
      if (major_fit >= 8)
        t = {major, slam ? slam : 4};
      else if (minor_fit >= 9 && c >= 29)
        t = {minor, slam ? slam : 5};
      else
        t = {kNoTrump, slam ? slam : 3};
    } else if (c >= 23) {
      // With 23 or 24 points the side stops one level below game, for example 3S or 2NT.
      if (major_fit >= 8)
        t = {major, 3};
      else if (minor_fit >= 9)
        t = {minor, 3};
      else
        t = {kNoTrump, 2};
    } else if (c >= 20) {
      if (major_fit >= 8)
        t = {major, 2};
      else if (fit(a, best) >= 8)
        t = {best, 2};
      else
        t = {kNoTrump, 1};
    } else {
      return Step{open.strain, open.level, false, true};
    }
    // The assignments above replace the whole Step, which resets final to false, so it is set
    // again here.
    t.final = true;
    // The aim must outrank the opening. After 2NT (value 9) an aim of 2S (value 8) is dropped and
    // the opening stands; after 3C (10) the same aim is raised to 3S (13).
    if (bid_value(t.level, t.strain) <= bid_value(open.level, open.strain)) {
      if (t.strain == open.strain || open.strain == kNoTrump)
        return Step{open.strain, open.level, false, true};
      while (bid_value(t.level, t.strain) <= bid_value(open.level, open.strain)) ++t.level;
    }
    return t;
  }

  int longest_fit(int seat) const {
    int best = 3;
    for (int strain = 3; strain >= 0; --strain)
      if (fit(seat, strain) > fit(seat, best)) best = strain;
    return best;
  }

  void plan_opening_side(int o, const Step& open) {
    int r = partner_of(o);
    SidePlan& sp = plan[o % 2];
    sp.decided = true;
    // The opening goes in first and the aim last. follow_plan relies on that order, since it takes
    // the last step as the aim.
    sp.steps.push_back(open);
    Step t = aim(o, open);
    sp.fit = t.strain == kNoTrump ? 0 : fit(o, t.strain);
    if (t.strain == open.strain && t.level == open.level) return;
    bool natural_one = open.level == 1 && open.strain != kNoTrump;
    // An alerted 2C goes before the aim when the partner has exactly four cards in a major and the
    // side has 23 points or more.
    if (open.level == 1 && open.strain == kNoTrump) {
      if ((len(r, 3) == 4 || len(r, 2) == 4) && hcp(o) + hcp(r) >= 23)
        sp.steps.push_back({0, 2, true});
    } else if (natural_one) {
      if (t.strain == open.strain) {
        int other = longest(r, open.strain);
        if (len(r, other) >= 4 && hcp(r) >= 11 && rng.chance(50)) sp.steps.push_back({other, 0});
      } else if (t.strain == kNoTrump) {
        // Only majors above the opened suit qualify, so that the one level is still legal over the
        // opening. Spades are tried first; if their draw fails, hearts may still be shown.
        for (int m = 3; m >= 2; --m)
          if (m > open.strain && len(r, m) >= 4 && rng.chance(60)) {
            sp.steps.push_back({m, 1});
            break;
          }
      } else if (len(r, t.strain) >= len(o, t.strain)) {
        // The partner has at least as many trumps as the opener and names the suit first.
        sp.steps.push_back({t.strain, 0});
      } else {
        // The opener has more trumps and should name the suit first. As partners take steps in
        // turn, the partner needs a filler bid here: a side suit of four cards, or else notrump.
        int other = longest(r, open.strain);
        if (other != t.strain && len(r, other) >= 4)
          sp.steps.push_back({other, 0});
        else
          sp.steps.push_back({kNoTrump, 0});
        sp.steps.push_back({t.strain, 0});
      }
    }
    sp.steps.push_back(t);
  }

  // The side that did not open decides on its first turn whether to compete.
  std::optional<Call> enter(int seat) {
    // Returning nullopt leaves decided false, so decide tries this again on the side's next turn.
    SidePlan& sp = plan[seat % 2];
    int p = hcp(seat);
    int partner = partner_of(seat);
    // A natural overcall is never in the opponents' opened suit.
    const Step& opened = plan[opener % 2].steps.front();
    int s = longest(seat, opened.strain == kNoTrump ? -1 : opened.strain);
    int low = lowest_level(s);
    // The higher the overcall, the more it needs: five cards and 8 points at the one level, 10
    // points or a sixth card at the two level, seven cards at the three level.
    bool biddable = len(seat, s) >= 5 && p >= 8 &&
                    (low == 1 || (low == 2 && (p >= 10 || len(seat, s) >= 6)) ||
                     (low == 3 && len(seat, s) >= 7));
    if (biddable) {
      int f = fit(seat, s);
      // The side aims for as many tricks as it has trumps: a nine-card fit gives 9 - 6 = level 3.
      // The cap is 4, and the result is never below the overcall itself.
      int target = std::max(low, std::min(f - 6, 4));
      if (p + hcp(partner) >= 25 && s >= 2 && f >= 8) target = std::max(low, 4);
      sp.decided = true;
      sp.fit = f;
      sp.steps.push_back({s, low, false, target == low});
      if (target > low) sp.steps.push_back({s, target, false, true});
      sp.next = 1;  // the overcall itself; partner may raise to the target later
      return Call{Call::bid, low, s, false};
    }
    if (balanced(deal, seat) && p >= 15 && p <= 18 && lowest_level(kNoTrump) == 1) {
      bool game = p + hcp(partner) >= 25;
      sp.decided = true;
      sp.steps.push_back({kNoTrump, 1, false, !game});
      if (game) sp.steps.push_back({kNoTrump, 3, false, true});
      sp.next = 1;
      return Call{Call::bid, 1, kNoTrump, false};
    }
    // True only if the opening is the sole bid and came from the seat just before this one.
    bool right_after_opening =
        bids == 1 && last_bidder == (seat + 3) % 4 && calls.back().kind == Call::bid;
    // Twelve points, at most one card in the opened suit and three or more in each other suit:
    // 4-1-4-4 over 1H qualifies. No step is queued yet; the partner's answer supplies it.
    if (right_after_opening && p >= 12 && last_strain != kNoTrump && len(seat, last_strain) <= 1) {
      bool support = true;
      for (int st = 0; st < 4; ++st)
        if (st != last_strain && len(seat, st) < 3) support = false;
      if (support) {
        sp.decided = true;
        sp.takeout_pending = true;
        return Call{Call::dbl};
      }
    }
    return std::nullopt;
  }

  std::optional<Call> answer_takeout(int seat) {
    SidePlan& sp = plan[seat % 2];
    // Cleared before the choice, so a partner who finds no bid here is not asked again.
    sp.takeout_pending = false;
    int opened = plan[opener % 2].steps.empty() ? -1 : plan[opener % 2].steps[0].strain;
    int s = longest(seat, opened);
    int low = lowest_level(s);
    if (low <= 2 || (low == 3 && hcp(seat) >= 8)) {
      sp.steps.push_back({s, low, false, true});
      sp.next = 1;
      sp.fit = fit(seat, s);
      return Call{Call::bid, low, s, false};
    }
    return std::nullopt;
  }

  std::optional<Call> follow_plan(int seat) {
    SidePlan& sp = plan[seat % 2];
    while (sp.next < sp.steps.size()) {
      // The index moves on even when the step is then skipped, so an outbid step is gone for good
      // and one turn can run through several.
      Step st = sp.steps[sp.next++];
      int low = lowest_level(st.strain);
      int level = st.level == 0 ? low : st.level;
      bool ours = last_bidder >= 0 && last_bidder % 2 == seat % 2;
      if (level < low) {
        // Only the aim may go one level up, against an opponents' bid and with eight trumps. With
        // an aim of 3S, 4H can be met by 4S, but 5C ends the plan.
        if (st.final && !ours && low <= 7 && low <= st.level + 1 && sp.fit >= 8 && rng.chance(35))
          return Call{Call::bid, low, st.strain, false};
        continue;
      }
      if (level > 7) continue;
      if (!st.final) {
        const Step& aim_step = sp.steps.back();
        // A step on the way that reached the aim's value would make the aim itself illegal. With
        // 3NT (14) as aim, 3S (13) passes and 4C (15) is dropped.
        if (bid_value(level, st.strain) >= bid_value(aim_step.level, aim_step.strain)) continue;
      }
      return Call{Call::bid, level, st.strain, st.alert};
    }
    return std::nullopt;
  }

  // Keeps to the rules of the game: a double needs an opponents' bid as the last call other than
  // pass, a redouble needs an opponents' double of the own side's bid.
  std::optional<Call> penalty(int seat) {
    if (last_kind == Call::bid && last_actor % 2 != seat % 2) {
      int ours = hcp(seat) + hcp(partner_of(seat));
      int trumps = len(seat, last_strain);
      if (last_level >= 3 && ours >= 21 && hcp(seat) >= 9 && rng.chance(60)) return Call{Call::dbl};
      if (last_level >= 4 && ours >= 17 && hcp(seat) >= 11 && rng.chance(25))
        return Call{Call::dbl};
      // Doubles a low contract on a trump stack; len gives 0 for notrump, so that strain never
      // qualifies.
      if (last_level <= 3 && last_value >= 0 && trumps >= 5 && hcp(seat) >= 10 &&
          calls.size() > 1 && rng.chance(60))
        return Call{Call::dbl};
    }
    if (last_kind == Call::dbl && last_actor % 2 != seat % 2 && last_bidder % 2 == seat % 2) {
      if (hcp(seat) + hcp(partner_of(seat)) >= 25 && rng.chance(50)) return Call{Call::rdbl};
    }
    return std::nullopt;
  }

  Call decide(int seat) {
    SidePlan& sp = plan[seat % 2];
    // The seat test keeps the doubler from answering his own double.
    if (sp.takeout_pending && seat != last_actor) {
      if (auto c = answer_takeout(seat)) return *c;
    }
    if (!sp.decided) {
      if (auto c = enter(seat)) return *c;
    }
    if (auto c = follow_plan(seat)) return *c;
    if (auto c = penalty(seat)) return *c;
    // A default Call is a pass, the outcome when no rule above applies.
    return Call{};
  }

  void record(int seat, const Call& c) {
    calls.push_back(c);
    // A pass is stored but leaves the last-call state alone, so a double remains possible after
    // passes in between.
    if (c.kind == Call::pass) return;
    last_actor = seat;
    last_kind = c.kind;
    if (c.kind == Call::bid) {
      last_value = bid_value(c.level, c.strain);
      last_level = c.level;
      last_strain = c.strain;
      last_bidder = seat;
      ++bids;
    }
  }
};

}  // namespace

void settle_contract(Auction& a, int dealer) {
  int last = -1;
  for (std::size_t i = 0; i < a.calls.size(); ++i)
    if (a.calls[i].kind == Call::bid) last = static_cast<int>(i);
  a.passed_out = last < 0;
  // A passed-out board leaves level, strain, doubled and declarer as they were.
  if (a.passed_out) return;
  const Call& final_bid = a.calls[static_cast<std::size_t>(last)];
  a.level = final_bid.level;
  a.strain = final_bid.strain;
  int side = (dealer + last) % 2;
  a.doubled = 0;
  // Only calls after the final bid count, because a new bid cancels earlier doubles. A redouble
  // comes after its double and overwrites the 1 with 2.
  for (std::size_t i = static_cast<std::size_t>(last) + 1; i < a.calls.size(); ++i) {
    if (a.calls[i].kind == Call::dbl) a.doubled = 1;
    if (a.calls[i].kind == Call::rdbl) a.doubled = 2;
  }
  // The final bid itself meets the test, so the search is sure to find a declarer.
  for (std::size_t i = 0; i < a.calls.size(); ++i) {
    int seat = (dealer + static_cast<int>(i)) % 4;
    if (seat % 2 == side && a.calls[i].kind == Call::bid && a.calls[i].strain == a.strain) {
      a.declarer = seat;
      break;
    }
  }
}

Auction bid_board(const Deal& deal, int dealer, Rng& rng) {
  // The values are matched by position, so a change in Bidder's field order has to be made here
  // too.
  Bidder b{deal, rng, dealer, {}, -1, 0, 0, -1, -1, Call::pass, {}, -1, 0};
  int passes = 0;
  for (int i = 0; i < 4 && b.opener < 0; ++i) {
    int seat = (dealer + i) % 4;
    if (auto open = b.opening(seat)) {
      b.opener = seat;
      b.plan_opening_side(seat, *open);
      // The opening is recorded directly below, so the plan starts at the step after it.
      b.plan[seat % 2].next = 1;
      b.record(seat, Call{Call::bid, open->level, open->strain, open->alert});
    } else {
      b.record(seat, Call{});
    }
  }
  Auction a;
  if (b.opener < 0) {
    a.calls = b.calls;
    settle_contract(a, dealer);
    return a;
  }
  // Seats before the opener passed; the side of the opener's left has not decided yet.
  while (passes < 3) {
    // The seat follows from the number of calls so far, so each turn must record exactly one call.
    int seat = b.seat_at(b.calls.size());
    Call c = b.decide(seat);
    b.record(seat, c);
    passes = c.kind == Call::pass ? passes + 1 : 0;
  }
  a.calls = b.calls;
  settle_contract(a, dealer);
  return a;
}

}  // namespace genpage
