// The batch run over every page of the working folder.
#pragma once

#include <string>

struct Programma;

// The page list file of a batch run.
std::string paginalijst_pad();

// Writes the bare names of the working folder's *.txt files, one per line, to the page list
// file. False when the file cannot be written.
bool schrijf_paginalijst();

// Batch run only: opens output/details.txt, output/details.csv (with its header line),
// output/selectie.pbn and the page output/overzicht.html.
void s0110_start(Programma& prog);

// From the first page to the summary (the closing wait excluded).
void batch_run(Programma& prog);
