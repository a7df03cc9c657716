/*
 * Builds a Program whose settings come from the default list, written out as text and parsed back.
 */
#include "memory_program.h"

#include <sstream>

#include "counting/settings_file.h"
#include "run/run_writers.h"

std::unique_ptr<Program> memory_program(std::ostream& console, RunMode mode) {
  auto prog = std::make_unique<Program>();
  std::ostringstream defaults;
  write_situation_list('p', defaults);
  read_settings(defaults.str(), prog->cat, console);
  prog->run.con.out = &console;
  prog->choice.mode = mode;
  prog->page.page_file = "p.txt";
  prog->run.storage = Storage::memory;
  // Comes last, because it takes the settings, console and storage filled in above.
  prog->run.writers = run_writers(mode, prog->cat, prog->run.con, prog->run.storage);
  return prog;
}
