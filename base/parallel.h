// Work that splits into independent pieces, run on every core.
#pragma once

#include <cstddef>
#include <functional>

// Calls `piece(i)` once for every i in [0, count), on up to one thread per core (at most 16),
// and returns when every call is done. The calls must share nothing they change. When calls
// throw, the exception of the lowest i is thrown again here, as a loop over the pieces would.
void for_each_piece(std::size_t count, const std::function<void(std::size_t)>& piece);

// The number of threads for_each_piece uses.
std::size_t piece_threads();
