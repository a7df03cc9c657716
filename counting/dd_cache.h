// The cache of solved boards, data/dubbeldummy.txt: a line per solved query, its key
// (dd_key), the solver's answer and a checksum of both. A batch keeps the file, so that it
// solves only the boards it has not seen; a line cut short or damaged does not read back and
// its board is solved again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "counting/double_dummy.h"

// The cache file's path.
std::string dd_cache_path();

// One cache line for `key` and `result`, line end included.
std::string dd_cache_line(std::string_view key, const DdResult& result);

// The key and the answer of one cache line (without its line end); none when the line does not
// read back whole: a wrong number of fields, a checksum that differs, or a value out of its
// range (tricks above 13, a par score beyond 7600 either way, a par contract not of the form
// "3NE+1", a card that does not exist, more leads than cards in a hand or more play figures
// than cards in the deal), so that no answer the solver cannot give is ever used.
struct DdCacheEntry {
  std::string key;
  DdResult result;
};
std::optional<DdCacheEntry> read_dd_cache_line(std::string_view line);

// The lines of the cache file `content` that read back, each with its line end as it stands:
// what the file is rewritten to when it holds lines that do not (a last line cut short
// included).
std::string dd_cache_without_bad_lines(std::string_view content);
