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

// How the board ended at the owner's table: played, or one of the three ends without play.
enum class Outcome {
  played,
  passed_out,  // passed out
  not_played,  // not played at this table
  artificial,  // artificial score
};

struct Board {
  int number = 0;
  Seat dealer = Seat::N;
  std::string vulnerable;     // vulnerability word as on the page: Niemand, NZ, OW, Allen
  PerSeat<std::string> name;  // names by seat, empty where the page shows none
  Seat owner = Seat::N;       // the page owner's seat (bottom of the diagram)
  Seat partner = Seat::N;     // the partner's seat (top)
  Seat lho = Seat::N;         // left-hand opponent of owner
  Seat rho = Seat::N;         // right-hand opponent of owner
  PerSeat<std::array<std::string, 4>> hand;  // [seat][suit] rank characters
  // The seat holding each card; none for a card that no hand holds.
  std::array<std::optional<Seat>, 52> holder{};

  std::string contract;                // e.g. "4H", "3NT", "4Sx"; empty when not played
  std::string result;                  // "=", "+1", "-2"; empty when not played
  std::vector<std::string> calls;      // calls from the dealer on: pas, dbl, rdbl, 1C .. 7NT
  std::vector<std::string> calls_pbn;  // the same calls in PBN notation with note references
  int notes = 0;                       // number of alerted calls
  Outcome outcome = Outcome::played;
  std::optional<Seat> declarer;  // declarer's seat; none when not played
  int tricks_bid = 0;            // level + 6; 0 when not played
  int tricks_made = 0;
  std::string score;                // the board's score text
  std::string owner_score_text;     // the owner's score text: "56.25%" or "-3 IMP"
  float score_value = 0;            // its value, the number the tallies add up
  std::string datum_score;          // butler pages: the date score text
  std::vector<std::string> played;  // played cards in page order: suit letter + rank
  int trick_lines = 0;              // number of trick lines read

  // Where the board stands on its page (line indexes from 0), for the stops found after it was
  // read: the line with the dealer and the vulnerability word, and the result line.
  int vulnerability_line = 0;
  int result_line = 0;

  // Where a stop found after the board was read stands: this board, at its line `line`.
  Location location(int line) const { return Location{.line = line, .board = number}; }

  // Number of calls.
  int call_count() const { return static_cast<int>(calls.size()); }
  // Number of played cards.
  int card_count() const { return static_cast<int>(played.size()); }

  // The call at position i, or "" past the last call (the auction's empty entry).
  const std::string& call(int i) const {
    static const std::string empty;
    return (i >= 0 && i < static_cast<int>(calls.size())) ? calls[static_cast<size_t>(i)] : empty;
  }
};
