#include <string>
#include <vector>

#include "run/menu.h"

#include "base/fatal.h"
#include "base/listing.h"
#include "base/strings.h"
#include "counting/partnership_totals.h"
#include "run/batch_run.h"
#include "run/page_name.h"
#include "run/program.h"
#include "run/run_writers.h"
#include "run/screen.h"
#include "run/version.h"

namespace {

constexpr const char* kMenuText =
    "Kaartlens - versie " KAARTLENS_VERSION " - d.d. " KAARTLENS_VERSION_DATE
    "\n"
    "----------------------------------------------\n"
    "\n"
    "Conversie van de in Kwintaal gespeelde spellen naar het standaard PBN (Portable Bridge "
    "Notation) format,\n"
    "met een telling van aantallen en scores per type handen en per speler.\n"
    "\n"
    "NB - Keuzes voor selecties die je wilt zien en voor maxima die het.\n"
    "programma moet hanteren kun je instellen in het bestand 'Init_Kaartlens.csv'.\n"
    "\n"
    "Voer in : \n"
    "- de bestandsnaam\n"
    "- B (batch) of  [Enter] (geen invoer) voor verwerking van alle beschikbare bestanden in de "
    "folder,\n"
    "  en het aanmaken van een cijfermatig overzicht van alle gespeelde spellen.\n"
    "- L (list)  voor een overzicht van alle selecties die worden gemaakt\n"
    "- E voor einde \n"
    "\n\nInvoer : ";

// Reads one whole input line, its line break included when there was one. End of input
// before any character counts as the command "e".
std::string read_input_line(RunState& run) {
  run.con.out->flush();
  std::string line;
  if (!std::getline(*run.con.in, line)) return "e";
  // getline drops the line break, and meets the end of input only when the last line has none.
  // Putting the break back makes a bare Enter arrive as "\n", which process_input maps to "b"; its
  // trim must therefore leave the first character in place.
  if (!run.con.in->eof()) line += '\n';
  return line;
}

// Lower-cases, echoes the line break, trims and maps the two special inputs.
std::string process_input(RunState& run, std::string line) {
  to_lower_ascii(line);
  *run.con.out << '\n';
  trim_right_except_first(line);
  if (line == "7381") return "t";
  if (!line.empty() && line[0] == '\n') return "b";
  return line;
}

// The L command: the situation list written through its writer, then a wait.
void show_list(Program& prog) {
  RunState& run = prog.run;
  // Kept in run.writers and not in a local, because kaartlens_main abandons the writers it finds
  // there when a stop is thrown halfway.
  run.writers = list_writers();
  for (auto& w : run.writers) w->begin_batch();
  PartnershipTotals no_totals(prog.tallies, *run.con.out);
  for (auto& w : run.writers) w->end_batch(no_totals);
  run.writers.clear();
  *run.con.out << "\nOverzicht in de output folder in het bestand 'lijst.txt.'\n";
  *run.con.out << "\n\nEnter om door te gaan....";
  wait_for_enter(run.con);
}

// The typed line without the blanks around it and its line end, in the case it was typed.
std::string typed_name(const std::string& line) {
  std::size_t begin = 0, end = line.size();
  while (begin < end && is_c_space(line[begin])) ++begin;
  while (end > begin && is_c_space(line[end - 1])) --end;
  return line.substr(begin, end - begin);
}

// A typed name that finds no page: the message, the pages of the folder nearest to it, and a
// wait before the menu comes back. `shown` is the name as the menu read it.
void say_not_found(RunState& run, const std::string& shown, const std::string& typed) {
  std::ostream& con = *run.con.out;
  con << "Bestand " << shown << " niet gevonden\n";
  const std::vector<std::string> near = closest_page_names(typed, list_files(".", ".txt"));
  if (near.empty()) {
    con << "Er staan geen pagina's (.txt) in deze map.\n";
  } else {
    con << (near.size() == 1 ? "Bedoel je misschien deze pagina?\n"
                             : "Bedoel je misschien een van deze pagina's?\n");
    for (const std::string& name : near) con << "  " << name << '\n';
  }
  con << "\nEnter om terug te gaan naar het menu .... ";
  wait_for_enter(run.con);
}

// Prepares the batch run: the page list, written and read back.
bool choose_batch(RunChoice& choice, RunMode mode, Console& con) {
  choice.page_list = write_page_list(con);
  choice.mode = mode;
  return true;
}

}  // namespace

bool run_menu(Program& prog) {
  RunState& run = prog.run;
  std::string input;
  for (;;) {
    clear_screen(run.con);
    *run.con.out << kMenuText;
    const std::string line = read_input_line(run);
    input = process_input(run, line);

    if (equal_text(input, "e")) {
      *run.con.out << "Programma beeindigd. \n";
      return false;
    }
    if (equal_text(input, "l")) {
      show_list(prog);
      continue;
    }
    if (equal_text(input, "b")) return choose_batch(prog.choice, RunMode::batch, run.con);
    if (equal_text(input, "t")) return choose_batch(prog.choice, RunMode::trace_batch, run.con);
    prog.choice.mode = RunMode::single_file;
    const std::string typed = typed_name(line);
    std::string found = find_page_file(typed);
    if (found.empty()) {
      say_not_found(run, input, typed);
      continue;
    }
    prog.choice.page_file = found;
    return true;
  }
}
