// The session fields of the page being read: owner, partner, kind of page and scoring form.
#pragma once

#include <string>

// A tournament page (its own event name and scoring form line) or a competition page.
enum class PageKind { toernooi, competitie };

// Pairs (match points, scores are percentages) or butler (IMPs).
enum class Scoring { paren, butler };

struct Session {
  std::string naam_1;  // the page owner's name, whole, from the first significant line
  std::string naam_2;  // the partner's name, from the diagram
  PageKind soort = PageKind::toernooi;
  Scoring scoring = Scoring::paren;
  bool skip_bestand = false;    // this page is passed over
  bool totaal_telling = false;  // partnership tallies are kept for this page
};

// The scoring form as the reports name it: "paren" or "butler".
inline const char* scoring_woord(Scoring scoring) {
  return scoring == Scoring::paren ? "paren" : "butler";
}
