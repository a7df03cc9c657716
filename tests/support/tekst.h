// Text helpers shared by the tests that build expected output as variants of one text.
#pragma once

#include <gtest/gtest.h>

#include <string>

// `tekst` with its first `oud` replaced by `nieuw`; a missing `oud` fails the test, so a
// variant never silently equals its original.
inline std::string vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
  const size_t plek = tekst.find(oud);
  if (plek == std::string::npos) {
    ADD_FAILURE() << "not found: " << oud;
    return tekst;
  }
  return tekst.replace(plek, oud.size(), nieuw);
}

// `tekst` with every LF as CR LF, as a page saved on Windows has it.
inline std::string met_crlf(const std::string& tekst) {
  std::string uit;
  for (char c : tekst) {
    if (c == '\n') uit += '\r';
    uit += c;
  }
  return uit;
}
