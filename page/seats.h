// Seats and roles. The seats follow each other clockwise as N, E, S, W (numbers 0 to 3, the
// order of the PBN deal); the four roles, seen from the page owner, follow each other
// clockwise as owner, lho, partner, rho.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class Seat : std::uint8_t { N, E, S, W };

// The four seats in the order N, E, S, W.
inline constexpr std::array<Seat, 4> kSeats = {Seat::N, Seat::E, Seat::S, Seat::W};

// The seat's number: N 0, E 1, S 2, W 3.
constexpr int number(Seat seat) {
  return static_cast<int>(seat);
}

// The seat `steps` places clockwise after `seat` (1: its left-hand neighbour, 2: its
// partner); `steps` is not negative.
constexpr Seat after(Seat seat, int steps) {
  return static_cast<Seat>((number(seat) + steps) % 4);
}

// The seat's letter as the PBN file and the trace write it: N, E, S or W.
constexpr char letter(Seat seat) {
  return "NESW"[number(seat)];
}

// North and South form one side, East and West the other.
constexpr bool north_south(Seat seat) {
  return seat == Seat::N || seat == Seat::S;
}

// One value per seat, indexed by the seat (or by its number, for loops in N, E, S, W order).
template <typename T>
struct PerSeat : std::array<T, 4> {
  using std::array<T, 4>::operator[];
  constexpr T& operator[](Seat seat) { return (*this)[static_cast<std::size_t>(seat)]; }
  constexpr const T& operator[](Seat seat) const { return (*this)[static_cast<std::size_t>(seat)]; }
};

// The four roles in clockwise order from the page owner: owner (the owner, at the bottom
// of the diagram), lho (left-hand opponent), partner (the partner), rho (right-hand
// opponent). A page's diagram names the seat of each role.
enum class Role : std::uint8_t { owner, lho, partner, rho };
