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
void trace_board(std::ostream& con, const std::string& session_file, const Session& session,
                 const Board& board, const Facts& f);

// The first half of a situation line ("%4d %s"), at the start of add_situation.
void trace_situation_begin(std::ostream& con, int index);
// The second half ("%6.0f %10.0f\n"), at the end of add_situation.
void trace_situation_end(std::ostream& con, const Tallies& tallies, int index);
// The pause after each board: a prompt and one character read.
void trace_pause(Console& con);
