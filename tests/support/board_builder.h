// Builds board records for tests from short texts: hands as "AKQ2.J94.T87.654" (spades,
// hearts, diamonds, clubs; "-" or nothing between the dots for a void), auctions as lists
// of calls, and contracts with their result word.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"

// Shows a counted situation as "index/type" in failure messages.
inline void PrintTo(const Telling& t, std::ostream* os) {
  *os << t.index << "/" << t.type;
}

// Shows how a board ended, a seat and a role by their names in failure messages.
inline std::ostream& operator<<(std::ostream& os, Afloop afloop) {
  static const char* const kNamen[] = {"gespeeld", "rondpas", "stilzit", "arbitrage"};
  return os << kNamen[static_cast<int>(afloop)];
}
inline std::ostream& operator<<(std::ostream& os, Zetel zetel) {
  return os << letter(zetel);
}
inline std::ostream& operator<<(std::ostream& os, Rol rol) {
  static const char* const kNamen[] = {"speler_1", "lho", "speler_2", "rho"};
  return os << kNamen[static_cast<int>(rol)];
}

namespace testbord {

// The roles and their seats, which a test takes in whole with
// `using namespace testbord::rollen;`.
inline namespace rollen {

// Short names of the four roles for case tables.
inline constexpr Rol S1 = Rol::speler_1, LHO = Rol::lho, S2 = Rol::speler_2, RHO = Rol::rho;

// The seat that plays role `rol` on board `b`: the roles follow speler_1 clockwise.
inline Zetel zetel(const Board& b, Rol rol) {
  return na(b.speler_1, static_cast<int>(rol));
}

}  // namespace rollen

// Seats the page owner at `speler_1` and the other roles around it: lho to the left, then
// speler_2, then rho.
void zet_rollen(Board& b, Zetel speler_1);

// A board with the roles seated by zet_rollen. Hands are given by seat N, E, S, W; names
// are "N", "E", "S", "W". Vulnerability "Niemand", dealer North, no auction, not yet played.
Board spel(Zetel speler_1, const std::array<std::string, 4>& handen = {});

// The auction from `dealer` on.
void bieding(Board& b, Zetel dealer, const std::vector<std::string>& calls);

// A played contract such as "4Sx" by seat `leider` with result "=", "+2" or "-1"; sets the
// tricks bid from the level and the tricks made from the result.
void contract(Board& b, const std::string& contract, std::optional<Zetel> leider,
              const std::string& resultaat);

// The play record in page order, e.g. {"SA", "S2", ...}.
void kaarten(Board& b, const std::vector<std::string>& kaarten);

// The vulnerability by its code n, z, w or a; none for any other character.
inline std::optional<Kwetsbaarheid> kwetsbaarheid(char code) {
  for (Kwetsbaarheid k :
       {Kwetsbaarheid::niemand, Kwetsbaarheid::zij, Kwetsbaarheid::wij, Kwetsbaarheid::allen})
    if (letter(k) == code) return k;
  return std::nullopt;
}

}  // namespace testbord
