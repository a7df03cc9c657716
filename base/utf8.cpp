/*
 * Turns page bytes into UTF-8 and holds the steps for that: measure a sequence, decode it, encode
 * a character. naar_utf8 asks utf8_reeks_lengte at each position and either copies the sequence
 * unchanged or sends a single byte through windows1252_teken and voeg_utf8_toe. utf8_teken checks
 * nothing itself and relies on a sequence that was measured before.
 */
#include "base/utf8.h"

namespace {

// Characters of the bytes 80 to 9F in Windows-1252; the rest of the code page equals Latin-1.
constexpr char16_t kWindows1252Hoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Continuation bytes have 10 as their top two bits, which is the range 80 to BF.
bool is_vervolgbyte(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8_reeks_lengte(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return 1;
  // The lead byte gives the length and the range the second byte must lie in (RFC 3629).
  std::size_t lengte = 0;
  // The full continuation range, which four of the lead bytes narrow below.
  unsigned char laag = 0x80, hoog = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    lengte = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    lengte = 3;
    if (b0 == 0xE0) laag = 0xA0;  // no overlong form
    if (b0 == 0xED) hoog = 0x9F;  // no surrogate
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    lengte = 4;
    if (b0 == 0xF0) laag = 0x90;  // no overlong form
    if (b0 == 0xF4) hoog = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // `pos` lies within the text here, so the subtraction cannot wrap, and the reads below stay
  // inside `s`.
  if (s.size() - pos < lengte) return 0;
  const auto b1 = static_cast<unsigned char>(s[pos + 1]);
  if (b1 < laag || b1 > hoog) return 0;
  // Only the second byte can have a narrowed range; the third and fourth may be any continuation
  // byte.
  for (std::size_t i = 2; i < lengte; ++i)
    if (!is_vervolgbyte(static_cast<unsigned char>(s[pos + i]))) return 0;
  return lengte;
}

char32_t utf8_teken(std::string_view reeks) {
  const auto b = [reeks](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(reeks[i]));
  };
  switch (reeks.size()) {
    case 1:
      return b(0);
    case 2:
      // C3 A9 gives 3 shifted to C0, joined with 29: E9.
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    // Any size other than 1 to 3 ends up here and reads four bytes, so `reeks` must not be empty.
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

char32_t windows1252_teken(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kWindows1252Hoog[byte - 0x80];
  return byte;
}

// The first range that fits gives the shortest form, the one utf8_reeks_lengte accepts: U+20AC is
// below 10000 and becomes E2 82 AC.
void voeg_utf8_toe(std::string& uit, char32_t teken) {
  const auto c = static_cast<unsigned long>(teken);
  if (c < 0x80) {
    uit += static_cast<char>(c);
  } else if (c < 0x800) {
    uit += static_cast<char>(0xC0 | (c >> 6));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    uit += static_cast<char>(0xE0 | (c >> 12));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    uit += static_cast<char>(0xF0 | (c >> 18));
    uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string naar_utf8(std::string_view bytes) {
  std::string uit;
  uit.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t lengte = utf8_reeks_lengte(bytes, i);
    if (lengte > 0) {
      uit.append(bytes, i, lengte);
      i += lengte;
    } else {
      // A lone 93 is U+201C in the table and is written as E2 80 9C, so the result can grow past
      // the reserved size.
      voeg_utf8_toe(uit, windows1252_teken(static_cast<unsigned char>(bytes[i])));
      ++i;
    }
  }
  return uit;
}
