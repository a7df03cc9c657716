// Derived facts of the current board, computed by the board analysis and read by the
// situation rules and the trace. The struct lives for the whole run: `kwetsbaarheid`
// keeps the previous board's code when a board's vulnerability word is unknown.
#pragma once

#include <string>

#include "page/seats.h"

struct Facts {
  PerZetel<int> sch{}, har{}, rui{}, kla{};  // suit lengths per seat
  PerZetel<float> hcp{};                     // high-card points per seat
  std::string opening;                       // e.g. "1C", "1NT"; empty when nobody opened
  int opening_nr = 0;                        // position of the opening in the auction
  Zetel openaar = Zetel::N;                  // seat of the opener
  char kwetsbaarheid = 0;  // 'n', 'z' (only they), 'w' (only we), 'a'; 0 before any board
  char speelsoort = 0;     // strain: 'C', 'D', 'H', 'S', 'N'
  int play = 0;            // one of us declares
  int defense = 0;         // one of them declares
  int lead_1 = 0;          // declarer rho: speler_1 leads
  int lead_2 = 0;          // declarer lho: speler_2 leads
  int gedoubleerd = 0;
  int geredoubleerd = 0;
  int deelscore = 0;
  int manche = 0;
  int klein_slem = 0;
  int groot_slem = 0;
  int gemist_slem = 0;
  int muiderberg = 0;
};
