// The form every rule group is written in: one call per row of the group's table, in
// ascending situation order, so that each rule reads like its row and the counts come out
// sorted. Two kinds of table: one whose rows all count with the type the group decides once
// for the board (AllRows), and one of which only the first row that holds counts, each row
// with a type of its own (FirstRow). Also the helpers the rows share: the parts of a call
// and the opener's view of the board.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/seats.h"

// Rows that all count with one type: count(index, condition) counts the situation when its
// condition holds.
class AllRows {
 public:
  AllRows(CountedList& out, int type) : out_(out), type_(type) {}
  void operator()(int index, bool condition) {
    if (condition) out_.push_back({index, type_});
  }

 private:
  CountedList& out_;
  int type_;
};

// Rows of which only the first that holds counts: row(index, type, condition).
class FirstRow {
 public:
  explicit FirstRow(CountedList& out) : out_(out) {}
  void operator()(int index, int type, bool condition) {
    if (counted_ || !condition) return;
    out_.push_back({index, type});
    counted_ = true;
  }

 private:
  CountedList& out_;
  bool counted_ = false;
};

// The group's type for the board: 1 when `who` is `type_1`, else 2 when it is `type_2`;
// none when it is neither, and then no row of the group counts.
inline std::optional<int> type_of(std::optional<Seat> who, Seat type_1, Seat type_2) {
  if (who == type_1) return 1;
  if (who == type_2) return 2;
  return std::nullopt;
}

// The seat that opened, none when nobody did.
inline std::optional<Seat> who_opened(const Facts& f) {
  if (f.opening.empty()) return std::nullopt;
  return f.opener;
}

// The character at `i` of a call, or 0 past its end.
inline char character(const std::string& call, std::size_t i) {
  return i < call.size() ? call[i] : '\0';
}

// A call's level is its first character, its strain its second ('N' for no trumps); passes
// and doubles show letters there, so they never match a level digit.
inline char level(const std::string& call) {
  return character(call, 0);
}
inline char suit(const std::string& call) {
  return character(call, 1);
}

// Whether the call's text begins with `heading`, such as "1C" or "1NT".
inline bool starts_with(const std::string& call, std::string_view heading) {
  return std::string_view(call).starts_with(heading);
}

// A one-level opening in a suit: level 1, strain not no trumps.
inline bool one_level_suit(const std::string& opening) {
  return level(opening) == '1' && suit(opening) != 'N';
}

// What the conditions of the opening situations read: the opening, the opener's hand and
// the vulnerability.
struct Opener {
  const std::string& opening;
  float h;                              // the opener's high-card points
  int spades, hearts, diamonds, clubs;  // the opener's suit lengths
  std::optional<Vulnerability> vul;
  bool muiderberg;

  // Whether the opening begins with `x`: "1C" .. "2S", "1NT", "2NT".
  bool starts(std::string_view x) const { return starts_with(opening, x); }
  // Whether the opening is at level `n`, whatever its strain.
  bool on(char n) const { return level(opening) == n; }
  // Whether the points lie in the range, both ends included.
  bool between(float low, float high) const { return h >= low && h <= high; }

  // Only they are vulnerable; nobody is; only we are; both or neither side; we are, alone
  // or with them. An unknown vulnerability is none of these.
  bool favourable() const { return vul == Vulnerability::they; }
  bool nobody() const { return vul == Vulnerability::nobody; }
  bool unfavourable() const { return vul == Vulnerability::we; }
  bool equal() const { return vul == Vulnerability::nobody || vul == Vulnerability::all; }
  bool we_vulnerable() const { return vul == Vulnerability::we || vul == Vulnerability::all; }

  // A 2D opening with a five-card or longer major.
  bool multi() const { return starts("2D") && (spades >= 5 || hearts >= 5); }
  // A two-level major opening with exactly n cards in that major.
  bool major_of(int n) const {
    return (starts("2S") && spades == n) || (starts("2H") && hearts == n);
  }
  bool muiderberg_vulnerable() const { return muiderberg && between(8, 11) && we_vulnerable(); }
};

// The opener of the board's opening as the opening situations see it.
inline Opener opener_of(const Facts& f) {
  const Seat o = f.opener;
  return {f.opening,     f.hcp[o],   f.spades[o],     f.hearts[o],
          f.diamonds[o], f.clubs[o], f.vulnerability, f.muiderberg};
}
