#include "page/page_reader.h"

#include "page/board.h"
#include "page/session.h"
#include "run/run_state.h"

void lees_regels_uit_tekst(LineTable&, std::string_view) {}
void s0300_sessie_lees_regels(RunState&, LineTable&, Session&, Board&) {}
void parseer_header(RunState&, LineTable&, Session&, Board&) {}
void s0400_sessie_header(RunState&, LineTable&, Session&, Board&) {}
