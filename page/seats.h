// Seats and roles. The seats follow each other clockwise as N, E, S, W (numbers 0 to 3, the
// order of the PBN deal); the four roles, seen from the page owner, follow each other
// clockwise as speler_1, lho, speler_2, rho.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class Zetel : std::uint8_t { N, E, S, W };

// The four seats in the order N, E, S, W.
inline constexpr std::array<Zetel, 4> kZetels = {Zetel::N, Zetel::E, Zetel::S, Zetel::W};

// The seat's number: N 0, E 1, S 2, W 3.
constexpr int nummer(Zetel zetel) {
  return static_cast<int>(zetel);
}

// The seat `stappen` places clockwise after `zetel` (1: its left-hand neighbour, 2: its
// partner); `stappen` is not negative.
constexpr Zetel na(Zetel zetel, int stappen) {
  return static_cast<Zetel>((nummer(zetel) + stappen) % 4);
}

// The seat's letter as the PBN file and the trace write it: N, E, S or W.
constexpr char letter(Zetel zetel) {
  return "NESW"[nummer(zetel)];
}

// North and South form one side, East and West the other.
constexpr bool noord_zuid(Zetel zetel) {
  return zetel == Zetel::N || zetel == Zetel::S;
}

// One value per seat, indexed by the seat (or by its number, for loops in N, E, S, W order).
template <typename T>
struct PerZetel : std::array<T, 4> {
  using std::array<T, 4>::operator[];
  constexpr T& operator[](Zetel zetel) { return (*this)[static_cast<std::size_t>(zetel)]; }
  constexpr const T& operator[](Zetel zetel) const {
    return (*this)[static_cast<std::size_t>(zetel)];
  }
};

// The four roles in clockwise order from the page owner: speler_1 (the owner, at the bottom
// of the diagram), lho (left-hand opponent), speler_2 (the partner), rho (right-hand
// opponent). A page's diagram names the seat of each role.
enum class Rol : std::uint8_t { speler_1, lho, speler_2, rho };
