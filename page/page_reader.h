// Reading a session page into the line table.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "page/line_table.h"

struct Session;
struct Board;

// Splits page text into lines: each line is cut at its first CR, else at its LF.
void lees_regels_uit_tekst(LineTable& regels, std::string_view tekst);

// Resets the per-page session and board fields and reads the page text `tekst` into the
// line table.
void lees_pagina_uit_tekst(LineTable& regels, Session& sessie, Board& spel, std::string_view tekst);

// Reads the page file `file_in` as lees_pagina_uit_tekst does. Stops with 0 (after "Error
// bestand niet gevonden" on `con`) when the file cannot be opened.
void s0300_sessie_lees_regels(const std::string& file_in, std::ostream& con, LineTable& regels,
                              Session& sessie, Board& spel);
