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
void write_session_header(std::ostream& fh, const Session& session);

// One overview block of `stat`.
void write_overview_block(std::ostream& fh, const TallyTable& table, const Catalogue& cat,
                          const Session& session);

// A number of boards in words: "1 spel", "13 spellen".
inline std::string boards_text(int boards) {
  return std::to_string(boards) + (boards == 1 ? " spel" : " spellen");
}

// One count-and-score cell of the row of situation `index`, whose row kind decides whether
// a pairs cell shows its percentage.
void print_count_and_score(std::ostream& fh, int index, float score_sum, float count,
                           const Session& session);

// The numbers of one cell as the overview prints them, without its padding and brackets, for
// every report that shows them.
struct CellTexts {
  std::string count;       // the count, "%.0f"
  std::string sum;         // butler: the score sum, "%+.0f"; empty at pairs
  std::string average;     // the average: "%.2f" (percent, pairs) or "%+.2f" (IMPs, butler)
  float value = 0;         // the average as a number
  bool has_score = false;  // false where the cell shows the count alone (sum, average "")
};
CellTexts cell_texts(int index, float score_sum, float count, bool pairs);

// Walks one overview block in report order: `heading` with every group heading (unpadded) where
// its group starts, `row` with the number of every situation whose row is shown (its overview
// switch on and its count at least minimum_situation).
void walk_overview(const TallyTable& table, const Catalogue& cat,
                   const std::function<void(std::string_view heading)>& heading,
                   const std::function<void(int n)>& row);
