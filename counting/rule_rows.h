// The form every rule group is written in: one call per row of the group's table, in
// ascending situation order, so that each rule reads like its row and the counts come out
// sorted. Two kinds of table: one whose rows all count with the type the group decides once
// for the board (Rijen), and one of which only the first row that holds counts, each row
// with a type of its own (EersteRij). Also the helpers the rows share: the parts of a call
// and the opener's view of the board.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/seats.h"

// Rows that all count with one type: tel(index, conditie) counts the situation when its
// condition holds.
class Rijen {
 public:
  Rijen(Tellingen& uit, int type) : uit_(uit), type_(type) {}
  void operator()(int index, bool conditie) {
    if (conditie) uit_.push_back({index, type_});
  }

 private:
  Tellingen& uit_;
  int type_;
};

// Rows of which only the first that holds counts: rij(index, type, conditie).
class EersteRij {
 public:
  explicit EersteRij(Tellingen& uit) : uit_(uit) {}
  void operator()(int index, int type, bool conditie) {
    if (geteld_ || !conditie) return;
    uit_.push_back({index, type});
    geteld_ = true;
  }

 private:
  Tellingen& uit_;
  bool geteld_ = false;
};

// The group's type for the board: 1 when `wie` is `type_1`, else 2 when it is `type_2`;
// none when it is neither, and then no row of the group counts.
inline std::optional<int> type_van(std::optional<Zetel> wie, Zetel type_1, Zetel type_2) {
  if (wie == type_1) return 1;
  if (wie == type_2) return 2;
  return std::nullopt;
}

// The seat that opened, none when nobody did.
inline std::optional<Zetel> wie_opende(const Facts& f) {
  if (f.opening.empty()) return std::nullopt;
  return f.openaar;
}

// The character at `i` of a call, or 0 past its end.
inline char teken(const std::string& call, std::size_t i) {
  return i < call.size() ? call[i] : '\0';
}

// A call's level is its first character, its strain its second ('N' for no trumps); passes
// and doubles show letters there, so they never match a level digit.
inline char niveau(const std::string& call) {
  return teken(call, 0);
}
inline char kleur(const std::string& call) {
  return teken(call, 1);
}

// Whether the call's text begins with `kop`, such as "1C" or "1NT".
inline bool begint_met(const std::string& call, std::string_view kop) {
  return std::string_view(call).starts_with(kop);
}

// A one-level opening in a suit: level 1, strain not no trumps.
inline bool een_in_een_kleur(const std::string& opening) {
  return niveau(opening) == '1' && kleur(opening) != 'N';
}

// What the conditions of the opening situations read: the opening, the opener's hand and
// the vulnerability.
struct Opener {
  const std::string& opening;
  float h;                 // the opener's high-card points
  int sch, har, rui, kla;  // the opener's suit lengths
  std::optional<Kwetsbaarheid> kw;
  bool muiderberg;

  // Whether the opening begins with `x`: "1C" .. "2S", "1NT", "2NT".
  bool begint(std::string_view x) const { return begint_met(opening, x); }
  // Whether the opening is at level `n`, whatever its strain.
  bool op(char n) const { return niveau(opening) == n; }
  // Whether the points lie in the range, both ends included.
  bool tussen(float laag, float hoog) const { return h >= laag && h <= hoog; }

  // Only they are vulnerable; nobody is; only we are; both or neither side; we are, alone
  // or with them. An unknown vulnerability is none of these.
  bool niet_tegen_wel() const { return kw == Kwetsbaarheid::zij; }
  bool niemand() const { return kw == Kwetsbaarheid::niemand; }
  bool wel_tegen_niet() const { return kw == Kwetsbaarheid::wij; }
  bool gelijk() const { return kw == Kwetsbaarheid::niemand || kw == Kwetsbaarheid::allen; }
  bool wij_kwetsbaar() const { return kw == Kwetsbaarheid::wij || kw == Kwetsbaarheid::allen; }

  // A 2D opening with a five-card or longer major.
  bool multi() const { return begint("2D") && (sch >= 5 || har >= 5); }
  // A two-level major opening with exactly n cards in that major.
  bool major_van(int n) const { return (begint("2S") && sch == n) || (begint("2H") && har == n); }
  bool muiderberg_kwetsbaar() const { return muiderberg && tussen(8, 11) && wij_kwetsbaar(); }
};

// The opener of the board's opening as the opening situations see it.
inline Opener opener_van(const Facts& f) {
  const Zetel o = f.openaar;
  return {f.opening, f.hcp[o], f.sch[o],        f.har[o],
          f.rui[o],  f.kla[o], f.kwetsbaarheid, f.muiderberg};
}
