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
enum class Groep {
  soort_spel,  // totals and kinds of board; the only group without headings
  wij_openen,
  zij_volgen_na_1x,
  zij_volgen_na_1nt,
  zij_openen,
  wij_volgen_na_1x,
  wij_volgen_na_1nt,
  wij_spelen,
  zij_spelen,
  overig,
};

// What a situation's row in the overview reports holds.
enum class RijSoort {
  spelers,      // number and description, the total cell and a cell per player
  partnership,  // number and description and the total cell: no player is credited
  partnership_zonder_percentage,  // as partnership, and at pairs the cell shows no percentage
  totaal,                         // the description without a number, and the total cell
};

struct Situatie {
  int nummer;
  std::string_view beschrijving;  // before padding to kDescriptionWidth
  Groep groep;
  RijSoort rij;
};

inline constexpr auto kSituaties = [] {
  using enum Groep;
  using enum RijSoort;
  return std::to_array<Situatie>({
      {0, "Totaal", soort_spel, totaal},
      {1, "Afspel", soort_spel, spelers},
      {2, "Tegenspel", soort_spel, spelers},
      {3, "Rondpas", soort_spel, spelers},
      {4, "Stilzit", soort_spel, partnership_zonder_percentage},
      {5, "Arbitrage", soort_spel, partnership},

      {6, "Een in een kleur", wij_openen, spelers},
      {7, "1K", wij_openen, spelers},
      {8, "1R", wij_openen, spelers},
      {9, "1H", wij_openen, spelers},
      {10, "1S", wij_openen, spelers},
      {11, "1SA", wij_openen, spelers},
      {12, "1SA (<12)", wij_openen, spelers},
      {13, "1SA (12-14)", wij_openen, spelers},
      {14, "1SA (15-17)", wij_openen, spelers},
      {15, "1SA (8-11, niet tegen wel)", wij_openen, spelers},
      {16, "1SA (12-14, niemand kwetsbaar)", wij_openen, spelers},
      {17, "1SA (15-17, kwetsbaar)", wij_openen, spelers},
      {18, "2K", wij_openen, spelers},
      {19, "2K (zwakke twee R)", wij_openen, spelers},
      {20, "2K (sterk)", wij_openen, spelers},
      {21, "2R", wij_openen, spelers},
      {22, "multi 2R (0-6, niet tegen wel)", wij_openen, spelers},
      {23, "multi 2R (4-6, niemand kwetsbaar)", wij_openen, spelers},
      {24, "multi 2R (8-11, kwetsbaar)", wij_openen, spelers},
      {25, "2H", wij_openen, spelers},
      {26, "2S", wij_openen, spelers},
      {27, "zwakke 2H/S - 5-krt", wij_openen, spelers},
      {28, "zwakke 2H/S - 5-krt (0-7) kwets of niem", wij_openen, spelers},
      {29, "zwakke 2H/S - 5-krt (8-11)", wij_openen, spelers},
      {30, "zwakke 2H/S - 6-krt (0-7) niet tegen wel", wij_openen, spelers},
      {31, "zwakke 2H/S - 6-krt (0-7) overig", wij_openen, spelers},
      {32, "zwakke 2H/S - 6-krt (8-11)", wij_openen, spelers},
      {33, "Muiderberg (0-11)", wij_openen, spelers},
      {34, "Muiderberg (0-6, niet tegen wel)", wij_openen, spelers},
      {35, "Muiderberg (4-6, niemand kwetsbaar)", wij_openen, spelers},
      {36, "Muiderberg (8-11, kwetsbaar)", wij_openen, spelers},
      {37, "Muiderberg (8-11, kwetsbaar, 4-krt laag)", wij_openen, spelers},
      {38, "2SA", wij_openen, spelers},
      {39, "2SA (20-21)", wij_openen, spelers},
      {40, "Preemptief op 3-hoogte", wij_openen, spelers},
      {41, "Preemptief op 3-hoogte (niet tegen wel)", wij_openen, spelers},
      {42, "Preemptief op 3-hoogte (gelijke kw)", wij_openen, spelers},
      {43, "Preemptief op 3-hoogte (wel tegen niet)", wij_openen, spelers},
      {44, "Preemptief op 4-hoogte", wij_openen, spelers},
      {45, "Preemptief op 4-hoogte (niet tegen wel)", wij_openen, spelers},
      {46, "Preemptief op 4-hoogte (gelijke kw)", wij_openen, spelers},
      {47, "Preemptief op 4-hoogte (wel tegen niet)", wij_openen, spelers},

      {48, "Informatie doublet", zij_volgen_na_1x, spelers},
      {49, "Volgbod op 1-hoogte", zij_volgen_na_1x, spelers},
      {50, "Volgbod op 2-hoogte", zij_volgen_na_1x, spelers},
      {51, "Sprongvolgbod op 2-hoogte", zij_volgen_na_1x, spelers},
      {52, "Volgbod van 2 in openingskleur", zij_volgen_na_1x, spelers},
      {53, "2SA volgbod", zij_volgen_na_1x, spelers},
      {54, "Sprongvolgbod op 3-hoogte", zij_volgen_na_1x, spelers},
      {55, "Volgbod van 3 in openingskleur", zij_volgen_na_1x, spelers},
      {56, "Sprongvolgbod op 4-hoogte of hoger", zij_volgen_na_1x, spelers},
      {57, "Na volgbod biedt Ah 2 kleur boven opening", zij_volgen_na_1x, spelers},

      {58, "1SA-(2K)", zij_volgen_na_1nt, spelers},

      {59, "Een in een kleur", zij_openen, spelers},
      {60, "1K", zij_openen, spelers},
      {61, "1R", zij_openen, spelers},
      {62, "1H", zij_openen, spelers},
      {63, "1S", zij_openen, spelers},
      {64, "1SA", zij_openen, spelers},
      {65, "1SA (<12)", zij_openen, spelers},
      {66, "1SA (12-14)", zij_openen, spelers},
      {67, "1SA (15-17)", zij_openen, spelers},
      {68, "2K", zij_openen, spelers},
      {69, "2R", zij_openen, spelers},
      {70, "2H/S", zij_openen, spelers},
      {71, "2SA", zij_openen, spelers},
      {72, "2SA (20-21)", zij_openen, spelers},
      {73, "Preemptief op 3-hoogte", zij_openen, spelers},
      {74, "Preemptief op 4-hoogte", zij_openen, spelers},

      {75, "Informatie doublet", wij_volgen_na_1x, spelers},
      {76, "Volgbod op 1-hoogte", wij_volgen_na_1x, spelers},
      {77, "Volgbod op 2-hoogte", wij_volgen_na_1x, spelers},
      {78, "Sprongvolgbod op 2-hoogte", wij_volgen_na_1x, spelers},
      {79, "Volgbod op 3-hoogte", wij_volgen_na_1x, spelers},
      {80, "Volgbod van 2 in openingskleur", wij_volgen_na_1x, spelers},
      {81, "Volgbod van 3 in openingskleur", wij_volgen_na_1x, spelers},
      {82, "2SA volgbod", wij_volgen_na_1x, spelers},

      {83, "doublet na 1SA opening", wij_volgen_na_1nt, spelers},
      {84, "2K", wij_volgen_na_1nt, spelers},
      {85, "2K (54 in de majors)", wij_volgen_na_1nt, spelers},
      {86, "2R", wij_volgen_na_1nt, spelers},
      {87, "2H/S", wij_volgen_na_1nt, spelers},
      {88, "2SA", wij_volgen_na_1nt, spelers},
      {89, "3X", wij_volgen_na_1nt, spelers},

      {90, "Deelscore", wij_spelen, spelers},
      {91, "Deelscore (troef)", wij_spelen, spelers},
      {92, "Deelscore (SA)", wij_spelen, spelers},
      {93, "Gedoubleerde deelscore", wij_spelen, spelers},
      {94, "Gedoubleerde manche", wij_spelen, spelers},
      {95, "Geredoubleerd contract", wij_spelen, spelers},
      {96, "Manche", wij_spelen, spelers},
      {97, "Manche (troef)", wij_spelen, spelers},
      {98, "Manche (SA)", wij_spelen, spelers},
      {99, "Klein slem", wij_spelen, spelers},
      {100, "Klein slem (gehaald)", wij_spelen, spelers},
      {101, "Klein slem (down)", wij_spelen, spelers},
      {102, "Groot slem", wij_spelen, spelers},
      {103, "Groot slem (gehaald)", wij_spelen, spelers},
      {104, "Groot slem (down)", wij_spelen, spelers},
      {105, "Niet geboden slem (12+ slagen gehaald)", wij_spelen, spelers},

      {106, "Deelscore", zij_spelen, spelers},
      {107, "Deelscore (troef)", zij_spelen, spelers},
      {108, "Deelscore (SA)", zij_spelen, spelers},
      {109, "Gedoubleerde deelscore", zij_spelen, spelers},
      {110, "Gedoubleerde deelscore (down)", zij_spelen, spelers},
      {111, "Gedoubleerde deelscore (gehaald)", zij_spelen, spelers},
      {112, "Manche", zij_spelen, spelers},
      {113, "Manche (troef)", zij_spelen, spelers},
      {114, "Manche (SA)", zij_spelen, spelers},
      {115, "Gedoubleerde manche", zij_spelen, spelers},
      {116, "Klein slem", zij_spelen, spelers},
      {117, "Groot slem", zij_spelen, spelers},
      {118, "Geredoubleerd contract", zij_spelen, spelers},

      {119, "Wij hebben een 7-kaart", overig, spelers},
      {120, "Wij hebben een 8-kaart  of langer", overig, spelers},
      {121, "Troefstart (door ons)", overig, spelers},
      {122, "Troefstart (door tegenpartij)", overig, spelers},
  });
}();

