// All state of one run, one member per owner. Only the driver holds it whole; every other
// function takes the parts it reads or writes.
#pragma once

#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/ledger.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/line_table.h"
#include "page/session.h"
#include "run/run_state.h"

struct Program {
  RunState run;
  LineTable lines;
  Session session;
  Board board;
  Facts facts;
  Catalogue cat;
  Tallies tallies;
  Ledger ledger;
};
