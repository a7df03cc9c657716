// Fuzz target: arbitrary bytes as one session page through the whole chain of a batch run
// with the trace on: page read, header, every board parsed, analysed, counted, traced and
// written as PBN (session and selection), the details lines, the session overview and the
// partnership totals. Everything but the partnership files and overzicht.txt goes to memory;
// those live in a temporary working folder made at start-up, entered for each input and
// emptied after it. The fuzzer's own folders stay relative to where it was started, but a
// crash is written while the temporary folder is current: give -artifact_prefix an absolute
// path. An input may end normally or in the error stop; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/fatal.h"
#include "counting/catalogue.h"
#include "counting/settings_file.h"
#include "reports/totals.h"
#include "run/page_loop.h"
#include "run/programma.h"

namespace fs = std::filesystem;

namespace {

fs::path werkmap;   // the temporary working folder
fs::path startmap;  // where the fuzzer was started

// The default settings, with every situation selected so that each counted board also goes
// through the selection writer.
const Catalogue& basis_catalogus() {
  static const Catalogue cat = [] {
    Catalogue c;
    std::ostringstream standaard, console;
    s0150_print_lijst('p', standaard);
    lees_instellingen(standaard.str(), c, console);
    c.sel_pbn.fill(true);
    return c;
  }();
  return cat;
}

void leeg_map(const fs::path& map) {
  std::error_code ec;
  for (fs::directory_iterator it(map, ec), einde; !ec && it != einde; it.increment(ec))
    fs::remove_all(it->path(), ec);
}

void ruim_werkmap_op() {
  std::error_code ec;
  fs::remove_all(werkmap, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::random_device rd;
  werkmap = fs::temp_directory_path() /
            ("kaartlens_fuzz_" + std::to_string(rd()) + "_" + std::to_string(rd()));
  fs::create_directories(werkmap / "output");
  fs::create_directories(werkmap / "data");
  startmap = fs::current_path();
  std::atexit(ruim_werkmap_op);
  basis_catalogus();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto prog = std::make_unique<Programma>();
  prog->cat = basis_catalogus();
  RunState& run = prog->run;
  std::ostringstream console, fouten, details, csv, selectie, pbn, overzicht;
  std::istringstream invoer;  // every trace pause meets the end of input at once
  run.con.out = &console;
  run.con.err = &fouten;
  run.con.in = &invoer;
  run.batch = true;
  run.test = true;
  run.file_in = "pagina.txt";
  run.details.txt = &details;
  run.details.csv = &csv;
  run.fsel = &selectie;

  const std::string_view tekst(reinterpret_cast<const char*>(data), size);
  fs::current_path(werkmap);
  try {
    verwerk_pagina_tekst(*prog, tekst, pbn, overzicht);
    s0600_alle_totalen_per_paar(console, run.fh, prog->sessie, prog->cat, prog->tal);
  } catch (const FatalError&) {
    // The error stop is a valid end for any page.
  }
  run.fh.close();
  leeg_map("data");
  leeg_map("output");
  fs::current_path(startmap);
  return 0;
}
