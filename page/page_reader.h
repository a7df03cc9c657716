// Reading a session page into the line table, and its header.
#pragma once

#include <string_view>

#include "page/line_table.h"

struct RunState;
struct Session;
struct Board;

// Splits page text into lines: each line is cut at its first CR, else at its LF.
void lees_regels_uit_tekst(LineTable& regels, std::string_view tekst);

// Resets the per-page state and reads the page text `tekst` into the line table.
void lees_pagina_uit_tekst(RunState& run, LineTable& regels, Session& sessie, Board& spel,
                           std::string_view tekst);

// Reads the page named in run.file_in into the line table and resets the per-page state.
// Stops with 0 (after "Error bestand niet gevonden") when the file cannot be opened.
void s0300_sessie_lees_regels(RunState& run, LineTable& regels, Session& sessie, Board& spel);

// Parses the header without touching the file system: kind of page, owner, date, event,
// scoring form; builds run.file_out. Sets sessie.skip_bestand for a page to pass over.
// Stops with 0 or 34 to 39. Leaves regels.lnum on the "Resultaat" line.
void parseer_header(RunState& run, LineTable& regels, Session& sessie, Board& spel);

// parseer_header, then creates the session PBN file run.file_out as run.fh (stop 40 when
// it cannot be created).
void s0400_sessie_header(RunState& run, LineTable& regels, Session& sessie, Board& spel);
