/*
 * Folds text byte by byte into a running value, so adding "ab" and then "c" equals adding "abc".
 */
#include "counting/digest.h"

#include <cstdio>

void add_to_digest(std::uint64_t& digest, std::string_view text) {
  constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;
  for (char c : text) {
    // Without the cast, a negative char would sign-extend and flip the upper bits too.
    digest ^= static_cast<unsigned char>(c);
    digest *= kFnvPrime;
  }
}

std::uint64_t digest_of(std::string_view text) {
  std::uint64_t digest = kDigestBegin;
  add_to_digest(digest, text);
  return digest;
}

std::string digest_text(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}
