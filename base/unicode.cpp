#include "base/unicode.h"

#include <string>

namespace {

// Characters of the bytes 80 to 9F in Windows-1252; the rest of the code page equals Latin-1.
constexpr char16_t kWindows1252Hoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Leider {
  std::size_t lengte;  // bytes of the whole sequence, 0 for a byte that starts none
  int laag, hoog;      // the range of the second byte
};

// What a first byte promises: Unicode's table of well-formed UTF-8 byte sequences, whose
// narrowed second-byte ranges exclude overlong forms (E0, F0), surrogates (ED) and code points
// past U+10FFFF (F4).
Leider leider(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  if (b < 0xc2) return {0, 0, 0};
  if (b < 0xe0) return {2, 0x80, 0xbf};
  if (b < 0xf0) return {3, b == 0xe0 ? 0xa0 : 0x80, b == 0xed ? 0x9f : 0xbf};
  if (b < 0xf5) return {4, b == 0xf0 ? 0x90 : 0x80, b == 0xf4 ? 0x8f : 0xbf};
  return {0, 0, 0};
}

// Whether bytes 1 to s.size()-1 of `s` continue the sequence that `l` starts.
bool vervolg_klopt(std::string_view s, const Leider& l) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int laag = i == 1 ? l.laag : 0x80, hoog = i == 1 ? l.hoog : 0xbf;
    if (b < laag || b > hoog) return false;
  }
  return true;
}

void voeg_toe(char32_t c, std::u16string& uit) {
  if (c < 0x10000) {
    uit += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    uit += static_cast<char16_t>(0xd800 + (c >> 10));
    uit += static_cast<char16_t>(0xdc00 + (c & 0x3ff));
  }
}

}  // namespace

char32_t utf8_teken(std::string_view reeks) {
  const auto b0 = static_cast<unsigned char>(reeks[0]);
  if (reeks.size() == 1) return b0;
  char32_t c = b0 & (0x7f >> reeks.size());
  for (std::size_t i = 1; i < reeks.size(); ++i)
    c = (c << 6) | (static_cast<unsigned char>(reeks[i]) & 0x3f);
  return c;
}

void voeg_utf8_toe(std::string& uit, char32_t teken) {
  const auto c = static_cast<unsigned long>(teken);
  if (c < 0x80) {
    uit += static_cast<char>(c);
  } else if (c < 0x800) {
    uit += static_cast<char>(0xc0 | (c >> 6));
    uit += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    uit += static_cast<char>(0xe0 | (c >> 12));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    uit += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    uit += static_cast<char>(0xf0 | (c >> 18));
    uit += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    uit += static_cast<char>(0x80 | (c & 0x3f));
  }
}

char32_t windows1252_teken(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9f) return kWindows1252Hoog[byte - 0x80];
  return byte;
}

std::string naar_utf8(std::string_view bytes) {
  std::string uit;
  uit.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t lengte = utf8_reeks(bytes.substr(i));
    if (lengte > 0) {
      uit.append(bytes, i, lengte);
      i += lengte;
    } else {
      voeg_utf8_toe(uit, windows1252_teken(static_cast<unsigned char>(bytes[i])));
      ++i;
    }
  }
  return uit;
}

std::size_t utf8_reeks(std::string_view s) {
  if (s.empty()) return 0;
  const Leider l = leider(static_cast<unsigned char>(s[0]));
  if (l.lengte == 0 || s.size() < l.lengte || !vervolg_klopt(s.substr(0, l.lengte), l)) return 0;
  return l.lengte;
}

std::size_t afgebroken_utf8_staart(std::string_view s) {
  for (std::size_t k = 1; k <= 3 && k <= s.size(); ++k) {
    const std::string_view staart = s.substr(s.size() - k);
    const Leider l = leider(static_cast<unsigned char>(staart[0]));
    if (l.lengte > k && vervolg_klopt(staart, l)) return k;
  }
  return 0;
}

std::u16string als_utf16(std::string_view tekst, AnsiLezer ansi) {
  std::u16string uit;
  uit.reserve(tekst.size());
  std::size_t i = 0, ansi_begin = 0;
  auto ansi_tot = [&](std::size_t einde) {
    if (einde > ansi_begin) ansi(tekst.substr(ansi_begin, einde - ansi_begin), uit);
  };
  while (i < tekst.size()) {
    const std::size_t n = utf8_reeks(tekst.substr(i));
    if (n == 0) {
      ++i;
      continue;
    }
    ansi_tot(i);
    voeg_toe(utf8_teken(tekst.substr(i, n)), uit);
    i += n;
    ansi_begin = i;
  }
  ansi_tot(i);
  return uit;
}

std::size_t als_utf8_vervangen(std::u16string_view tekst, std::string& uit) {
  uit.clear();
  uit.reserve(tekst.size());
  std::size_t eerste = std::string::npos;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    char32_t c = tekst[i];
    if (c >= 0xd800 && c <= 0xdfff) {
      const bool paar =
          c <= 0xdbff && i + 1 < tekst.size() && tekst[i + 1] >= 0xdc00 && tekst[i + 1] <= 0xdfff;
      if (paar) {
        c = 0x10000 + ((c - 0xd800) << 10) + (tekst[++i] - 0xdc00);
      } else {
        if (eerste == std::string::npos) eerste = uit.size();
        c = 0xfffd;
      }
    }
    voeg_utf8_toe(uit, c);
  }
  return eerste;
}

bool als_utf8(std::u16string_view tekst, std::string& uit) {
  return als_utf8_vervangen(tekst, uit) == std::string::npos;
}

std::size_t tekst_van_bestand(std::string& inhoud) {
  const std::string_view bytes = inhoud;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    inhoud.erase(0, 3);
    return std::string::npos;
  }
  const bool laag_eerst = bytes.starts_with("\xFF\xFE");
  if (!laag_eerst && !bytes.starts_with("\xFE\xFF")) return std::string::npos;
  std::u16string eenheden;
  eenheden.reserve(bytes.size() / 2);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    eenheden += static_cast<char16_t>(laag_eerst ? (b << 8 | a) : (a << 8 | b));
  }
  const bool oneven = bytes.size() % 2 != 0;
  const std::size_t fout = als_utf8_vervangen(eenheden, inhoud);
  return fout == std::string::npos && oneven ? inhoud.size() : fout;
}
