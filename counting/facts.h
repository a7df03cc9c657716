// Derived facts of the current board, computed by the board analysis and read by the
// situation rules and the trace. The struct lives for the whole run: `kwetsbaarheid`
// keeps the previous board's value when a board's vulnerability word is unknown.
#pragma once

#include <optional>
#include <string>

#include "page/seats.h"

// The vulnerability seen from our side: nobody, only they, only we, or both sides.
enum class Kwetsbaarheid { niemand, zij, wij, allen };

// Its code as the trace shows it: n, z, w, a.
constexpr char letter(Kwetsbaarheid kwetsbaarheid) {
  return "nzwa"[static_cast<int>(kwetsbaarheid)];
}

struct Facts {
  PerZetel<int> sch{}, har{}, rui{}, kla{};    // suit lengths per seat
  PerZetel<float> hcp{};                       // high-card points per seat
  std::string opening;                         // e.g. "1C", "1NT"; empty when nobody opened
  int opening_nr = 0;                          // position of the opening in the auction
  Zetel openaar = Zetel::N;                    // seat of the opener
  std::optional<Kwetsbaarheid> kwetsbaarheid;  // none before a board with a known word
  char speelsoort = 0;                         // strain: 'C', 'D', 'H', 'S', 'N'
  bool play = false;                           // one of us declares
  bool defense = false;                        // one of them declares
  bool lead_1 = false;                         // declarer rho: speler_1 leads
  bool lead_2 = false;                         // declarer lho: speler_2 leads
  bool gedoubleerd = false;
  bool geredoubleerd = false;
  bool deelscore = false;
  bool manche = false;
  bool klein_slem = false;
  bool groot_slem = false;
  bool gemist_slem = false;
  bool muiderberg = false;
};
