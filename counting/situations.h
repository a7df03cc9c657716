// The situation catalogue in one table: every situation with its number, its description,
// its group and the kind of row the overview reports give it; and the headings of the groups.
// A situation is added or changed here only; the checks at the end of this file hold the
// table to its shape at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr int kTallyRecords = 132;  // every per-situation table has 132 slots
inline constexpr int kDescriptionWidth = 41;

// The groups, in catalogue order.
enum class Group {
  board_kind,  // totals and kinds of board; the only group without headings
  we_open,
  they_overcall_1x,
  they_overcall_1nt,
  they_open,
  we_overcall_1x,
  we_overcall_1nt,
  we_play,
  they_play,
  other,
};

// What a situation's row in the overview reports holds.
enum class RowKind {
  players,      // number and description, the total cell and a cell per player
  partnership,  // number and description and the total cell: no player is credited
  partnership_without_percentage,  // as partnership, and at pairs the cell shows no percentage
  total,                           // the description without a number, and the total cell
};

struct Situation {
  int number;
  std::string_view description;  // before padding to kDescriptionWidth
  Group group;
  RowKind row;
};

inline constexpr auto kSituations = [] {
  using enum Group;
  using enum RowKind;
  return std::to_array<Situation>({
      {0, "Totaal", board_kind, total},
      {1, "Afspel", board_kind, players},
      {2, "Tegenspel", board_kind, players},
      {3, "Rondpas", board_kind, players},
      {4, "Stilzit", board_kind, partnership_without_percentage},
      {5, "Arbitrage", board_kind, partnership},

      {6, "Een in een kleur", we_open, players},
      {7, "1K", we_open, players},
      {8, "1R", we_open, players},
      {9, "1H", we_open, players},
      {10, "1S", we_open, players},
      {11, "1SA", we_open, players},
      {12, "1SA (<12)", we_open, players},
      {13, "1SA (12-14)", we_open, players},
      {14, "1SA (15-17)", we_open, players},
      {15, "1SA (8-11, niet tegen wel)", we_open, players},
      {16, "1SA (12-14, niemand kwetsbaar)", we_open, players},
      {17, "1SA (15-17, kwetsbaar)", we_open, players},
      {18, "2K", we_open, players},
      {19, "2K (zwakke twee R)", we_open, players},
      {20, "2K (sterk)", we_open, players},
      {21, "2R", we_open, players},
      {22, "multi 2R (0-6, niet tegen wel)", we_open, players},
      {23, "multi 2R (4-6, niemand kwetsbaar)", we_open, players},
      {24, "multi 2R (8-11, kwetsbaar)", we_open, players},
      {25, "2H", we_open, players},
      {26, "2S", we_open, players},
      {27, "zwakke 2H/S - 5-krt", we_open, players},
      {28, "zwakke 2H/S - 5-krt (0-7) kwets of niem", we_open, players},
      {29, "zwakke 2H/S - 5-krt (8-11)", we_open, players},
      {30, "zwakke 2H/S - 6-krt (0-7) niet tegen wel", we_open, players},
      {31, "zwakke 2H/S - 6-krt (0-7) overig", we_open, players},
      {32, "zwakke 2H/S - 6-krt (8-11)", we_open, players},
      {33, "Muiderberg (0-11)", we_open, players},
      {34, "Muiderberg (0-6, niet tegen wel)", we_open, players},
      {35, "Muiderberg (4-6, niemand kwetsbaar)", we_open, players},
      {36, "Muiderberg (8-11, kwetsbaar)", we_open, players},
      {37, "Muiderberg (8-11, kwetsbaar, 4-krt laag)", we_open, players},
      {38, "2SA", we_open, players},
      {39, "2SA (20-21)", we_open, players},
      {40, "Preemptief op 3-hoogte", we_open, players},
      {41, "Preemptief op 3-hoogte (niet tegen wel)", we_open, players},
      {42, "Preemptief op 3-hoogte (gelijke kw)", we_open, players},
      {43, "Preemptief op 3-hoogte (wel tegen niet)", we_open, players},
      {44, "Preemptief op 4-hoogte", we_open, players},
      {45, "Preemptief op 4-hoogte (niet tegen wel)", we_open, players},
      {46, "Preemptief op 4-hoogte (gelijke kw)", we_open, players},
      {47, "Preemptief op 4-hoogte (wel tegen niet)", we_open, players},

      {48, "Informatie doublet", they_overcall_1x, players},
      {49, "Volgbod op 1-hoogte", they_overcall_1x, players},
      {50, "Volgbod op 2-hoogte", they_overcall_1x, players},
      {51, "Sprongvolgbod op 2-hoogte", they_overcall_1x, players},
      {52, "Volgbod van 2 in openingskleur", they_overcall_1x, players},
      {53, "2SA volgbod", they_overcall_1x, players},
      {54, "Sprongvolgbod op 3-hoogte", they_overcall_1x, players},
      {55, "Volgbod van 3 in openingskleur", they_overcall_1x, players},
      {56, "Sprongvolgbod op 4-hoogte of hoger", they_overcall_1x, players},
      {57, "Na volgbod biedt Ah 2 kleur boven opening", they_overcall_1x, players},

      {58, "1SA-(2K)", they_overcall_1nt, players},

      {59, "Een in een kleur", they_open, players},
      {60, "1K", they_open, players},
      {61, "1R", they_open, players},
      {62, "1H", they_open, players},
      {63, "1S", they_open, players},
      {64, "1SA", they_open, players},
      {65, "1SA (<12)", they_open, players},
      {66, "1SA (12-14)", they_open, players},
      {67, "1SA (15-17)", they_open, players},
      {68, "2K", they_open, players},
      {69, "2R", they_open, players},
      {70, "2H/S", they_open, players},
      {71, "2SA", they_open, players},
      {72, "2SA (20-21)", they_open, players},
      {73, "Preemptief op 3-hoogte", they_open, players},
      {74, "Preemptief op 4-hoogte", they_open, players},

      {75, "Informatie doublet", we_overcall_1x, players},
      {76, "Volgbod op 1-hoogte", we_overcall_1x, players},
      {77, "Volgbod op 2-hoogte", we_overcall_1x, players},
      {78, "Sprongvolgbod op 2-hoogte", we_overcall_1x, players},
      {79, "Volgbod op 3-hoogte", we_overcall_1x, players},
      {80, "Volgbod van 2 in openingskleur", we_overcall_1x, players},
      {81, "Volgbod van 3 in openingskleur", we_overcall_1x, players},
      {82, "2SA volgbod", we_overcall_1x, players},

      {83, "doublet na 1SA opening", we_overcall_1nt, players},
      {84, "2K", we_overcall_1nt, players},
      {85, "2K (54 in de majors)", we_overcall_1nt, players},
      {86, "2R", we_overcall_1nt, players},
      {87, "2H/S", we_overcall_1nt, players},
      {88, "2SA", we_overcall_1nt, players},
      {89, "3X", we_overcall_1nt, players},

      {90, "Deelscore", we_play, players},
      {91, "Deelscore (troef)", we_play, players},
      {92, "Deelscore (SA)", we_play, players},
      {93, "Gedoubleerde deelscore", we_play, players},
      {94, "Gedoubleerde manche", we_play, players},
      {95, "Geredoubleerd contract", we_play, players},
      {96, "Manche", we_play, players},
      {97, "Manche (troef)", we_play, players},
      {98, "Manche (SA)", we_play, players},
      {99, "Klein slem", we_play, players},
      {100, "Klein slem (gehaald)", we_play, players},
      {101, "Klein slem (down)", we_play, players},
      {102, "Groot slem", we_play, players},
      {103, "Groot slem (gehaald)", we_play, players},
      {104, "Groot slem (down)", we_play, players},
      {105, "Niet geboden slem (12+ slagen gehaald)", we_play, players},

      {106, "Deelscore", they_play, players},
      {107, "Deelscore (troef)", they_play, players},
      {108, "Deelscore (SA)", they_play, players},
      {109, "Gedoubleerde deelscore", they_play, players},
      {110, "Gedoubleerde deelscore (down)", they_play, players},
      {111, "Gedoubleerde deelscore (gehaald)", they_play, players},
      {112, "Manche", they_play, players},
      {113, "Manche (troef)", they_play, players},
      {114, "Manche (SA)", they_play, players},
      {115, "Gedoubleerde manche", they_play, players},
      {116, "Klein slem", they_play, players},
      {117, "Groot slem", they_play, players},
      {118, "Geredoubleerd contract", they_play, players},

      {119, "Wij hebben een 7-kaart", other, players},
      {120, "Wij hebben een 8-kaart  of langer", other, players},
      {121, "Troefstart (door ons)", other, players},
      {122, "Troefstart (door tegenpartij)", other, players},
  });
}();

