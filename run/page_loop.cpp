#include <string>
#include <string_view>

#include "counting/board_counting.h"
#include "page/board_parser.h"
#include "page/page_reader.h"
#include "reports/overview.h"
#include "reports/pbn_writer.h"
#include "run/fatal.h"
#include "run/programma.h"
#include "run/run_modes.h"
#include "run/runs.h"
#include "run/strings.h"

namespace {

bool is_spelmarkering(std::string_view regel) {
  return regel.find("Spel ") != std::string_view::npos &&
         regel.find("up <#begin>") != std::string_view::npos;
}

// Parses, counts and writes every board whose marker line follows the header.
void verwerk_spellen(Programma& prog) {
  RunState& run = prog.run;
  LineTable& regels = prog.regels;
  for (; regels.lnum < regels.regelnum; ++regels.lnum) {
    if (is_spelmarkering(regels.line[static_cast<std::size_t>(regels.lnum)])) {
      ++run.totaal_spel;
      ++run.spelnummer;
      s0410_spel(regels, prog.sessie, prog.spel, *run.out);
      s0420_spel_tellingen(run, prog.sessie, prog.spel, prog.feiten, prog.cat, prog.tal);
      s0430_print_pbn(run.fh, 0, prog.spel, prog.sessie, run.spelnummer);
      if (run.print_pbn && run.fsel)
        s0430_print_pbn(*run.fsel, 1, prog.spel, prog.sessie, run.spelnummer);
    }
    run.aant_spellen = run.spelnummer;
  }
}

void schrijf_batchregel(const Programma& prog) {
  const RunState& run = prog.run;
  const Session& s = prog.sessie;
  const SpelRecord& r = prog.spel.spel;
  *run.out << "Bestand " << run.file_in << "  " << r.event << " - " << r.dag << '-' << r.maand
           << '-' << r.jaar << ", " << run.aant_spellen << " spellen  " << s.naam_1 << '-'
           << s.naam_2 << ' ' << (s.paren ? "(paren)" : "(butler)") << '\n';
}

// The session PBN file is done; the same name with .txt receives the session overview.
void schrijf_sessie_overzicht(Programma& prog) {
  RunState& run = prog.run;
  run.fh.close();
  zet_extensie(run.file_out, "txt");
  run.fh.open(run.file_out);
  if (!run.fh.is_open()) fatal(40);
  schrijf_sessie_kop(run.fh, prog.sessie, prog.spel);
  s0650_print_overzicht(run.fh, prog.tal.stat, prog.cat, prog.sessie);
}

}  // namespace

void zet_extensie(std::string& naam, std::string_view extensie) {
  std::size_t punt = naam.find('.');
  if (punt == std::string::npos) {
    naam += '.';
  } else {
    naam.resize(punt + 1);
  }
  naam += extensie;
}

void s0200_sessie(Programma& prog) {
  RunState& run = prog.run;
  s0300_sessie_lees_regels(run, prog.regels, prog.sessie, prog.spel);
  s0400_sessie_header(run, prog.regels, prog.sessie, prog.spel);
  s0405_sessie_initialiseer(prog.tal, prog.cat);
  if (prog.sessie.skip_bestand) return;
  ++run.totaal_bestand;
  verwerk_spellen(prog);
  if (run.batch) schrijf_batchregel(prog);
  schrijf_sessie_overzicht(prog);
}
