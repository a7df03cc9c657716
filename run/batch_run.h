// The batch run over every page of the working folder.
#pragma once

#include <string>
#include <vector>

struct Console;
struct Program;

// Writes the bare names of the working folder's *.txt files, one per line, to the list file
// data/dir.lst and returns them as it reads them back (trailing white space removed). A name
// holding a line feed or carriage return, which the list cannot hold, is passed over with a line
// on standard error that names it. Stops with 40 at that file when it cannot be written or
// read back.
std::vector<std::string> write_page_list(Console& con);

// From the start of the counting to the summary (the closing wait excluded): the ledger and
// the partnership files begin afresh, the boards are analysed double-dummy, the reports open
// their files, then every page of prog.choice.page_list and the partnership totals.
void batch_run(Program& prog);
