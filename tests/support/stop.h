// The error stop seen from a test: which code a piece of code stops with.
#pragma once

#include <optional>
#include <utility>

#include "base/fatal.h"

// Runs `action` and returns the code of the error stop it ends in, or -1 when it returns
// without one.
template <class Action>
int stop_code(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const FatalError& e) {
    return e.code();
  }
  return -1;
}

// Runs `action` and returns the error stop it ends in, or nothing when it returns without one.
template <class Action>
std::optional<FatalError> stop_of(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const FatalError& e) {
    return e;
  }
  return std::nullopt;
}
