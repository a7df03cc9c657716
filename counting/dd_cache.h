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
// read back whole: a wrong number of fields, a value out of range, a checksum that differs.
struct DdCacheEntry {
  std::string key;
  DdResult result;
};
std::optional<DdCacheEntry> read_dd_cache_line(std::string_view line);
