// The board record: one board of a page, filled by the board parser and read by the
// analysis, the counting, the PBN writer and the trace. Seats as in page/seats.h; suits
// spades=0, hearts=1, diamonds=2, clubs=3; a card's index is suit * 13 + rank (A=0 .. 2=12).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "page/seats.h"

// The record `spel`: session fields (event and date, set by the header parser and kept
// across boards) and board fields (rewritten for every board).
struct SpelRecord {
  std::string event;      // event name (tournament) or "Competitie"
  std::string kwetsbaar;  // vulnerability word as on the page: Niemand, NZ, OW, Allen
  std::string jaar;       // 4 digits as on the page
  std::string maand;      // 2 digits
  std::string dag;        // 2 digits
  std::string contract;   // e.g. "4H", "3NT", "4Sx"; empty when not played
  std::string resultaat;  // "=", "+1", "-2"; empty when not played
};

// How the board ended at the owner's table: played, or one of the three ends without play.
enum class Afloop {
  gespeeld,
  rondpas,    // passed out
  stilzit,    // not played at this table
  arbitrage,  // artificial score
};

struct Board {
  int number = 0;
  Zetel dealer = Zetel::N;
  SpelRecord record;
  PerZetel<std::string> naam;                 // names by seat, empty where the page shows none
  Zetel speler_1 = Zetel::N;                  // the page owner's seat (bottom of the diagram)
  Zetel speler_2 = Zetel::N;                  // the partner's seat (top)
  Zetel lho = Zetel::N;                       // left-hand opponent of speler_1
  Zetel rho = Zetel::N;                       // right-hand opponent of speler_1
  PerZetel<std::array<std::string, 4>> hand;  // [seat][suit] rank characters
  // The seat holding each card; none for a card that no hand holds.
  std::array<std::optional<Zetel>, 52> holder{};

  std::vector<std::string> bod;      // calls from the dealer on: pas, dbl, rdbl, 1C .. 7NT
  std::vector<std::string> bod_pbn;  // the same calls in PBN notation with note references
  int notes = 0;                     // number of alerted calls
  Afloop afloop = Afloop::gespeeld;
  std::optional<Zetel> leider;  // declarer's seat; none when not played
  int slagen_geboden = 0;       // level + 6; 0 when not played
  int slagen_gemaakt = 0;
  std::string score;               // the board's score text
  std::string scoreMP_IMP;         // the owner's score text: "56.25%" or "-3 IMP"
  float iscoreMP_IMP = 0;          // its value, the number the tallies add up
  std::string datumscore;          // butler pages: the datum score text
  std::vector<std::string> played; // played cards in page order: suit letter + rank
  int slag_tot = 0;                // number of trick lines read

  // Where the board stands on its page (line indexes from 0), for the stops found after it was
  // read: the line with the dealer and the vulnerability word, and the result line.
  int kwetsbaar_regel = 0;
  int resultaat_regel = 0;

  // Where a stop found after the board was read stands: this board, at its line `regel`.
  Plaats plaats(int regel) const { return Plaats{.regel = regel, .spel = number}; }

  // Number of calls.
  int biedingen() const { return static_cast<int>(bod.size()); }
  // Number of played cards.
  int aant_kaarten() const { return static_cast<int>(played.size()); }

  // The call at position i, or "" past the last call (the auction's empty entry).
  const std::string& call(int i) const {
    static const std::string leeg;
    return (i >= 0 && i < static_cast<int>(bod.size())) ? bod[static_cast<size_t>(i)] : leeg;
  }
};
