#include "page/notation.h"

#include "base/fatal.h"

int kleur_boven(char a, char b) {
  if (a == b) return 0;
  // Spades rank above hearts above diamonds above clubs; any other letter ranks above nothing.
  auto rang = [](char c) {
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
  int ra = rang(a), rb = rang(b);
  return (ra != 0 && ra > rb) ? 1 : -1;
}
