// Reading the ledger data/geteld.txt (counting/ledger_record.h gives its lines) into what it
// holds, checked line by line: a record cut short or damaged, and any line of no known kind,
// are passed over as if they were never written.
#pragma once

#include <string_view>

#include "counting/session_merge.h"

// Reads the ledger's text (CR LF read as LF). Each record is merged into its session as its
// page was when it was counted (merge_page), so of one session only the last record stands and
// it holds every board of the session. The partnership names in the records, bases and lines of
// earlier versions are read as text (UTF-8 where valid, else Windows-1252), the form in which
// partnership_name makes them.
LedgerContents parse_ledger(std::string_view text);
