#include "run/page_loop.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/output_file.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/partnership_file.h"
#include "page/board_parser.h"
#include "page/header.h"
#include "page/page_reader.h"
#include "reports/overview.h"
#include "reports/pbn_writer.h"
#include "run/board_step.h"
#include "run/programma.h"

namespace {

bool is_spelmarkering(std::string_view regel) {
  return regel.find("Spel ") != std::string_view::npos &&
         regel.find("up <#begin>") != std::string_view::npos;
}

// The page counters start again on every page.
void nieuwe_pagina(RunState& run) {
  run.spelnummer = 0;
  run.aant_spellen = 0;
}

void parseer_kop(Programma& prog) {
  RunState& run = prog.run;
  parseer_header(PaginaBron{*run.con.out, run.file_in, run.batch}, prog.regels, prog.sessie,
                 prog.spel, run.file_out);
}

// The header, then the session PBN file created as run.fh (stop 40 when it cannot be).
void s0400_sessie_header(Programma& prog) {
  RunState& run = prog.run;
  parseer_kop(prog);
  if (prog.sessie.skip_bestand) return;
  open_uitvoer(run.fh, run.file_out, run.fh_buffer, RunState::kSessieBuffer);
}

// Parses and counts every board whose marker line follows the header and writes it as a
// PBN game to `pbn` (and to the selection file when one of its situations is selected).
void verwerk_spellen(Programma& prog, std::ostream& pbn) {
  RunState& run = prog.run;
  LineTable& regels = prog.regels;
  for (; regels.lnum < regels.regelnum(); ++regels.lnum) {
    if (is_spelmarkering(regels.line[static_cast<std::size_t>(regels.lnum)])) {
      ++run.totaal_spel;
      ++run.spelnummer;
      s0410_spel(regels, prog.sessie, prog.spel, *run.con.out);
      s0420_spel_tellingen(run, prog.sessie, prog.spel, prog.feiten, prog.cat, prog.tal);
      s0430_print_pbn(run.schrijfbuffer, pbn, false, prog.spel, prog.sessie, run.spelnummer);
      if (run.print_pbn && run.fsel)
        s0430_print_pbn(run.schrijfbuffer, *run.fsel, true, prog.spel, prog.sessie, run.spelnummer);
      // Test hook: the process ends here as a killed one would, nothing flushed or closed.
      if (run.test_stop_na_spel == run.totaal_spel) std::_Exit(kTestStopStatus);
    }
    run.aant_spellen = run.spelnummer;
  }
}

void schrijf_batchregel(const Programma& prog) {
  const RunState& run = prog.run;
  const Session& s = prog.sessie;
  const SpelRecord& r = prog.spel.record;
  *run.con.out << "Bestand " << run.file_in << "  " << r.event << " - " << r.dag << '-' << r.maand
               << '-' << r.jaar << ", " << run.aant_spellen << " spellen  " << s.naam_1 << '-'
               << s.naam_2 << " (" << scoring_woord(s.scoring) << ")\n";
}

// A batch passes over files that are no session page without a word, but one that looks like
// a page is named where it is passed over, on standard error.
void meld_overgeslagen(RunState& run) {
  run.con.out->flush();
  *run.con.err << "Bestand " << run.file_in
               << " overgeslagen: geen pagina met een persoonlijk resultaat.\n";
  run.con.err->flush();
}

// The steps after the header that do not depend on where the files go: the session
// tallies cleared, then, unless the page is passed over, the board loop into `pbn` and the
// batch console line. False for a page passed over.
bool verwerk_pagina(Programma& prog, std::ostream& pbn) {
  RunState& run = prog.run;
  s0405_sessie_initialiseer(prog.tal);
  begin_pagina(prog.tal.pagina);
  if (prog.sessie.skip_bestand) {
    if (run.batch && lijkt_op_pagina(prog.regels)) meld_overgeslagen(run);
    return false;
  }
  ++run.totaal_bestand;
  verwerk_spellen(prog, pbn);
  if (run.batch) schrijf_batchregel(prog);
  run.html.sessie(prog.sessie, prog.spel.record, run.aant_spellen, prog.tal.session[0]);
  return true;
}

void schrijf_sessie_overzicht(const Programma& prog, std::ostream& fh) {
  schrijf_sessie_kop(fh, prog.sessie, prog.spel);
  s0650_print_overzicht(fh, prog.tal.session, prog.cat, prog.sessie);
}

// The last step of a page, after its session files are complete: the partnership files
// receive the page's boards, all at once. A page that stopped before this adds nothing.
void sluit_pagina_af(Programma& prog) {
  schrijf_pagina_partnerships(prog.tal.pagina, prog.grootboek, prog.run.file_in, prog.run.batch);
}

// The page run.file_in from its file to its session files and its partnership files.
void lees_en_verwerk_pagina(Programma& prog) {
  RunState& run = prog.run;
  nieuwe_pagina(run);
  s0300_sessie_lees_regels(PaginaBron{*run.con.out, run.file_in, run.batch}, prog.regels,
                           prog.sessie, prog.spel);
  s0400_sessie_header(prog);
  if (!verwerk_pagina(prog, run.fh)) return;
  // The session PBN file is done; the same name with .txt receives the session overview.
  sluit_uitvoer(run.fh, run.file_out);
  zet_extensie(run.file_out, "txt");
  open_uitvoer(run.fh, run.file_out, run.fh_buffer, RunState::kSessieBuffer);
  schrijf_sessie_overzicht(prog, run.fh);
  sluit_uitvoer(run.fh, run.file_out);
  sluit_pagina_af(prog);
}

// Runs `doe` for the page run.file_in: a stop that leaves it without a file of its own was
// found in that page.
template <class Doe>
void op_pagina(RunState& run, Doe&& doe) {
  try {
    doe();
  } catch (FatalError& fout) {
    if (fout.plaats.bestand.empty()) fout.plaats.bestand = run.file_in;
    throw;
  }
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
  op_pagina(run, [&] { lees_en_verwerk_pagina(prog); });
}

void verwerk_pagina_tekst(Programma& prog, std::string_view tekst, std::ostream& pbn,
                          std::ostream& overzicht) {
  op_pagina(prog.run, [&] {
    nieuwe_pagina(prog.run);
    lees_pagina_uit_tekst(prog.regels, prog.sessie, prog.spel, std::string(tekst));
    parseer_kop(prog);
    if (!verwerk_pagina(prog, pbn)) return;
    zet_extensie(prog.run.file_out, "txt");
    schrijf_sessie_overzicht(prog, overzicht);
    sluit_pagina_af(prog);
  });
}
