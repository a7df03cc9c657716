#include <algorithm>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/paths.h"
#include "base/strings.h"
#include "page/board.h"
#include "page/header.h"
#include "page/session.h"
#include "page/stops.h"

namespace {

using std::string_view;

bool starts_with(string_view s, string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool contains(string_view s, string_view part) {
  return s.find(part) != string_view::npos;
}

// Position of the next blank from `pos`, or the end of the line when none follows.
std::size_t to_blank(string_view r, std::size_t pos) {
  std::size_t b = r.find(' ', pos < r.size() ? pos : r.size());
  return b == string_view::npos ? r.size() : b;
}

std::size_t skip_white(string_view r, std::size_t pos) {
  while (pos < r.size() && is_c_space(r[pos])) ++pos;
  return pos;
}

// The next word: from `pos` past the current word and the white space after it.
std::size_t next_word(string_view r, std::size_t pos) {
  return skip_white(r, to_blank(r, pos));
}

std::string part_of(string_view r, std::size_t pos, std::size_t n) {
  if (pos >= r.size()) return "";
  return std::string(r.substr(pos, n));
}

// Moves current to the next significant line. A page that ends first stops with `missing`:
// the stop of the header line that was expected there.
string_view next_line(LineTable& lines, std::ostream& console, PageStop missing) {
  while (++lines.current < lines.line_count())
    if (is_significant_line(lines, lines.current, console))
      return lines.line[static_cast<std::size_t>(lines.current)];
  fatal(missing);
}

// Event, date and owner joined into a file name. Besides the characters that the name rule
// replaces, path separators, characters Windows forbids in names and control characters
// become "_" too, so that no page can make a path outside the folder output.
std::string session_file_name(const Session& session) {
  std::string name =
      session.event + session.year + session.month + session.day + "_" + session.owner_name;
  constexpr string_view kReplace = ". /$[]:;<>\\*?\"|";
  for (char& c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || kReplace.find(c) != string_view::npos) c = '_';
  }
  return join_path("output", name + ".pbn");
}

// Decides the kind of page from its first line. Returns false for a page to pass over. A page
// whose UTF-16 text could not be read whole is of no known kind, whatever its first line says.
bool kind_of_page(const PageSource& source, Session& session, const LineTable& lines) {
  const string_view first = lines.line.empty() ? string_view() : string_view(lines.line[0]);
  const Location first_line{.line = 0};
  if (lines.unreadable) {
    // Passed over or refused below, as a page of no known kind.
  } else if (starts_with(first, "Cijfermatig")) {
    session.pass_over = true;
    return false;
  } else if (starts_with(first, "Toernooiresultaat")) {
    session.kind = PageKind::tournament;
    session.pass_over = false;
    return true;
  } else if (first == "Toernooi") {
    source.con << "\nBestand " << source.page_file
               << " heeft niet het juiste formaat (mogelijk de pagina met \n"
               << "de uitslag i.p.v. het persoonlijk resultaat).\n"
               << "\nProgramma beeindigd.\n";
    fatal(PageStop::page_is_event_results, first_line);
  } else if (starts_with(first, "Evaluatie Competitieresultaten")) {
    session.kind = PageKind::competition;
    session.pass_over = false;
    return true;
  }
  session.pass_over = true;
  if (source.batch) return false;
  source.con << "\nBestand " << source.page_file << " heeft niet het juiste formaat\n";
  if (lines.unreadable)
    fatal(PageStop::page_unreadable_characters, Location{.line = lines.unreadable});
  fatal(PageStop::page_of_unknown_kind, first_line);
}

// The owner's name is the rest of the line after the first blank (tournament) or the second
// blank (competition).
std::string owner(string_view r, int blank_s) {
  std::size_t pos = 0;
  for (int i = 0; i < blank_s; ++i) {
    std::size_t b = r.find(' ', pos);
    if (b == string_view::npos) return "";
    pos = b + 1;
  }
  return std::string(r.substr(pos));
}

void read_date(string_view r, Session& session) {
  std::size_t pos = next_word(r, 1);
  if (pos < r.size()) ++pos;
  pos = next_word(r, pos);
  session.day = part_of(r, pos, 2);
  session.month = part_of(r, pos + 3, 2);
  session.year = part_of(r, pos + 6, 4);
}

// The text after the line's first word, as the page writes it.
std::string read_event(string_view r) {
  std::size_t pos = next_word(r, 1);
  std::string event = part_of(r, pos, string_view::npos);
  trim_right_except_first(event);
  return event;
}

// The event in the form of the file names: only its first two blanks become "_".
std::string event_for_files(std::string event) {
  std::size_t blank = event.find(' ');
  if (blank != std::string::npos) {
    event[blank] = '_';
    blank = event.find(' ', blank + 1);
    if (blank != std::string::npos) event[blank] = '_';
  }
  return event;
}

void read_scoring_form(string_view r, Session& session) {
  std::string form = part_of(r, next_word(r, 1), 8);
  if (contains(form, "Paren")) {
    session.scoring = Scoring::pairs;
  } else if (contains(form, "Butler")) {
    session.scoring = Scoring::butler;
  } else {
    fatal(PageStop::header_scoring_form_unknown);
  }
}

// The header lines after the owner's line (lines.current): date, event, scoring form.
void read_header_lines(std::ostream& con, LineTable& lines, Session& session) {
  session.owner_name = owner(lines.line[static_cast<std::size_t>(lines.current)],
                             session.kind == PageKind::competition ? 2 : 1);

  string_view r = next_line(lines, con, PageStop::header_date_missing);
  if (!starts_with(r, "Datum")) fatal(PageStop::header_no_date);
  read_date(r, session);

  if (session.kind == PageKind::tournament) {
    r = next_line(lines, con, PageStop::header_tournament_missing);
    if (!contains(r, "Toernooi")) fatal(PageStop::header_no_tournament);
    session.event_as_written = read_event(r);
    session.event = event_for_files(session.event_as_written);
    r = next_line(lines, con, PageStop::header_scoring_form_missing);
    if (!starts_with(r, "Scorevorm")) fatal(PageStop::header_no_scoring_form);
    read_scoring_form(r, session);
  } else {
    session.event = "Competitie";
    session.event_as_written = session.event;
  }

  r = next_line(lines, con, PageStop::header_result_missing);
  if (!starts_with(r, "Resultaat")) fatal(PageStop::header_no_result);
  if (session.kind == PageKind::competition) {
    if (contains(r, "%")) {
      session.scoring = Scoring::pairs;
    } else if (contains(r, "IMP")) {
      session.scoring = Scoring::butler;
    } else {
      fatal(PageStop::header_result_unknown);
    }
  }
}

}  // namespace

void parse_header(const PageSource& source, LineTable& lines, Session& session,
                  std::string& session_file) {
  std::ostream& con = source.con;
  lines.current = -1;
  bool owner_found = false;
  while (++lines.current < lines.line_count()) {
    if (is_significant_line(lines, lines.current, con)) {
      owner_found = true;
      break;
    }
  }
  if (!kind_of_page(source, session, lines)) return;
  try {
    if (!owner_found) fatal(PageStop::header_no_owner);
    read_header_lines(con, lines, session);
  } catch (FatalError& error) {
    // The line the header parser stood on; a page that ended first, at its last line.
    if (!error.location.line)
      error.location.line = std::clamp(lines.current, 0, std::max(0, lines.line_count() - 1));
    throw;
  }
  session_file = session_file_name(session);
  session.partnership_counting = true;
}
