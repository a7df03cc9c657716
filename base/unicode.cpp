/*
 * Measures, decodes and encodes UTF-8, and builds the conversions of mixed UTF-8 and ANSI text and
 * of UTF-16 text on that. utf8_sequence decides what is well-formed, with declarer for the first
 * byte and continuation_fits for the rest; to_utf8, character_count and as_utf16 walk a text by
 * its answer and move one byte on where it gives 0. The other way, as_utf8_replacing joins
 * surrogate pairs and leaves the encoding to append_utf8, and as_utf8 and text_of_file rest on it.
 * Nothing is remembered between calls.
 */
#include "base/unicode.h"

#include <string>

namespace {

// Characters of the bytes 80 to 9F in Windows-1252; the rest of the code page equals Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct LeadByte {
  std::size_t length;  // bytes of the whole sequence, 0 for a byte that starts none
  // Both stay 0 for lengths 0 and 1, which have no second byte to test.
  int low, high;       // the range of the second byte
};

// What a first byte promises: Unicode's table of well-formed UTF-8 byte sequences, whose
// narrowed second-byte ranges exclude overlong forms (E0, F0), surrogates (ED) and code points
// past U+10FFFF (F4).
LeadByte declarer(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  // 80 to BF only continue a sequence; C0 and C1 could only start overlong forms of characters
  // below 80.
  if (b < 0xc2) return {0, 0, 0};
  if (b < 0xe0) return {2, 0x80, 0xbf};
  if (b < 0xf0) return {3, b == 0xe0 ? 0xa0 : 0x80, b == 0xed ? 0x9f : 0xbf};
  if (b < 0xf5) return {4, b == 0xf0 ? 0x90 : 0x80, b == 0xf4 ? 0x8f : 0xbf};
  return {0, 0, 0};
}

// Whether bytes 1 to s.size()-1 of `s` continue the sequence that `l` starts.
bool continuation_fits(std::string_view s, const LeadByte& l) {
  // Goes by the size of `s`, not by l.length, so that cut_utf8_tail_length can test a sequence
  // whose end is still missing.
  for (std::size_t i = 1; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int low = i == 1 ? l.low : 0x80, high = i == 1 ? l.high : 0xbf;
    if (b < low || b > high) return false;
  }
  return true;
}

void append(char32_t c, std::u16string& out) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // U+1F600 leaves F600 here: its upper ten bits, 3D, give D83D and its lower ten, 200, give
    // DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xd800 + (c >> 10));
    out += static_cast<char16_t>(0xdc00 + (c & 0x3ff));
  }
}

}  // namespace

char32_t utf8_character(std::string_view sequence) {
  const auto b0 = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return b0;
  // The shift keeps the payload bits of the first byte: 1F for two bytes, 0F for three, 07 for
  // four. E2 82 AC starts with 2, becomes 82 and then 20AC.
  char32_t c = b0 & (0x7f >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i)
    c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3f);
  return c;
}

void append_utf8(std::string& out, char32_t character) {
  const auto c = static_cast<unsigned long>(character);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

char32_t windows1252_character(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9f) return kWindows1252High[byte - 0x80];
  return byte;
}

std::string to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_sequence(bytes.substr(i));
    if (length > 0) {
      out.append(bytes, i, length);
      i += length;
    } else {
      // Only this one byte is given up, so a sequence right behind it is still found: E9 C3 A9
      // becomes C3 A9 C3 A9.
      append_utf8(out, windows1252_character(static_cast<unsigned char>(bytes[i])));
      ++i;
    }
  }
  return out;
}

std::size_t utf8_sequence(std::string_view s) {
  if (s.empty()) return 0;
  const LeadByte l = declarer(static_cast<unsigned char>(s[0]));
  // The size is tested first because substr shortens silently: a sequence cut short would
  // otherwise pass continuation_fits.
  if (l.length == 0 || s.size() < l.length || !continuation_fits(s.substr(0, l.length), l))
    return 0;
  return l.length;
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t length = utf8_sequence(text.substr(i));
    i += length == 0 ? 1 : length;
  }
  return count;
}

std::size_t cut_utf8_tail_length(std::string_view s) {
  // Three is enough: the longest sequence has four bytes, and at least one must be missing.
  for (std::size_t k = 1; k <= 3 && k <= s.size(); ++k) {
    const std::string_view tail = s.substr(s.size() - k);
    const LeadByte l = declarer(static_cast<unsigned char>(tail[0]));
    // For a text ending in E2 82, k = 1 sees a continuation byte and goes on; k = 2 finds a start
    // that promises three bytes and returns 2. A complete E2 82 AC gives 0.
    if (l.length > k && continuation_fits(tail, l)) return k;
  }
  return 0;
}

std::u16string as_utf16(std::string_view text, AnsiReader ansi) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0, ansi_begin = 0;
  // Hands the pending run, from ansi_begin up to `end`, to the reader in one call, and makes no
  // call for an empty run.
  auto ansi_end = [&](std::size_t end) {
    if (end > ansi_begin) ansi(text.substr(ansi_begin, end - ansi_begin), out);
  };
  while (i < text.size()) {
    const std::size_t n = utf8_sequence(text.substr(i));
    if (n == 0) {
      ++i;
      continue;
    }
    ansi_end(i);
    append(utf8_character(text.substr(i, n)), out);
    i += n;
    ansi_begin = i;
  }
  // Bytes after the last UTF-8 sequence are still pending when the loop ends.
  ansi_end(i);
  return out;
}

std::size_t as_utf8_replacing(std::u16string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  std::size_t first = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xd800 && c <= 0xdfff) {
      const bool pair =
          c <= 0xdbff && i + 1 < text.size() && text[i + 1] >= 0xdc00 && text[i + 1] <= 0xdfff;
      if (pair) {
        // Takes the second unit too, so the loop does not meet it as a lone surrogate. D83D DE00
        // gives 10000 + F400 + 200 = 1F600.
        c = 0x10000 + ((c - 0xd800) << 10) + (text[++i] - 0xdc00);
      } else {
        // Noted before the append, so the position is where the replacement begins.
        if (first == std::string::npos) first = out.size();
        c = 0xfffd;
      }
    }
    append_utf8(out, c);
  }
  return first;
}

bool as_utf8(std::u16string_view text, std::string& out) {
  return as_utf8_replacing(text, out) == std::string::npos;
}

std::size_t text_of_file(std::string& content) {
  const std::string_view bytes = content;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    content.erase(0, 3);
    return std::string::npos;
  }
  const bool low_first = bytes.starts_with("\xFF\xFE");
  if (!low_first && !bytes.starts_with("\xFE\xFF")) return std::string::npos;
  // The units are collected apart because as_utf8_replacing clears `content`, which `bytes` still
  // looks into.
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(low_first ? (b << 8 | a) : (a << 8 | b));
  }
  const bool odd = bytes.size() % 2 != 0;
  const std::size_t error = as_utf8_replacing(units, content);
  // A lone surrogate comes before the end of the text, so its position wins over that of an odd
  // last byte. FF FE 41 00 42 becomes "A" and returns 1.
  return error == std::string::npos && odd ? content.size() : error;
}
