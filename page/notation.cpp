#include "page/notation.h"

#include "base/fatal.h"

int suit_ranks_above(char a, char b) {
  if (a == b) return 0;
  // Spades rank above hearts above diamonds above clubs; any other letter ranks above nothing.
  auto rank = [](char c) {
    switch (c) {
      case 'S':
        return 4;
      case 'H':
        return 3;
      case 'D':
        return 2;
      case 'C':
        return 1;
      default:
        return 0;
    }
  };
  int ra = rank(a), rb = rank(b);
  return (ra != 0 && ra > rb) ? 1 : -1;
}
