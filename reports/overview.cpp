#include "reports/overview.h"

#include <functional>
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

// Appends `tekst` to `uit` right-aligned in `breedte` characters, as "%<breedte>s" does.
void rechts_uitgelijnd(std::string& uit, std::string_view tekst, std::size_t breedte) {
  if (tekst.size() < breedte) uit.append(breedte - tekst.size(), ' ');
  uit += tekst;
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

// An empty line and the heading padded to 51.
void schrijf_groepskop(std::ostream& fh, std::string_view kop) {
  std::string regel(kop);
  vul_aan(regel, 51);
  fh << '\n' << regel << '\n';
}

void schrijf_rij(std::ostream& fh, const Tally& t, const Session& sessie, int n) {
  const std::string_view omschrijving = Catalogue::stat_type[static_cast<std::size_t>(n)];
  const RijSoort soort = rij_soort(n);
  if (soort == RijSoort::totaal)
    fh << omschrijving << "     ";
  else
    fh << strprintf("%4d ", n) << omschrijving;
  print_aant_perc(fh, n, t.score_sum, t.count, sessie);
  if (soort == RijSoort::spelers) {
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
    fh << "Overzicht resultaten toernooi " << spel.record.event << '\n';
  fh << strprintf("Datum : %2s-%2s-%s\n", spel.record.dag.c_str(), spel.record.maand.c_str(),
                  spel.record.jaar.c_str());
}

void doorloop_overzicht(const TallyTable& table, const Catalogue& cat,
                        const std::function<void(std::string_view kop)>& kop,
                        const std::function<void(int n)>& rij) {
  for (int n = 0; n <= Catalogue::aant_tellingen; ++n) {
    if (const Groepskop* g = groepskop_bij(n)) kop(g->kop);
    const Tally& t = table[static_cast<std::size_t>(n)];
    if (cat.sel_print[static_cast<std::size_t>(n)] &&
        t.count >= static_cast<float>(cat.minimum_situatie))
      rij(n);
  }
}

void s0650_print_overzicht(std::ostream& fh, const TallyTable& table, const Catalogue& cat,
                           const Session& sessie) {
  fh << kopregel(sessie);
  doorloop_overzicht(
      table, cat, [&fh](std::string_view kop) { schrijf_groepskop(fh, kop); },
      [&](int n) { schrijf_rij(fh, table[static_cast<std::size_t>(n)], sessie, n); });
  fh << "\n\f\n";
}

CelTeksten cel_teksten(int index, float score_sum, float count, bool paren) {
  CelTeksten cel;
  cel.aantal = vast_getal(static_cast<double>(count), 0);
  cel.heeft_score =
      count > 0 && (!paren || rij_soort(index) != RijSoort::partnership_zonder_percentage);
  if (!cel.heeft_score) return cel;
  cel.waarde = score_sum / count;
  if (paren) {
    cel.gemiddelde = vast_getal(static_cast<double>(cel.waarde), 2);
  } else {
    cel.som = vast_getal(static_cast<double>(score_sum), 0, true);
    cel.gemiddelde = vast_getal(static_cast<double>(cel.waarde), 2, true);
  }
  return cel;
}

void print_aant_perc(std::ostream& fh, int index, float score_sum, float count,
                     const Session& sessie) {
  // "%5.0f " of the count; pairs "(%5.2f%%)" right-aligned in 9; butler the sum in "%+.0f"
  // right-aligned in 6, a space and "(%+2.2f)" left-aligned in 8. A width applied to the
  // unpadded text gives the same bytes as the width in the conversion.
  const CelTeksten cel = cel_teksten(index, score_sum, count, sessie.scoring == Scoring::paren);
  std::string uit;
  rechts_uitgelijnd(uit, cel.aantal, 5);
  uit += ' ';
  if (sessie.scoring == Scoring::paren) {
    if (cel.heeft_score) {
      std::string procent = "(";
      rechts_uitgelijnd(procent, cel.gemiddelde, 5);
      procent += "%)";
      rechts_uitgelijnd(uit, procent, 9);
    } else {
      uit.append(9, ' ');
    }
  } else {
    if (cel.heeft_score) {
      rechts_uitgelijnd(uit, cel.som, 6);
      uit += ' ';
      std::string gemiddelde = "(" + cel.gemiddelde + ")";
      vul_aan(gemiddelde, 8);
      uit += gemiddelde;
    } else {
      uit.append(15, ' ');
    }
  }
  fh << uit;
}
