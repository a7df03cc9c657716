/*
 * The caller and its helper threads draw piece indices from one shared counter until none are
 * left.
 */
#include "base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

std::size_t piece_threads() {
  // An unknown core count comes as 0 and becomes 1.
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 16);
}

void for_each_piece(std::size_t count, const std::function<void(std::size_t)>& piece) {
  std::atomic<std::size_t> next{0};
  std::vector<std::exception_ptr> failed(count);
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        piece(i);
      } catch (...) {
        // No lock needed: each i has its own slot, read after the joins.
        failed[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> helpers;
  // With 3 pieces on 8 cores, 2 helpers start; the caller is the third.
  for (std::size_t t = 1; t < std::min(piece_threads(), count); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failed)
    if (failure) std::rethrow_exception(failure);
}