// A group's headings: `title` heads it in the settings file and the situation list, `heading` in
// the overview reports. The two are worded differently.
struct GroupHeading {
  Group group;
  std::string_view title;
  std::string_view heading;
};

// Every group but board_kind, in catalogue order.
inline constexpr GroupHeading kGroupHeadings[] = {
    {Group::we_open, "Wij openen:", "Wij openen:"},
    {Group::they_overcall_1x,
     "Zij bieden na opening 1 in een kleur:", "Zij bieden na opening van 1 in kleur"},
    {Group::they_overcall_1nt, "Zij bieden na 1SA", "Zij bieden na 1sa"},
    {Group::they_open, "Zij openen:", "Zij openen:"},
    {Group::we_overcall_1x,
     "Wij bieden na 1 in een kleur:", "Wij bieden na opening van 1 in een kleur:"},
    {Group::we_overcall_1nt, "Wij bieden na 1SA:", "Wij bieden na 1SA"},
    {Group::we_play, "Wij spelen:", "Wij spelen:"},
    {Group::they_play, "Zij spelen:", "Zij spelen:"},
    {Group::other, "Overig:", "Overig:"},
};

// The number of the first situation of group `g`.
constexpr int group_start(Group g) {
  for (const Situation& s : kSituations)
    if (s.group == g) return s.number;
  return -1;
}

