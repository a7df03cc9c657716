// One page from start to end: read, header, every board counted and handed to the reports,
// and the page's partnership files.
#pragma once

#include <string_view>

struct Program;

// Processes the page prog.page.page_file from start to end; its partnership files are written
// once its reports have been handed its end.
void process_page_file(Program& prog);

// The same for a page given as its text instead of its file, for tests and the fuzz target
// (whose reports write to memory). Stops through fatal as a page file does.
void process_page_text(Program& prog, std::string_view text);
