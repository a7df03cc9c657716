// The PBN writer with a buffer of its own, for tests that write one game at a time.
#pragma once

#include <ostream>
#include <string>

#include "reports/pbn_writer.h"

// Appends one game to `file` as s0430_print_pbn does with a caller's buffer.
inline void s0430_print_pbn(std::ostream& file, int selectie, const Board& spel,
                            const Session& sessie, int spelnummer) {
  std::string buffer;
  s0430_print_pbn(buffer, file, selectie, spel, sessie, spelnummer);
}
