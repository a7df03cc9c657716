#include "page/board_parser.h"

#include "page/board.h"
#include "page/session.h"

void s0410_spel(LineTable&, Session&, Board&, std::ostream&) {}
