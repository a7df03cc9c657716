// Our openings, situations 6 to 47: the kind of opening one of us made, narrowed down by the
// opener's strength, suit lengths and the vulnerability. Every condition looks only at the
// opener, so the type (1 for the page owner, 2 for the partner) is decided once per board.
#include <optional>
#include <string>
#include <string_view>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

// What the conditions read: the opening and the opener's hand.
struct Opener {
  const std::string& opening;
  float h;  // high-card points
  int sch, har, rui, kla;
  std::optional<Kwetsbaarheid> kw;  // vulnerability seen from our side
  bool muiderberg;
};

char teken(const std::string& s, size_t i) {
  return i < s.size() ? s[i] : '\0';
}
bool begint(const Opener& o, std::string_view x) {
  return o.opening.starts_with(x);
}
bool tussen(float h, float laag, float hoog) {
  return h >= laag && h <= hoog;
}

bool niet_tegen_wel(const Opener& o) {
  return o.kw == Kwetsbaarheid::zij;
}
bool niemand(const Opener& o) {
  return o.kw == Kwetsbaarheid::niemand;
}
bool wel_tegen_niet(const Opener& o) {
  return o.kw == Kwetsbaarheid::wij;
}
bool gelijk(const Opener& o) {
  return o.kw == Kwetsbaarheid::niemand || o.kw == Kwetsbaarheid::allen;
}
bool wij_kwetsbaar(const Opener& o) {
  return o.kw == Kwetsbaarheid::wij || o.kw == Kwetsbaarheid::allen;
}

// A two-level major opening with exactly n cards in that major.
bool major_van(const Opener& o, int n) {
  return (begint(o, "2S") && o.sch == n) || (begint(o, "2H") && o.har == n);
}
// A 2D opening with a five-card or longer major.
bool multi(const Opener& o) {
  return begint(o, "2D") && (o.sch >= 5 || o.har >= 5);
}
bool muiderberg_36(const Opener& o) {
  return o.muiderberg && tussen(o.h, 8, 11) && wij_kwetsbaar(o);
}
bool niveau(const Opener& o, char c) {
  return teken(o.opening, 0) == c;
}

struct Regel {
  int index;
  bool (*geldt)(const Opener&);
};

// In ascending index order, so the result comes out sorted.
const Regel regels[] = {
    {6, [](const Opener& o) { return niveau(o, '1') && teken(o.opening, 1) != 'N'; }},
    {7, [](const Opener& o) { return begint(o, "1C"); }},
    {8, [](const Opener& o) { return begint(o, "1D"); }},
    {9, [](const Opener& o) { return begint(o, "1H"); }},
    {10, [](const Opener& o) { return begint(o, "1S"); }},
    {11, [](const Opener& o) { return begint(o, "1NT"); }},
    {12, [](const Opener& o) { return begint(o, "1NT") && o.h <= 11; }},
    {13, [](const Opener& o) { return begint(o, "1NT") && tussen(o.h, 12, 14); }},
    {14, [](const Opener& o) { return begint(o, "1NT") && tussen(o.h, 15, 17); }},
    {15,
     [](const Opener& o) { return begint(o, "1NT") && tussen(o.h, 8, 11) && niet_tegen_wel(o); }},
    {16, [](const Opener& o) { return begint(o, "1NT") && tussen(o.h, 12, 14) && niemand(o); }},
    {17,
     [](const Opener& o) { return begint(o, "1NT") && tussen(o.h, 15, 17) && wij_kwetsbaar(o); }},
    {18, [](const Opener& o) { return begint(o, "2C"); }},
    {19, [](const Opener& o) { return begint(o, "2C") && o.h <= 11 && o.rui >= 5; }},
    {20, [](const Opener& o) { return begint(o, "2C") && o.h >= 16; }},
    {21, [](const Opener& o) { return begint(o, "2D"); }},
    {22, [](const Opener& o) { return multi(o) && o.h <= 6 && niet_tegen_wel(o); }},
    {23, [](const Opener& o) { return multi(o) && tussen(o.h, 4, 6) && niemand(o); }},
    {24, [](const Opener& o) { return multi(o) && tussen(o.h, 8, 11) && wij_kwetsbaar(o); }},
    {25, [](const Opener& o) { return begint(o, "2H"); }},
    {26, [](const Opener& o) { return begint(o, "2S"); }},
    {27, [](const Opener& o) { return major_van(o, 5) && o.h <= 7 && niet_tegen_wel(o); }},
    {28, [](const Opener& o) { return major_van(o, 5) && o.h <= 7 && !niet_tegen_wel(o); }},
    {29, [](const Opener& o) { return major_van(o, 5) && o.h >= 8; }},
    {30, [](const Opener& o) { return major_van(o, 6) && o.h <= 7 && niet_tegen_wel(o); }},
    {31, [](const Opener& o) { return major_van(o, 6) && o.h <= 7 && !niet_tegen_wel(o); }},
    {32, [](const Opener& o) { return major_van(o, 6) && o.h >= 8; }},
    {33, [](const Opener& o) { return o.muiderberg; }},
    {34, [](const Opener& o) { return o.muiderberg && o.h <= 6 && niet_tegen_wel(o); }},
    {35, [](const Opener& o) { return o.muiderberg && tussen(o.h, 4, 6) && niemand(o); }},
    {36, muiderberg_36},
    // The side suit is then exactly a four-card minor.
    {37, [](const Opener& o) { return muiderberg_36(o) && o.kla <= 4 && o.rui <= 4; }},
    {38, [](const Opener& o) { return begint(o, "2NT"); }},
    {39, [](const Opener& o) { return begint(o, "2NT") && tussen(o.h, 20, 21); }},
    // Pre-empts: level and vulnerability only, any strain and any strength.
    {40, [](const Opener& o) { return niveau(o, '3'); }},
    {41, [](const Opener& o) { return niveau(o, '3') && niet_tegen_wel(o); }},
    {42, [](const Opener& o) { return niveau(o, '3') && gelijk(o); }},
    {43, [](const Opener& o) { return niveau(o, '3') && wel_tegen_niet(o); }},
    {44, [](const Opener& o) { return niveau(o, '4'); }},
    {45, [](const Opener& o) { return niveau(o, '4') && niet_tegen_wel(o); }},
    {46, [](const Opener& o) { return niveau(o, '4') && gelijk(o); }},
    {47, [](const Opener& o) { return niveau(o, '4') && wel_tegen_niet(o); }},
};

}  // namespace

void tel_wij_openen(const Board& spel, const Facts& f, Tellingen& uit) {
  if (f.opening.empty()) return;
  int type;
  if (f.openaar == spel.speler_1)
    type = 1;
  else if (f.openaar == spel.speler_2)
    type = 2;
  else
    return;
  const Zetel o = f.openaar;
  const Opener opener{f.opening, f.hcp[o], f.sch[o],        f.har[o],
                      f.rui[o],  f.kla[o], f.kwetsbaarheid, f.muiderberg};
  for (const Regel& r : regels)
    if (r.geldt(opener)) uit.push_back({r.index, type});
}
