// A program whose reports write to memory, for tests that run the page chain without files
// for the pages and the reports (the partnership files in data stay on disk).
#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>

#include "run/program.h"

// A program with the default settings, `console` as its standard output, and the reports of
// `mode` in memory. Its choice has the mode; the page file name is "p.txt".
std::unique_ptr<Program> memory_program(std::ostream& console, RunMode mode = RunMode::single_file);

// The program's report of type W.
template <class W>
const W& report(const Program& prog) {
  for (const auto& w : prog.run.writers)
    if (const auto* found = dynamic_cast<const W*>(w.get())) return *found;
  throw std::logic_error("no such report in this run mode");
}
