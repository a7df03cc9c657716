// The session fields of the page being read: owner, partner, kind of page, scoring form, event
// and date. The header parser sets them; the partner's name follows the boards.
#pragma once

#include <string>

// A tournament page (its own event name and scoring form line) or a competition page.
enum class PageKind { tournament, competition };

// Pairs (match points, scores are percentages) or butler (IMPs).
enum class Scoring { pairs, butler };

struct Session {
  std::string owner_name;    // the page owner's name, whole, from the first significant line
  std::string partner_name;  // the partner's name, from the diagram
  PageKind kind = PageKind::tournament;
  Scoring scoring = Scoring::pairs;
  std::string event;                  // event name (tournament) or "Competitie", in the form
                                      // of the file names: its first two blanks are "_"
  std::string event_as_written;       // the event name as the page writes it, blanks kept
  std::string year;                   // 4 digits as on the page
  std::string month;                  // 2 digits
  std::string day;                    // 2 digits
  bool pass_over = false;             // this page is passed over
  bool partnership_counting = false;  // partnership tallies are kept for this page
};

// The scoring form as the reports name it: "paren" or "butler".
inline const char* scoring_word(Scoring scoring) {
  return scoring == Scoring::pairs ? "paren" : "butler";
}
