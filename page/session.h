// The session fields of the page being read: owner, partner, scoring form and kind of page.
#pragma once

#include <string>

struct Session {
  std::string naam_1;   // the page owner's name, whole, from the first significant line
  std::string naam_2;   // the partner's name, from the diagram
  std::string scoring;  // "MP" (pairs) or "IMP" (butler)
  int paren = 0;
  int butler = 0;
  int toernooi = 0;
  int competitie = 0;
  int skip_bestand = 0;    // this page is passed over
  int totaal_telling = 0;  // partnership tallies are kept for this page
};
