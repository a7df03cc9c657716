// Tally records: per situation, how often it counted and what those boards scored, in
// total and per player. All arithmetic is single precision, as stored on disk.
#pragma once

#include <array>
#include <set>
#include <string>

#include "counting/catalogue.h"
#include "counting/details_log.h"

struct Board;
struct Session;

struct Tally {
  float count = 0;
  float score_sum = 0;
  float count_1 = 0;
  float score_sum_1 = 0;
  float count_2 = 0;
  float score_sum_2 = 0;
};

using TallyTable = std::array<Tally, kTallyRecords>;

struct Tallies {
  TallyTable stat{};      // the session's tallies (the totals run reuses it)
  TallyTable stat_tot{};  // the current partnership's tallies, a copy of its file
  std::string file_stat;  // path of the partnership file whose tallies are in stat_tot
  // The bare names of the partnership files this run counted into, as made from the pages'
  // names; the totals name the files by them (see reports/totals.h).
  std::set<std::string> partnership_namen;
};

// Clears the session tallies.
void s0405_sessie_initialiseer(Tallies& tal);

// Everything f_add_stat reads and writes for the current board.
struct CountContext {
  const Session& sessie;
  const Board& spel;
  const Catalogue& cat;
  Tallies& tal;
  DetailsUitvoer& details;
  bool& print_pbn;  // set when a counted situation goes to the selection PBN file
  // Whether details.delen holds this board's line parts, built at the first details line of
  // the board: the board and session must not change while the context is in use.
  bool details_klaar = false;
};

// Counts situation `index` with type 0, 1 or 2 for the current board: details lines (batch),
// selection flag, session and partnership tallies.
void f_add_stat(CountContext& ctx, int index, int type);
