// One page from start to end: read, header, every board, session overview.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

struct Programma;

// Replaces everything after the first '.' of `naam` by `extensie` (appends ".extensie" when
// the name has no '.').
void zet_extensie(std::string& naam, std::string_view extensie);

// Processes the page named in run.file_in from start to end; its partnership files are
// written once its session files are complete.
void s0200_sessie(Programma& prog);

// One page from its text, without files for the page and its session files: the page read
// from `tekst`, the header parsed, and unless the page is passed over, every board counted
// and written to `pbn` and the session overview written to `overzicht`. Everything else is
// as in s0200_sessie: the console, the batch-wide streams of RunState, the partnership
// files in data and the ledger. Stops through fatal as a page file does.
void verwerk_pagina_tekst(Programma& prog, std::string_view tekst, std::ostream& pbn,
                          std::ostream& overzicht);
