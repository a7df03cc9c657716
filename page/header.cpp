#include <algorithm>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/paths.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/header.h"
#include "page/session.h"

namespace {

using std::string_view;

bool begint_met(string_view s, string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool bevat(string_view s, string_view deel) {
  return s.find(deel) != string_view::npos;
}

// Position of the next blank from `pos`, or the end of the line when none follows.
std::size_t naar_blanco(string_view r, std::size_t pos) {
  std::size_t b = r.find(' ', pos < r.size() ? pos : r.size());
  return b == string_view::npos ? r.size() : b;
}

std::size_t sla_wit_over(string_view r, std::size_t pos) {
  while (pos < r.size() && i_isspace(r[pos])) ++pos;
  return pos;
}

// The next word: from `pos` past the current word and the white space after it.
std::size_t volgend_woord(string_view r, std::size_t pos) {
  return sla_wit_over(r, naar_blanco(r, pos));
}

std::string deel_van(string_view r, std::size_t pos, std::size_t n) {
  if (pos >= r.size()) return "";
  return std::string(r.substr(pos, n));
}

// Moves lnum to the next significant line. A page that ends first stops with `ontbreekt`:
// the stop of the header line that was expected there.
string_view volgende_regel(LineTable& regels, std::ostream& console, Stop ontbreekt) {
  while (++regels.lnum < regels.regelnum())
    if (lees_regel(regels, regels.lnum, console))
      return regels.line[static_cast<std::size_t>(regels.lnum)];
  fatal(ontbreekt);
}

// Event, date and owner joined into a file name. Besides the characters that the name rule
// replaces, path separators, characters Windows forbids in names and control characters
// become "_" too, so that no page can make a path outside the folder output.
std::string sessie_bestandsnaam(const SpelRecord& r, const std::string& naam_1) {
  std::string naam = r.event + r.jaar + r.maand + r.dag + "_" + naam_1;
  constexpr string_view kVervangen = ". /$[]:;<>\\*?\"|";
  for (char& c : naam) {
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || kVervangen.find(c) != string_view::npos) c = '_';
  }
  return join_path("output", naam + ".pbn");
}

// Decides the kind of page from its first line. Returns false for a page to pass over. A page
// whose UTF-16 text could not be read whole is of no known kind, whatever its first line says.
bool bepaal_soort(const PaginaBron& bron, Session& sessie, const LineTable& regels) {
  const string_view eerste = regels.line.empty() ? string_view() : string_view(regels.line[0]);
  const Plaats eerste_regel{.regel = 0};
  if (regels.onleesbaar) {
    // Passed over or refused below, as a page of no known kind.
  } else if (begint_met(eerste, "Cijfermatig")) {
    sessie.skip_bestand = true;
    return false;
  } else if (begint_met(eerste, "Toernooiresultaat")) {
    sessie.soort = PageKind::toernooi;
    sessie.skip_bestand = false;
    return true;
  } else if (eerste == "Toernooi") {
    bron.con << "\nBestand " << bron.file_in
             << " heeft niet het juiste formaat (mogelijk de pagina met \n"
             << "de uitslag i.p.v. het persoonlijk resultaat).\n"
             << "\nProgramma beeindigd.\n";
    fatal(Stop::pagina_is_uitslag, eerste_regel);
  } else if (begint_met(eerste, "Evaluatie Competitieresultaten")) {
    sessie.soort = PageKind::competitie;
    sessie.skip_bestand = false;
    return true;
  }
  sessie.skip_bestand = true;
  if (bron.batch) return false;
  bron.con << "\nBestand " << bron.file_in << " heeft niet het juiste formaat\n";
  if (regels.onleesbaar) fatal(Stop::pagina_tekens_onleesbaar, Plaats{.regel = regels.onleesbaar});
  fatal(Stop::pagina_onbekende_soort, eerste_regel);
}

// The owner's name is the rest of the line after the first blank (tournament) or the second
// blank (competition).
std::string eigenaar(string_view r, int blanco_s) {
  std::size_t pos = 0;
  for (int i = 0; i < blanco_s; ++i) {
    std::size_t b = r.find(' ', pos);
    if (b == string_view::npos) return "";
    pos = b + 1;
  }
  return std::string(r.substr(pos));
}

void lees_datum(string_view r, SpelRecord& spel) {
  std::size_t pos = volgend_woord(r, 1);
  if (pos < r.size()) ++pos;
  pos = volgend_woord(r, pos);
  spel.dag = deel_van(r, pos, 2);
  spel.maand = deel_van(r, pos + 3, 2);
  spel.jaar = deel_van(r, pos + 6, 4);
}

// The text after the line's first word; only its first two blanks become "_".
std::string lees_event(string_view r) {
  std::size_t pos = volgend_woord(r, 1);
  std::string event = deel_van(r, pos, string_view::npos);
  trim_rechts_behalve_eerste(event);
  std::size_t blanco = event.find(' ');
  if (blanco != std::string::npos) {
    event[blanco] = '_';
    blanco = event.find(' ', blanco + 1);
    if (blanco != std::string::npos) event[blanco] = '_';
  }
  return event;
}

void lees_scorevorm(string_view r, Session& sessie) {
  std::string vorm = deel_van(r, volgend_woord(r, 1), 8);
  if (bevat(vorm, "Paren")) {
    sessie.scoring = Scoring::paren;
  } else if (bevat(vorm, "Butler")) {
    sessie.scoring = Scoring::butler;
  } else {
    fatal(Stop::header_scorevorm_onbekend);
  }
}

// The header lines after the owner's line (regels.lnum): date, event, scoring form.
void lees_kopregels(std::ostream& con, LineTable& regels, Session& sessie, Board& spel) {
  sessie.naam_1 = eigenaar(regels.line[static_cast<std::size_t>(regels.lnum)],
                           sessie.soort == PageKind::competitie ? 2 : 1);

  string_view r = volgende_regel(regels, con, Stop::header_datum_ontbreekt);
  if (!begint_met(r, "Datum")) fatal(Stop::header_geen_datum);
  lees_datum(r, spel.record);

  if (sessie.soort == PageKind::toernooi) {
    r = volgende_regel(regels, con, Stop::header_toernooi_ontbreekt);
    if (!bevat(r, "Toernooi")) fatal(Stop::header_geen_toernooi);
    spel.record.event = lees_event(r);
    r = volgende_regel(regels, con, Stop::header_scorevorm_ontbreekt);
    if (!begint_met(r, "Scorevorm")) fatal(Stop::header_geen_scorevorm);
    lees_scorevorm(r, sessie);
  } else {
    spel.record.event = "Competitie";
  }

  r = volgende_regel(regels, con, Stop::header_resultaat_ontbreekt);
  if (!begint_met(r, "Resultaat")) fatal(Stop::header_geen_resultaat);
  if (sessie.soort == PageKind::competitie) {
    if (bevat(r, "%")) {
      sessie.scoring = Scoring::paren;
    } else if (bevat(r, "IMP")) {
      sessie.scoring = Scoring::butler;
    } else {
      fatal(Stop::header_resultaat_onbekend);
    }
  }
}

}  // namespace

void parseer_header(const PaginaBron& bron, LineTable& regels, Session& sessie, Board& spel,
                    std::string& file_out) {
  std::ostream& con = bron.con;
  regels.lnum = -1;
  bool eigenaar_gevonden = false;
  while (++regels.lnum < regels.regelnum()) {
    if (lees_regel(regels, regels.lnum, con)) {
      eigenaar_gevonden = true;
      break;
    }
  }
  if (!bepaal_soort(bron, sessie, regels)) return;
  try {
    if (!eigenaar_gevonden) fatal(Stop::header_geen_eigenaar);
    lees_kopregels(con, regels, sessie, spel);
  } catch (FatalError& fout) {
    // The line the header parser stood on; a page that ended first, at its last line.
    if (!fout.plaats.regel)
      fout.plaats.regel = std::clamp(regels.lnum, 0, std::max(0, regels.regelnum() - 1));
    throw;
  }
  file_out = sessie_bestandsnaam(spel.record, sessie.naam_1);
  sessie.totaal_telling = true;
}