// The headings of the group whose first situation is `n`; null when no headed group starts
// there (situation 0 opens board_kind, which has none).
constexpr const GroupHeading* group_heading_at(int n) {
  if (n <= 0 || n >= static_cast<int>(kSituations.size())) return nullptr;
  const Group g = kSituations[static_cast<std::size_t>(n)].group;
  if (kSituations[static_cast<std::size_t>(n - 1)].group == g) return nullptr;
  return &kGroupHeadings[static_cast<std::size_t>(g) - 1];
}

// The overview row kind of situation `n`; a number outside the catalogue gives a row with
// player cells.
constexpr RowKind row_kind(int n) {
  if (n < 0 || n >= static_cast<int>(kSituations.size())) return RowKind::players;
  return kSituations[static_cast<std::size_t>(n)].row;
}

// The checks on the table.
namespace catalogue_checks {

constexpr bool numbered_in_order() {
  for (std::size_t i = 0; i < kSituations.size(); ++i)
    if (kSituations[i].number != static_cast<int>(i)) return false;
  return true;
}

// Every description fits its column, in ASCII alone: its bytes are its characters, so the
// column padded by bytes (Catalogue::padded_description) lines up whatever the reports' rule
// for names.
constexpr bool descriptions_fit() {
  for (const Situation& s : kSituations) {
    if (s.description.size() > static_cast<std::size_t>(kDescriptionWidth)) return false;
    for (char c : s.description)
      if (static_cast<unsigned char>(c) > 0x7f) return false;
  }
  return true;
}

// Each group's situations stand together, the groups follow each other in the order of
// Group, and none is left out.
constexpr bool groups_contiguous() {
  int previous = -1;
  for (const Situation& s : kSituations) {
    const int group = static_cast<int>(s.group);
    if (group != previous && group != previous + 1) return false;
    previous = group;
  }
  return previous == static_cast<int>(Group::other);
}

constexpr bool headings_in_order() {
  int expect = static_cast<int>(Group::board_kind) + 1;
  for (const GroupHeading& k : kGroupHeadings)
    if (static_cast<int>(k.group) != expect++) return false;
  return expect == static_cast<int>(Group::other) + 1;
}

}  // namespace catalogue_checks

static_assert(catalogue_checks::numbered_in_order(),
              "situations are numbered 0, 1, 2, ... in table order, one entry per number");
static_assert(kSituations.size() <= static_cast<std::size_t>(kTallyRecords),
              "every situation has a slot in the per-situation tables");
static_assert(catalogue_checks::descriptions_fit(),
              "a description is ASCII and fits in kDescriptionWidth characters");
static_assert(catalogue_checks::groups_contiguous(),
              "each group's situations stand together, groups in the order of Groep");
static_assert(catalogue_checks::headings_in_order(),
              "kGroepskoppen holds every group after soort_spel, in the order of Groep");
