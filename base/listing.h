// Folder listings in a fixed order, replacing the shell's directory listing: the regular
// files of a folder whose names end in an extension (compared case-insensitively), sorted by
// name compared in ASCII upper case, ties in byte order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Bare names of the regular files in `map` ending in `extensie` (e.g. ".txt"), sorted.
// An unreadable or missing folder gives an empty list.
std::vector<std::string> lijst_bestanden(const std::filesystem::path& map,
                                         std::string_view extensie);

// The listing order: ASCII upper case first, then plain byte order.
bool lijst_volgorde(const std::string& a, const std::string& b);

// A file name found in a folder as a text that the program's own file calls (streams opened
// by a narrow name) open again: on Windows in the ANSI code page, elsewhere the bytes.
std::string bestandsnaam_als_tekst(const std::filesystem::path& naam);