// A group's headings: `titel` heads it in the settings file and the situation list, `kop` in
// the overview reports. The two are worded differently.
struct Groepskop {
  Groep groep;
  std::string_view titel;
  std::string_view kop;
};

// Every group but soort_spel, in catalogue order.
inline constexpr Groepskop kGroepskoppen[] = {
    {Groep::wij_openen, "Wij openen:", "Wij openen:"},
    {Groep::zij_volgen_na_1x,
     "Zij bieden na opening 1 in een kleur:", "Zij bieden na opening van 1 in kleur"},
    {Groep::zij_volgen_na_1nt, "Zij bieden na 1SA", "Zij bieden na 1sa"},
    {Groep::zij_openen, "Zij openen:", "Zij openen:"},
    {Groep::wij_volgen_na_1x,
     "Wij bieden na 1 in een kleur:", "Wij bieden na opening van 1 in een kleur:"},
    {Groep::wij_volgen_na_1nt, "Wij bieden na 1SA:", "Wij bieden na 1SA"},
    {Groep::wij_spelen, "Wij spelen:", "Wij spelen:"},
    {Groep::zij_spelen, "Zij spelen:", "Zij spelen:"},
    {Groep::overig, "Overig:", "Overig:"},
};

// The number of the first situation of group `g`.
constexpr int groep_start(Groep g) {
  for (const Situatie& s : kSituaties)
    if (s.groep == g) return s.nummer;
  return -1;
}

