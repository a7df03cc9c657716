// Folder listings in a fixed order, replacing the shell's directory listing: the regular
// files of a folder whose names end in an extension (compared case-insensitively), sorted by
// name compared in ASCII upper case, ties in byte order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Bare names of the regular files in the folder `map` (the program's text for it) ending in
// `extensie` (e.g. ".txt"), sorted; each name is the text that opens the file again
// (bestandsnaam_als_tekst in base/platform.h). An unreadable or missing folder gives an empty
// list.
std::vector<std::string> lijst_bestanden(std::string_view map, std::string_view extensie);

// The listing order: ASCII upper case first, then plain byte order.
bool lijst_volgorde(const std::string& a, const std::string& b);
