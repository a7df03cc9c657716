// Derived facts of the current board, computed by the board analysis and read by the
// situation rules and the trace. The struct lives for the whole run: `vulnerability`
// keeps the previous board's value when a board's vulnerability word is unknown.
#pragma once

#include <optional>
#include <string>

#include "page/seats.h"

// The vulnerability seen from our side: nobody, only they, only we, or both sides.
enum class Vulnerability { nobody, they, we, all };

// Its code as the trace shows it: n, z, w, a.
constexpr char letter(Vulnerability vulnerability) {
  return "nzwa"[static_cast<int>(vulnerability)];
}

struct Facts {
  PerSeat<int> spades{}, hearts{}, diamonds{}, clubs{};  // suit lengths per seat
  PerSeat<float> hcp{};                                  // high-card points per seat
  std::string opening;                         // e.g. "1C", "1NT"; empty when nobody opened
  int opening_nr = 0;                          // position of the opening in the auction
  Seat opener = Seat::N;                       // seat of the opener
  std::optional<Vulnerability> vulnerability;  // none before a board with a known word
  char strain = 0;                             // strain: 'C', 'D', 'H', 'S', 'N'
  bool play = false;                           // one of us declares
  bool defense = false;                        // one of them declares
  bool lead_1 = false;                         // declarer rho: owner leads
  bool lead_2 = false;                         // declarer lho: partner leads
  bool doubled = false;
  bool redoubled = false;
  bool part_score = false;
  bool game = false;
  bool small_slam = false;
  bool grand_slam = false;
  bool missed_slam = false;
  bool muiderberg = false;
};
