// The page's letters as numbers: seats, suits, ranks, and the suit order. The three
// letter conversions are table look-ups.
#pragma once

#include <array>

#include "base/fatal.h"
#include "page/seats.h"

namespace notatie_detail {

// For every character: its number, or -1 for a letter that is none.
constexpr std::array<signed char, 256> letter_tabel(const char* letters, const int* nummers,
                                                    int aantal) {
  std::array<signed char, 256> t{};
  t.fill(-1);
  for (int i = 0; i < aantal; ++i)
    t[static_cast<unsigned char>(letters[i])] = static_cast<signed char>(nummers[i]);
  return t;
}

constexpr int kZetelNummers[] = {0, 1, 1, 2, 2, 3};
inline constexpr auto kZetels = letter_tabel("NEOSZW", kZetelNummers, 6);
constexpr int kKleurNummers[] = {0, 1, 2, 3};
inline constexpr auto kKleuren = letter_tabel("SHDC", kKleurNummers, 4);

constexpr std::array<short, 256> rang_tabel() {
  std::array<short, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<short>(62 - c);
  t['A'] = 0;
  t['K'] = 1;
  t['Q'] = 2;
  t['J'] = 3;
  t['T'] = 4;
  return t;
}
inline constexpr auto kRangen = rang_tabel();

}  // namespace notatie_detail

// N, E or O, S or Z, W as the seat; any other letter stops with zetel_letter.
inline Zetel seat2number(char c) {
  const int n = notatie_detail::kZetels[static_cast<unsigned char>(c)];
  if (n < 0) fatal(Stop::zetel_letter);
  return static_cast<Zetel>(n);
}

// S 0, H 1, D 2, C 3; any other letter stops with kaart_kleur.
inline int suit2nummer(char c) {
  const int n = notatie_detail::kKleuren[static_cast<unsigned char>(c)];
  if (n < 0) fatal(Stop::kaart_kleur);
  return n;
}

// A 0, K 1, Q 2, J 3, T 4; any other character c gives 62 - c ('9' 5 .. '2' 12).
inline int face2nummer(char c) {
  return notatie_detail::kRangen[static_cast<unsigned char>(c)];
}

// 0 when a equals b, 1 when a ranks above b (spades, hearts, diamonds, clubs), else -1.
int kleur_boven(char a, char b);
