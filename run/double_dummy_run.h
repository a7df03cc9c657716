// The double-dummy analysis in a batch: switched on unless the environment variable
// KAARTLENS_DD is "0"; before the first page every board of the batch's pages is looked up in
// the cache and the rest solved, with a line on the console that shows the progress in place
// when standard output is a terminal.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct Program;
class DoubleDummyAnalysis;
class DoubleDummySolver;

// The solver as a batch sets it up: a thread per core the program may use (its CPU affinity),
// its tables bounded to 900 MB.
std::unique_ptr<DoubleDummySolver> make_batch_solver();

// The analysis of a batch with the real solver and the cache in data, or none when switched
// off.
std::unique_ptr<DoubleDummyAnalysis> make_double_dummy_analysis();

// The boards of the page whose file holds `content`, read as the batch reads them, wanted by
// `dd`, up to the page's end or its first stop.
void want_boards_of_page(DoubleDummyAnalysis& dd, std::string content,
                         const std::string& page_file);

// What a batch solved: the boards, the seconds the analysis took, and whether its progress was
// shown (standard output a terminal).
struct DdSolved {
  std::size_t boards = 0;
  double seconds = 0;
  bool shown = false;
};

// Reads every page of prog.choice.page_list as the batch will, wants every board of it in
// prog.dd and solves the missing ones. A page that cannot be read, is passed over or stops is
// left for the batch itself to report; this pass writes nothing on the console but its progress
// (on a terminal, at least every second).
DdSolved analyse_double_dummy(Program& prog);

// The summary's line on the solving, "Dubbeldummy-analyse: 3158 spellen opgelost in 2 min 14
// s.", when it took 5 seconds or more and its progress was shown; empty otherwise, so that
// output that is no terminal does not depend on how fast the machine is.
std::string solved_summary(const DdSolved& solved);
