// The error stop seen from a test: which code a piece of code stops with.
#pragma once

#include <optional>
#include <utility>

#include "base/fatal.h"

// Runs `doe` and returns the code of the error stop it ends in, or -1 when it returns
// without one.
template <class Doe>
int stop_code(Doe&& doe) {
  try {
    std::forward<Doe>(doe)();
  } catch (const FatalError& e) {
    return e.code();
  }
  return -1;
}

// Runs `doe` and returns the error stop it ends in, or nothing when it returns without one.
template <class Doe>
std::optional<FatalError> stop_van(Doe&& doe) {
  try {
    std::forward<Doe>(doe)();
  } catch (const FatalError& e) {
    return e;
  }
  return std::nullopt;
}
