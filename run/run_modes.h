// The steps of the driver that the menu, the page loop and the two run modes share.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

struct Programma;
struct RunState;

// The page list file of a batch run.
std::string paginalijst_pad();

// Writes the bare names of the working folder's *.txt files, one per line, to the page list
// file. False when the file cannot be written.
bool schrijf_paginalijst();

// Replaces everything after the first '.' of `naam` by `extensie` (appends ".extensie" when
// the name has no '.').
void zet_extensie(std::string& naam, std::string_view extensie);

// The name under which a typed page name can be opened: the name itself when that file
// opens, else the working folder's file whose name equals it case-insensitively (ASCII),
// else "".
std::string zoek_paginabestand(const std::string& naam);

// One page from its text, without files for the page and its session files: the page read
// from `tekst`, the header parsed, and unless the page is passed over, every board counted
// and written to `pbn` and the session overview written to `overzicht`. Everything else is
// as in s0200_sessie: the console, the batch-wide streams of RunState and the partnership
// files in data. Stops through fatal as a page file does.
void verwerk_pagina_tekst(Programma& prog, std::string_view tekst, std::ostream& pbn,
                          std::ostream& overzicht);

// The two run modes, from the first page to the end messages (the closing wait excluded).
void enkel_bestand_run(Programma& prog);
void batch_run(Programma& prog);

// Writes the error report of an error stop and waits for Enter.
void schrijf_foutrapport(RunState& run, int code);
