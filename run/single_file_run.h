// The single-file run: the one page typed at the menu.
#pragma once

struct Program;

// Converts the page prog.choice.page_file and writes the end messages (the closing wait excluded).
void single_file_run(Program& prog);
