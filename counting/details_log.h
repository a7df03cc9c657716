// The lines of the batch details logs output/details.txt and output/details.csv: one per
// counted situation (situation 0 excepted), line end included.
#pragma once

#include <string>

struct Session;
struct Board;

// "dd-mm-jjjj spel=   b  i=   n =<description> - <event> - <naam_1> & <naam_2> - paren".
std::string details_regel_txt(const Session& sessie, const Board& spel,
                              const std::string& beschrijving, int index);

// "n;<description>;dd-mm-jjjj;<event>;b;<naam_1>;<naam_2>;paren;".
std::string details_regel_csv(const Session& sessie, const Board& spel,
                              const std::string& beschrijving, int index);

// The same lines appended to `regel`, so that a caller can reuse one buffer for all of them.
void voeg_details_regel_txt_toe(std::string& regel, const Session& sessie, const Board& spel,
                                const std::string& beschrijving, int index);
void voeg_details_regel_csv_toe(std::string& regel, const Session& sessie, const Board& spel,
                                const std::string& beschrijving, int index);
