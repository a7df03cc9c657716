#include "reports/overview.h"

#include <string>
#include <string_view>

#include "base/strings.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// Appends spaces to `s` until it is `breedte` characters long; a longer text is left as is.
void vul_aan(std::string& s, std::size_t breedte) {
  if (s.size() < breedte) s.append(breedte - s.size(), ' ');
}

// The header line: names and scoring form, then "score" above the total cell and the two
// names above the player cells. Butler cells are wider, so its columns start further right.
std::string kopregel(const Session& sessie) {
  const bool butler = sessie.scoring == Scoring::butler;
  std::string regel = "Totalen " + sessie.naam_1 + " - " + sessie.naam_2;
  regel += butler ? " (butler) " : " (paren)   ";
  vul_aan(regel, butler ? 55 : 51);
  regel += "score";
  regel.append(butler ? 15 : 10, ' ');
  std::string eerste = sessie.naam_1;
  vul_aan(eerste, butler ? 21 : 14);
  regel += eerste;
  regel += sessie.naam_2;
  regel += '\n';
  return regel;
}

struct Groepskop {
  int Catalogue::*start;
  std::string_view tekst;
};

constexpr Groepskop kGroepskoppen[] = {
    {&Catalogue::aant_wij_openen, "Wij openen:"},
    {&Catalogue::aant_zij_volgen_na_1x, "Zij bieden na opening van 1 in kleur"},
    {&Catalogue::aant_zij_volgen_na_1nt, "Zij bieden na 1sa"},
    {&Catalogue::aant_zij_openen, "Zij openen:"},
    {&Catalogue::aant_wij_volgen_na_1x, "Wij bieden na opening van 1 in een kleur:"},
    {&Catalogue::aant_wij_volgen_na_1nt, "Wij bieden na 1SA"},
    {&Catalogue::aant_wij_spelen, "Wij spelen:"},
    {&Catalogue::aant_zij_spelen, "Zij spelen:"},
    {&Catalogue::aant_overig, "Overig:"},
};

void schrijf_groepskoppen(std::ostream& fh, const Catalogue& cat, int n) {
  for (const Groepskop& kop : kGroepskoppen) {
    if (cat.*kop.start != n) continue;
    std::string regel(kop.tekst);
    vul_aan(regel, 51);
    fh << '\n' << regel << '\n';
  }
}

// Totaal, Stilzit and Arbitrage are not attributed to either player.
bool heeft_spelerscellen(int n) {
  return n != 0 && n != 4 && n != 5;
}

void schrijf_rij(std::ostream& fh, const Tally& t, const Catalogue& cat, const Session& sessie,
                 int n) {
  const std::string& omschrijving = cat.stat_type[static_cast<std::size_t>(n)];
  if (n == 0)
    fh << omschrijving << "     ";
  else
    fh << strprintf("%4d ", n) << omschrijving;
  print_aant_perc(fh, n, t.score_sum, t.count, sessie);
  if (heeft_spelerscellen(n)) {
    print_aant_perc(fh, n, t.score_sum_1, t.count_1, sessie);
    print_aant_perc(fh, n, t.score_sum_2, t.count_2, sessie);
  }
  fh << '\n';
}

}  // namespace

void schrijf_sessie_kop(std::ostream& fh, const Session& sessie, const Board& spel) {
  if (sessie.soort == PageKind::competitie)
    fh << "Overzicht competitieresultaten " << sessie.naam_1 << '\n';
  else
    fh << "Overzicht resultaten toernooi " << spel.spel.event << '\n';
  fh << strprintf("Datum : %2s-%2s-%s\n", spel.spel.dag.c_str(), spel.spel.maand.c_str(),
                  spel.spel.jaar.c_str());
}

void s0650_print_overzicht(std::ostream& fh, const TallyTable& stat, const Catalogue& cat,
                           const Session& sessie) {
  fh << kopregel(sessie);
  const int laatste = cat.aant_tellingen < kTallyRecords ? cat.aant_tellingen : kTallyRecords - 1;
  for (int n = 0; n <= laatste; ++n) {
    schrijf_groepskoppen(fh, cat, n);
    const Tally& t = stat[static_cast<std::size_t>(n)];
    if (cat.sel_print[static_cast<std::size_t>(n)] &&
        t.count >= static_cast<float>(cat.minimum_situatie))
      schrijf_rij(fh, t, cat, sessie, n);
  }
  fh << "\n\f\n";
}

void print_aant_perc(std::ostream& fh, int index, float score_sum, float count,
                     const Session& sessie) {
  fh << strprintf("%5.0f ", static_cast<double>(count));
  const float gemiddelde = count > 0 ? score_sum / count : 0.0f;
  if (sessie.scoring == Scoring::paren) {
    if (count > 0 && index != 4)
      fh << strprintf("%9s", strprintf("(%5.2f%%)", static_cast<double>(gemiddelde)).c_str());
    else
      fh << std::string(9, ' ');
  } else {
    if (count > 0)
      fh << strprintf("%6s", strprintf("%+.0f", static_cast<double>(score_sum)).c_str()) << ' '
         << strprintf("%-8s", strprintf("(%+2.2f)", static_cast<double>(gemiddelde)).c_str());
    else
      fh << std::string(15, ' ');
  }
}
