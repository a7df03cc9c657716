// The console trace of trace mode: the analysed board, one line per counted situation,
// and the pause after each board. Nothing of it goes to a file.
#pragma once

#include <ostream>
#include <string>

#include "reports/writer.h"

struct Console;
struct Session;
struct Board;
struct Facts;
struct Tallies;

// The board trace, printed after the analysis and before the counting.
void trace_board(std::ostream& con, const std::string& session_file, const Session& session,
                 const Board& board, const Facts& f);

// One situation line: "%4d %s" with the situation's number and description, then
// "%6.0f %10.0f\n" with its count in the session and in the partnership so far. `tallies`
// holds the whole board; `later_calls` is how often the board counts the situation after
// this call (a situation that one board counts twice, such as a long suit of each partner),
// so that each line shows the count as this call left it.
void trace_situation(std::ostream& con, const Tallies& tallies, int index, int later_calls = 0);
// The pause after each board: a prompt and a wait for Enter (wait_for_enter).
void trace_pause(Console& con);

// The trace of a batch in trace mode: every counted board on the console, then the pause.
class TraceWriter : public Writer {
 public:
  explicit TraceWriter(Console& con) : con_(con) {}
  void board_counted(const PageContext& page, const CountedBoard& counted) override;

 private:
  Console& con_;
};
