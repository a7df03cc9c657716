// One page from start to end: read, header, every board, session overview.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

struct Program;

// Replaces everything after the first '.' of `name` by `extension` (appends ".extensie" when
// the name has no '.').
void set_extension(std::string& name, std::string_view extension);

// Processes the page named in run.page_file from start to end; its partnership files are
// written once its session files are complete.
void process_page_file(Program& prog);

// One page from its text, without files for the page and its session files: the page read
// from `text`, the header parsed, and unless the page is passed over, every board counted
// and written to `pbn` and the session overview written to `overview`. Everything else is
// as in process_page_file: the console, the batch-wide streams of RunState, the partnership
// files in data and the ledger. Stops through fatal as a page file does.
void process_page_text(Program& prog, std::string_view text, std::ostream& pbn,
                       std::ostream& overview);
