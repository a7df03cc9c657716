// The reports of each run mode.
#pragma once

#include <memory>
#include <vector>

#include "reports/writer.h"
#include "run/run_state.h"

struct Catalogue;

// The writers of `mode`, in the order they receive each event. The order matters where one
// event reaches several outputs: the trace and its pause come before the files of the board,
// a stop while writing a board's PBN game leaves its start in the session PBN file, and the
// partnership totals go to overzicht.txt before overzicht.html reads them again.
// With Storage::memory every report writes to memory (tests and the fuzz target); with
// `double_dummy` a batch also writes the double-dummy figures of its boards.
std::vector<std::unique_ptr<Writer>> run_writers(RunMode mode, const Catalogue& cat, Console& con,
                                                 Storage storage = Storage::files,
                                                 bool double_dummy = false);

// The writer of the menu's L command: the situation list.
std::vector<std::unique_ptr<Writer>> list_writers();
