// Text helpers shared by the tests that build expected output as variants of one text.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

// `tekst` with its first `oud` replaced by `nieuw`; a missing `oud` fails the test, so a
// variant never silently equals its original.
inline std::string vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
  const size_t plek = tekst.find(oud);
  if (plek == std::string::npos) {
    ADD_FAILURE() << "not found: " << oud;
    return tekst;
  }
  return tekst.replace(plek, oud.size(), nieuw);
}

// `tekst` with every LF as CR LF, as a page saved on Windows has it.
inline std::string met_crlf(const std::string& tekst) {
  std::string uit;
  for (char c : tekst) {
    if (c == '\n') uit += '\r';
    uit += c;
  }
  return uit;
}

// `utf8` (well-formed UTF-8) as the bytes of a file saved as UTF-16, its byte order mark
// first: little-endian when `laag_eerst` (what Windows editors call "Unicode"), else
// big-endian. Before byte `los` of `utf8` (when it is within the text) a surrogate without
// its partner is put in, a character that no text can stand for.
inline std::string utf16_bestand(std::string_view utf8, bool laag_eerst,
                                 std::size_t los = std::string_view::npos) {
  std::string uit = laag_eerst ? "\xff\xfe" : "\xfe\xff";
  auto eenheid = [&](unsigned u) {
    const char laag = static_cast<char>(u & 0xff), hoog = static_cast<char>(u >> 8);
    uit += laag_eerst ? laag : hoog;
    uit += laag_eerst ? hoog : laag;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    if (i == los) eenheid(0xd800);
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    unsigned long c = n == 1 ? b : b & (0x7f >> n);
    for (std::size_t k = 1; k < n; ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    if (c >= 0x10000) {
      eenheid(0xd800 + static_cast<unsigned>((c - 0x10000) >> 10));
      eenheid(0xdc00 + static_cast<unsigned>((c - 0x10000) & 0x3ff));
    } else {
      eenheid(static_cast<unsigned>(c));
    }
    i += n;
  }
  return uit;
}
