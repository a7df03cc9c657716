// The header of a session page: its kind, the owner, the date, the event and the scoring form.
#pragma once

#include <ostream>
#include <string>

#include "page/line_table.h"
#include "page/page_reader.h"

struct Board;
struct Session;

// Parses the header without touching the file system: kind of page, owner, date, event,
// scoring form; sets `session_file` to the session PBN file name. Sets session.pass_over (and
// leaves `session_file` alone) for a page to pass over. Stops with 0 or 34 to 39. Leaves
// lines.current on the "Resultaat" line.
void parse_header(const PageSource& source, LineTable& lines, Session& session,
                  std::string& session_file);
