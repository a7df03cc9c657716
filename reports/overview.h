// The fixed-width overview of a tally table: a header line, group headings, one row per
// shown situation, and a closing form feed.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "counting/tallies.h"

struct Board;
struct Session;

// The two opening lines of a session overview file (title and date).
void schrijf_sessie_kop(std::ostream& fh, const Session& sessie, const Board& spel);

// One overview block of `stat`.
void s0650_print_overzicht(std::ostream& fh, const TallyTable& table, const Catalogue& cat,
                           const Session& sessie);

// One count-and-score cell of the row of situation `index`, whose row kind decides whether
// a pairs cell shows its percentage.
void print_aant_perc(std::ostream& fh, int index, float score_sum, float count,
                     const Session& sessie);

// The numbers of one cell as the overview prints them, without its padding and brackets, for
// every report that shows them.
struct CelTeksten {
  std::string aantal;        // the count, "%.0f"
  std::string som;           // butler: the score sum, "%+.0f"; empty at pairs
  std::string gemiddelde;    // the average: "%.2f" (percent, pairs) or "%+.2f" (IMPs, butler)
  float waarde = 0;          // the average as a number
  bool heeft_score = false;  // false where the cell shows the count alone (som, gemiddelde "")
};
CelTeksten cel_teksten(int index, float score_sum, float count, bool paren);

// Walks one overview block in report order: `kop` with every group heading (unpadded) where
// its group starts, `rij` with the number of every situation whose row is shown (its overview
// switch on and its count at least minimum_situatie).
void doorloop_overzicht(const TallyTable& table, const Catalogue& cat,
                        const std::function<void(std::string_view kop)>& kop,
                        const std::function<void(int n)>& rij);
