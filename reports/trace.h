// The console trace of trace mode: the analysed board, one line per counted situation,
// and the pause after each board. Nothing of it goes to a file.
#pragma once

#include <ostream>
#include <string>

struct Console;
struct Session;
struct Board;
struct Facts;
struct Tallies;

// The board trace, printed after the analysis and before the counting.
void s0010_TestPrint(std::ostream& con, const std::string& file_out, const Session& sessie,
                     const Board& spel, const Facts& f);

// The first half of a situation line ("%4d %s"), at the start of f_add_stat.
void trace_situatie_begin(std::ostream& con, int index);
// The second half ("%6.0f %10.0f\n"), at the end of f_add_stat.
void trace_situatie_eind(std::ostream& con, const Tallies& tal, int index);
// The pause after each board: a prompt and one character read.
void trace_pauze(Console& con);
