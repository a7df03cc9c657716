// A page name typed at the menu: the page it means, and the pages it may have meant.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The name of the page that the typed name `typed` means (blanks around it already cut), or ""
// when none. Tried in turn: `typed`, then, when it does not end in ".txt" and finds nothing or a
// folder, `typed` with ".txt" (Explorer shows names without the extension). Each is found as
// itself when that file exists, or as the same name lower-cased (the name the program stores,
// also when a file system that ignores case opens both), else as the working folder's file
// whose name equals it case-insensitively (ASCII). A file that exists but cannot be read is
// found, and so is a folder alone: reading it stops with the reason.
std::string find_page_file(const std::string& typed);

// The number of single-character insertions, deletions and substitutions that turn `a` into
// `b` (Levenshtein distance), over bytes.
std::size_t edit_distance(const std::string& a, const std::string& b);

// Up to `count` names of `pages` nearest to `typed`, nearest first, ties in the order of
// `pages`: the distance between the two names lower-cased (ASCII), each without a final
// ".txt".
std::vector<std::string> closest_page_names(const std::string& typed,
                                            const std::vector<std::string>& pages,
                                            std::size_t count = 3);
