#include "reports/trace.h"

#include <optional>
#include <string>

#include "base/console.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// The seat's letter; a board without declarer shows '-'.
char zit_letter(std::optional<Zetel> zit) {
  return zit ? letter(*zit) : '-';
}

double punten(const Facts& f, Zetel zit) {
  return static_cast<double>(f.hcp[zit]);
}

// The role of a seat as the trace labels it. Any seat that is not speler_1, lho or rho,
// a missing declarer included, gets the partner's label.
Rol rol_van(const Board& spel, std::optional<Zetel> zit) {
  if (zit == spel.speler_1) return Rol::speler_1;
  if (zit == spel.lho) return Rol::lho;
  if (zit == spel.rho) return Rol::rho;
  return Rol::speler_2;
}

const char* rol_kort(Rol rol) {
  switch (rol) {
    case Rol::speler_1:
      return "(speler_1)";
    case Rol::lho:
      return "(lho)";
    case Rol::rho:
      return "(rho)";
    case Rol::speler_2:
      break;
  }
  return "(speler_2)";
}

// "(speler_1 - naam)" for us, "(lho)" or "(rho)" for them.
std::string rol_met_naam(Rol rol, const Session& sessie) {
  if (rol == Rol::speler_1) return "(speler_1 - " + sessie.naam_1 + ")";
  if (rol == Rol::speler_2) return "(speler_2 - " + sessie.naam_2 + ")";
  return rol_kort(rol);
}

// The calls, four to a line. The first entry is always shown; the list ends before the
// first empty entry after it.
void schrijf_biedingen(std::ostream& con, const Board& spel) {
  int getoond = 0;
  for (int i = 0; i == 0 || !spel.call(i).empty(); ++i) {
    con << strprintf("bod[%d]=%s  ", i + 1, spel.call(i).c_str());
    if (++getoond % 4 == 0) con << '\n';
  }
  if (getoond % 4 != 0) con << '\n';
}

}  // namespace

void s0010_TestPrint(std::ostream& con, const std::string& file_out, const Session& sessie,
                     const Board& spel, const Facts& f) {
  con << strprintf("\nfile_out=%s, board=%d, %s - %s - ", file_out.c_str(), spel.number,
                   sessie.naam_1.c_str(), sessie.naam_2.c_str())
      << scoring_woord(sessie.scoring) << '\n';
  const auto vlag = [&spel](Afloop afloop) { return spel.afloop == afloop ? 1 : 0; };
  con << strprintf("rondpas=%d, stilzit=%d, arbitrage=%d\n", vlag(Afloop::rondpas),
                   vlag(Afloop::stilzit), vlag(Afloop::arbitrage));
  con << strprintf(
      "speler_1=%c (%.0f hcp), speler_2=%c (%.0f hcp), rho=%c (%.0f p), lho=%c (%.0f p)\n",
      zit_letter(spel.speler_1), punten(f, spel.speler_1), zit_letter(spel.speler_2),
      punten(f, spel.speler_2), zit_letter(spel.rho), punten(f, spel.rho), zit_letter(spel.lho),
      punten(f, spel.lho));
  con << strprintf("dealer=%c ", zit_letter(spel.dealer))
      << rol_kort(rol_van(spel, spel.dealer))
      // Unknown until a board with a known vulnerability word: shown as "-".
      << strprintf(", kwetsbaarheid=%c \n", f.kwetsbaarheid ? letter(*f.kwetsbaarheid) : '-');
  con << strprintf("openaar=%c ", zit_letter(f.openaar))
      << rol_met_naam(rol_van(spel, f.openaar), sessie)
      << strprintf(", opening=%s (%.0f p)\n", f.opening.c_str(), punten(f, f.openaar));
  con << strprintf("Aantal biedingen=%d\n", spel.biedingen());
  schrijf_biedingen(con, spel);
  con << strprintf("leider=%c ", zit_letter(spel.leider))
      << rol_met_naam(rol_van(spel, spel.leider), sessie) << " \n";

  const bool wij = spel.leider == spel.speler_1 || spel.leider == spel.speler_2;
  const std::string uitkomst = spel.played.size() >= 2 ? spel.played[1] : std::string();
  con << (wij ? "Wij spelen " : "Zij spelen ")
      << strprintf("%s (%d slagen), ", spel.record.contract.c_str(), spel.slagen_geboden)
      // A board without play has no strain: shown as "-" rather than a NUL byte.
      << strprintf("speelsoort=%c, uitkomst=%s\n", f.speelsoort ? f.speelsoort : '-',
                   uitkomst.c_str());
  con << strprintf("Resultaat '%s' (%d slagen) =%s, score=%0.2f", spel.record.resultaat.c_str(),
                   spel.slagen_gemaakt, spel.score.c_str(), static_cast<double>(spel.iscoreMP_IMP))
      << (sessie.scoring == Scoring::paren ? "%" : "") << "\n\n";
  con << "                                                    aantal\n"
         "   nr omschrijving                              sessie     totaal\n";
}

void trace_situatie_begin(std::ostream& con, int index) {
  if (index < 0 || index >= kTallyRecords) return;
  con << strprintf("%4d ", index) << Catalogue::stat_type[static_cast<std::size_t>(index)];
}

void trace_situatie_eind(std::ostream& con, const Tallies& tal, int index) {
  if (index < 0 || index >= kTallyRecords) return;
  const auto i = static_cast<std::size_t>(index);
  con << strprintf("%6.0f %10.0f\n", static_cast<double>(tal.session[i].count),
                   static_cast<double>(tal.stat_tot()[i].count));
}

void trace_pauze(Console& con) {
  *con.out << "\nEnter om door te gaan....";
  wacht_op_enter(con);
}
