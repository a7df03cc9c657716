// The batch run over every page of the working folder.
#pragma once

#include <string>
#include <vector>

struct Program;

// The page list file of a batch run.
std::string page_list_path();

// Writes the bare names of the working folder's *.txt files, one per line, to the page list
// file and returns them as it reads them back (trailing white space removed). Stops with 40
// at that file when it cannot be written or read back.
std::vector<std::string> write_page_list();

// Batch run only: opens output/details.txt, output/details.csv (with its header line),
// output/selectie.pbn and the page output/overzicht.html.
void open_batch_outputs(Program& prog);

// From the first page of run.page_list to the summary (the closing wait excluded). The
// batch-wide reports that it writes again at its end, output/overzicht.txt and
// output/overzicht.html, are removed before the first page, so that a batch that stops
// leaves none of an earlier run.
void batch_run(Program& prog);
