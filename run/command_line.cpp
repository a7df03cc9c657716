/*
 * Sorts the arguments into a request and answers it: answer_command_line switches on what
 * read_command_line finds and either returns nothing, so that main goes on to the menu, or writes
 * the text and returns the exit status.
 */
#include "run/command_line.h"

#include "run/version.h"

namespace {

// The version and date macros are joined to the literals around them at compile time, so both must
// expand to string literals.
constexpr const char* kAboutText =
    "Kaartlens - versie " KAARTLENS_VERSION " - d.d. " KAARTLENS_VERSION_DATE
    "\n"
    "\n"
    "Kaartlens zet de pagina's met persoonlijke resultaten die je uit Kwintaal hebt\n"
    "opgeslagen om in PBN-bestanden (een per pagina) en telt per spel welke situaties\n"
    "erin voorkwamen (openingen, volgbiedingen, contracten en hun afloop, lange\n"
    "kleuren, troefstart), hoe vaak en met welke score, per sessie en per partnership.\n"
    "\n"
    "Het werkt in de map waarin het gestart wordt: het leest de pagina's (*.txt) in\n"
    "die map, maakt daar de instellingen Init_Kaartlens.csv en de mappen output en\n"
    "data, en zet alles wat het maakt in de map output.\n"
    "\n"
    "Start het zonder argumenten; het menu vraagt wat het moet doen: een bestandsnaam\n"
    "voor een pagina, B (of alleen Enter) voor alle pagina's van de map, L voor de\n"
    "lijst met situaties, E om te stoppen.\n"
    "\n"
    "  kaartlens --help, -h of /?   deze tekst\n"
    "  kaartlens --version          deze tekst\n";

}  // namespace

// Only a lone argument, matched exactly and by case, can be a request: "-h" gives about, while
// "-H" or "-h --version" gives unknown.
CommandLineRequest read_command_line(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return CommandLineRequest::run;
  if (arguments.size() == 1) {
    const std::string& a = arguments[0];
    if (a == "--help" || a == "-h" || a == "/?" || a == "--version")
      return CommandLineRequest::about;
  }
  return CommandLineRequest::unknown;
}

std::string about_text() {
  return kAboutText;
}

std::optional<int> answer_command_line(const std::vector<std::string>& arguments, Console& con) {
  switch (read_command_line(arguments)) {
    case CommandLineRequest::run:
      return std::nullopt;
    case CommandLineRequest::about:
      *con.out << about_text() << std::flush;
      // The flush above comes first, so that a failed write of buffered text already shows in the
      // stream's state here.
      return con.out->fail() ? -1 : 0;  // a text that could not be written is no success
    case CommandLineRequest::unknown:
      break;
  }
  // Each argument brings its own leading space, so "a" and "b" print as "Onbekende argumenten: a
  // b".
  std::string named;
  for (const std::string& a : arguments) named += " " + a;
  *con.err << (arguments.size() == 1 ? "Onbekend argument:" : "Onbekende argumenten:") << named
           << "\n\n"
           << about_text() << std::flush;
  return 2;
}
