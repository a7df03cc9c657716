/*
 * Fills a catalogue with the fixed Dutch descriptions of the situations and the numbers at which
 * their groups begin. A description's position in the table is its situation number, so order
 * carries the meaning: texts such as "1K" or "Manche" occur in several groups, and only the number
 * tells them apart. The table and the group numbers are kept by hand side by side and must change
 * together.
 */
#include <string_view>

#include "counting/catalogue.h"

namespace {

// Descriptions of situations 0 to 122 in catalogue order, before padding.
constexpr std::string_view kBeschrijvingen[] = {
    "Totaal",
    "Afspel",
    "Tegenspel",
    "Rondpas",
    "Stilzit",
    "Arbitrage",
    "Een in een kleur",
    "1K",
    "1R",
    "1H",
    "1S",
    "1SA",
    "1SA (<12)",
    "1SA (12-14)",
    "1SA (15-17)",
    "1SA (8-11, niet tegen wel)",
    "1SA (12-14, niemand kwetsbaar)",
    "1SA (15-17, kwetsbaar)",
    "2K",
    "2K (zwakke twee R)",
    "2K (sterk)",
    "2R",
    "multi 2R (0-6, niet tegen wel)",
    "multi 2R (4-6, niemand kwetsbaar)",
    "multi 2R (8-11, kwetsbaar)",
    "2H",
    "2S",
    "zwakke 2H/S - 5-krt",
    "zwakke 2H/S - 5-krt (0-7) kwets of niem",
    "zwakke 2H/S - 5-krt (8-11)",
    "zwakke 2H/S - 6-krt (0-7) niet tegen wel",
    "zwakke 2H/S - 6-krt (0-7) overig",
    "zwakke 2H/S - 6-krt (8-11)",
    "Muiderberg (0-11)",
    "Muiderberg (0-6, niet tegen wel)",
    "Muiderberg (4-6, niemand kwetsbaar)",
    "Muiderberg (8-11, kwetsbaar)",
    "Muiderberg (8-11, kwetsbaar, 4-krt laag)",
    "2SA",
    "2SA (20-21)",
    "Preemptief op 3-hoogte",
    "Preemptief op 3-hoogte (niet tegen wel)",
    "Preemptief op 3-hoogte (gelijke kw)",
    "Preemptief op 3-hoogte (wel tegen niet)",
    "Preemptief op 4-hoogte",
    "Preemptief op 4-hoogte (niet tegen wel)",
    "Preemptief op 4-hoogte (gelijke kw)",
    "Preemptief op 4-hoogte (wel tegen niet)",
    "Informatie doublet",
    "Volgbod op 1-hoogte",
    "Volgbod op 2-hoogte",
    "Sprongvolgbod op 2-hoogte",
    "Volgbod van 2 in openingskleur",
    "2SA volgbod",
    "Sprongvolgbod op 3-hoogte",
    "Volgbod van 3 in openingskleur",
    "Sprongvolgbod op 4-hoogte of hoger",
    "Na volgbod biedt Ah 2 kleur boven opening",
    "1SA-(2K)",
    "Een in een kleur",
    "1K",
    "1R",
    "1H",
    "1S",
    "1SA",
    "1SA (<12)",
    "1SA (12-14)",
    "1SA (15-17)",
    "2K",
    "2R",
    "2H/S",
    "2SA",
    "2SA (20-21)",
    "Preemptief op 3-hoogte",
    "Preemptief op 4-hoogte",
    "Informatie doublet",
    "Volgbod op 1-hoogte",
    "Volgbod op 2-hoogte",
    "Sprongvolgbod op 2-hoogte",
    "Volgbod op 3-hoogte",
    "Volgbod van 2 in openingskleur",
    "Volgbod van 3 in openingskleur",
    "2SA volgbod",
    "doublet na 1SA opening",
    "2K",
    "2K (54 in de majors)",
    "2R",
    "2H/S",
    "2SA",
    "3X",
    "Deelscore",
    "Deelscore (troef)",
    "Deelscore (SA)",
    "Gedoubleerde deelscore",
    "Gedoubleerde manche",
    "Geredoubleerd contract",
    "Manche",
    "Manche (troef)",
    "Manche (SA)",
    "Klein slem",
    "Klein slem (gehaald)",
    "Klein slem (down)",
    "Groot slem",
    "Groot slem (gehaald)",
    "Groot slem (down)",
    "Niet geboden slem (12+ slagen gehaald)",
    "Deelscore",
    "Deelscore (troef)",
    "Deelscore (SA)",
    "Gedoubleerde deelscore",
    "Gedoubleerde deelscore (down)",
    "Gedoubleerde deelscore (gehaald)",
    "Manche",
    "Manche (troef)",
    "Manche (SA)",
    "Gedoubleerde manche",
    "Klein slem",
    "Groot slem",
    "Geredoubleerd contract",
    "Wij hebben een 7-kaart",
    "Wij hebben een 8-kaart  of langer",
    "Troefstart (door ons)",
    "Troefstart (door tegenpartij)",
};

// Appends only the spaces that are short of kDescriptionWidth, so with a width of 41 "1K" gets 39
// of them. A longer text comes back whole, not cut.
std::string opgevuld(std::string_view tekst) {
  std::string s(tekst);
  // The test guards the subtraction: sizes are unsigned, so a longer text would otherwise wrap to
  // a huge count.
  if (s.size() < kDescriptionWidth) s.append(kDescriptionWidth - s.size(), ' ');
  return s;
}

}  // namespace

void bouw_catalogus(Catalogue& cat) {
  // Taken from the table itself, so the loop and the last number below follow an added description
  // without an edit.
  constexpr int aantal = static_cast<int>(std::size(kBeschrijvingen));
  for (int n = 0; n < aantal; ++n)
    cat.stat_type[static_cast<size_t>(n)] = opgevuld(kBeschrijvingen[n]);
  // Each group number is the index of that group's first description: 6 is the first "Een in een
  // kleur", 59 the second, 90 the first "Deelscore" and 106 the second. A description inserted or
  // removed earlier in the table shifts every later start, and nothing here checks that they still
  // agree.
  cat.aant_wij_openen = 6;
  cat.aant_zij_volgen_na_1x = 48;
  cat.aant_zij_volgen_na_1nt = 58;
  cat.aant_zij_openen = 59;
  cat.aant_wij_volgen_na_1x = 75;
  cat.aant_wij_volgen_na_1nt = 83;
  cat.aant_wij_spelen = 90;
  cat.aant_zij_spelen = 106;
  cat.aant_overig = 119;
  // The highest situation number, not how many there are: 123 descriptions give 122, so a loop
  // over them must include it.
  cat.aant_tellingen = aantal - 1;
}
