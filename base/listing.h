// Folder listings in a fixed order, replacing the shell's directory listing: the regular
// files of a folder whose names end in an extension (compared case-insensitively), sorted by
// name compared in ASCII upper case, ties in byte order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Bare names of the regular files in the folder `folder` (the program's text for it) ending in
// `extension` (e.g. ".txt"), sorted; each name is the text that opens the file again
// (text_of_file_name in base/platform.h). An unreadable or missing folder gives an empty
// list.
std::vector<std::string> list_files(std::string_view folder, std::string_view extension);

// The listing order: ASCII upper case first, then plain byte order.
bool listing_order(const std::string& a, const std::string& b);

// The name by which the working folder lists the file that `name` opens there: `name` itself,
// or, where another spelling opens the same file (another case on Windows), the listing's.
// `name` when the folder lists no such file.
std::string name_in_folder(const std::string& name);
