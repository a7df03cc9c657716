#include "page/notation.h"

#include "run/fatal.h"

int seat2number(char c) {
  switch (c) {
    case 'N':
      return 0;
    case 'E':
    case 'O':
      return 1;
    case 'S':
    case 'Z':
      return 2;
    case 'W':
      return 3;
    default:
      fatal(2);
  }
}

int suit2nummer(char c) {
  switch (c) {
    case 'S':
      return 0;
    case 'H':
      return 1;
    case 'D':
      return 2;
    case 'C':
      return 3;
    default:
      fatal(1);
  }
}

int face2nummer(char c) {
  switch (c) {
    case 'A':
      return 0;
    case 'K':
      return 1;
    case 'Q':
      return 2;
    case 'J':
      return 3;
    case 'T':
      return 4;
    default:
      return 62 - static_cast<unsigned char>(c);
  }
}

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