// The headings of the group whose first situation is `n`; null when no headed group starts
// there (situation 0 opens soort_spel, which has none).
constexpr const Groepskop* groepskop_bij(int n) {
  if (n <= 0 || n >= static_cast<int>(kSituaties.size())) return nullptr;
  const Groep g = kSituaties[static_cast<std::size_t>(n)].groep;
  if (kSituaties[static_cast<std::size_t>(n - 1)].groep == g) return nullptr;
  return &kGroepskoppen[static_cast<std::size_t>(g) - 1];
}

// The overview row kind of situation `n`; a number outside the catalogue gives a row with
// player cells.
constexpr RijSoort rij_soort(int n) {
  if (n < 0 || n >= static_cast<int>(kSituaties.size())) return RijSoort::spelers;
  return kSituaties[static_cast<std::size_t>(n)].rij;
}

// The checks on the table.
namespace catalogus_controle {

constexpr bool genummerd_op_volgorde() {
  for (std::size_t i = 0; i < kSituaties.size(); ++i)
    if (kSituaties[i].nummer != static_cast<int>(i)) return false;
  return true;
}

constexpr bool beschrijvingen_passen() {
  for (const Situatie& s : kSituaties)
    if (s.beschrijving.size() > static_cast<std::size_t>(kDescriptionWidth)) return false;
  return true;
}

// Each group's situations stand together, the groups follow each other in the order of
// Groep, and none is left out.
constexpr bool groepen_aaneengesloten() {
  int vorige = -1;
  for (const Situatie& s : kSituaties) {
    const int groep = static_cast<int>(s.groep);
    if (groep != vorige && groep != vorige + 1) return false;
    vorige = groep;
  }
  return vorige == static_cast<int>(Groep::overig);
}

constexpr bool koppen_op_volgorde() {
  int verwacht = static_cast<int>(Groep::soort_spel) + 1;
  for (const Groepskop& k : kGroepskoppen)
    if (static_cast<int>(k.groep) != verwacht++) return false;
  return verwacht == static_cast<int>(Groep::overig) + 1;
}

}  // namespace catalogus_controle

static_assert(catalogus_controle::genummerd_op_volgorde(),
              "situations are numbered 0, 1, 2, ... in table order, one entry per number");
static_assert(kSituaties.size() <= static_cast<std::size_t>(kTallyRecords),
              "every situation has a slot in the per-situation tables");
static_assert(catalogus_controle::beschrijvingen_passen(),
              "a description fits in kDescriptionWidth characters");
static_assert(catalogus_controle::groepen_aaneengesloten(),
              "each group's situations stand together, groups in the order of Groep");
static_assert(catalogus_controle::koppen_op_volgorde(),
              "kGroepskoppen holds every group after soort_spel, in the order of Groep");
