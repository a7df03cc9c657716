// Text helpers shared by the tests that build expected output as variants of one text.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

// `text` with its first `old` replaced by `fresh`; a missing `old` fails the test, so a
// variant never silently equals its original.
inline std::string replace(std::string text, const std::string& old, const std::string& fresh) {
  const size_t place = text.find(old);
  if (place == std::string::npos) {
    ADD_FAILURE() << "not found: " << old;
    return text;
  }
  return text.replace(place, old.size(), fresh);
}

// `text` with every LF as CR LF, as a page saved on Windows has it.
inline std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// `utf8` (well-formed UTF-8) as the bytes of a file saved as UTF-16, its byte order mark
// first: little-endian when `low_first` (what Windows editors call "Unicode"), else
// big-endian. Before byte `loose` of `utf8` (when it is within the text) a surrogate without
// its partner is put in, a character that no text can stand for.
inline std::string utf16_file(std::string_view utf8, bool low_first,
                              std::size_t loose = std::string_view::npos) {
  std::string out = low_first ? "\xff\xfe" : "\xfe\xff";
  auto unit = [&](unsigned u) {
    const char low = static_cast<char>(u & 0xff), high = static_cast<char>(u >> 8);
    out += low_first ? low : high;
    out += low_first ? high : low;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    if (i == loose) unit(0xd800);
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    unsigned long c = n == 1 ? b : b & (0x7f >> n);
    for (std::size_t k = 1; k < n; ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    if (c >= 0x10000) {
      unit(0xd800 + static_cast<unsigned>((c - 0x10000) >> 10));
      unit(0xdc00 + static_cast<unsigned>((c - 0x10000) & 0x3ff));
    } else {
      unit(static_cast<unsigned>(c));
    }
    i += n;
  }
  return out;
}
