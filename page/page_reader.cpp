#include "page/page_reader.h"

#include "page/board.h"
#include "page/session.h"
#include "run/run_state.h"

int lees_regel(const LineTable&, int, std::ostream&) { return 0; }
std::size_t LeesItem(std::string& dest, std::string_view, std::size_t) {
  dest.clear();
  return std::string_view::npos;
}
void lees_regels_uit_tekst(LineTable&, std::string_view) {}
void s0300_sessie_lees_regels(RunState&, LineTable&, Session&, Board&) {}
void parseer_header(RunState&, LineTable&, Session&, Board&) {}
void s0400_sessie_header(RunState&, LineTable&, Session&, Board&) {}
