// The board analysis: turns the board record into the derived facts.
#pragma once

struct Board;
struct Facts;
struct Session;

// Analyses the current board. `spelnummer` is 1 on the first board of a page (the partner's
// name is then taken from seat speler_2). Boards without play get their contract fields
// cleared in `spel`. Stops with 41 (declarer in no role) or 56 (more than 13 tricks bid).
void analyseer_spel(Board& spel, Session& sessie, Facts& f, int spelnummer);
