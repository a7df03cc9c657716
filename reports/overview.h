// The fixed-width overview of a tally table: a header line, group headings, one row per
// shown situation, and a closing form feed.
#pragma once

#include <ostream>

#include "counting/tallies.h"

struct Board;
struct Session;

// The two opening lines of a session overview file (title and date).
void schrijf_sessie_kop(std::ostream& fh, const Session& sessie, const Board& spel);

// One overview block of `stat`.
void s0650_print_overzicht(std::ostream& fh, const TallyTable& stat, const Catalogue& cat,
                           const Session& sessie);

// One count-and-score cell of the row of situation `index`, whose row kind decides whether
// a pairs cell shows its percentage.
void print_aant_perc(std::ostream& fh, int index, float score_sum, float count,
                     const Session& sessie);
