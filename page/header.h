// The header of a session page: its kind, the owner, the date, the event and the scoring form.
#pragma once

#include <ostream>
#include <string>

#include "page/line_table.h"

struct Board;
struct Session;

// Where the page comes from, for the header's own messages and its one choice by run mode.
struct PaginaBron {
  std::ostream& con;           // the console
  const std::string& file_in;  // the page's file name as the run uses it
  bool batch;                  // a page of no known kind is passed over silently in a batch
};

// Parses the header without touching the file system: kind of page, owner, date, event,
// scoring form; sets `file_out` to the session PBN file name. Sets sessie.skip_bestand (and
// leaves `file_out` alone) for a page to pass over. Stops with 0 or 34 to 39. Leaves
// regels.lnum on the "Resultaat" line.
void parseer_header(const PaginaBron& bron, LineTable& regels, Session& sessie, Board& spel,
                    std::string& file_out);
