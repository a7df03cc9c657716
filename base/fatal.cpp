#include "base/fatal.h"

void fatal(int code) {
  throw FatalError{code};
}

const char* fatal_tekst(int code) {
  switch (code) {
    case 4:
      return " - Output format (toernooi) niet compatable\n";
    case 9:
      return " - Kan invoer bestand niet openen\n";
    case 40:
      return " - Uitvoer bestand kan niet worden geopened.\n";
    default:
      return "";
  }
}
