#include "reports/html_tekst.h"

#include "base/unicode.h"

namespace {

constexpr char kVervanging[] = "\xEF\xBF\xBD";  // U+FFFD

bool is_besturingsteken(char32_t c) {
  return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F);
}

// Whether `bytes` is printable ASCII without any of the characters that HTML or JSON escape:
// text that every escape leaves as it is, which is nearly every name, event and card.
bool gewoon_ascii(std::string_view bytes) {
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (u < 0x20 || u >= 0x7F) return false;
    switch (b) {
      case '"':
      case '\'':
      case '\\':
      case '&':
      case '<':
      case '>':
        return false;
      default:
        break;
    }
  }
  return true;
}

// Calls `teken(c, bytes)` for every character of the shown text, with its UTF-8 bytes.
template <typename F>
void per_teken(std::string_view bytes, F teken) {
  const std::string tekst = naar_utf8(bytes);
  const std::string_view t = tekst;
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t lengte =
        utf8_reeks(std::string_view(t).substr(i));  // never 0: naar_utf8 gives UTF-8
    const std::string_view deel = t.substr(i, lengte);
    const char32_t c = utf8_teken(deel);
    if (is_besturingsteken(c))
      teken(char32_t{0xFFFD}, std::string_view(kVervanging, 3));
    else
      teken(c, deel);
    i += lengte;
  }
}

}  // namespace

std::string weergave_tekst(std::string_view bytes) {
  std::string uit;
  per_teken(bytes, [&uit](char32_t, std::string_view deel) { uit += deel; });
  return uit;
}

void voeg_html_toe(std::string& uit, std::string_view bytes) {
  if (gewoon_ascii(bytes)) {
    uit += bytes;
    return;
  }
  per_teken(bytes, [&uit](char32_t c, std::string_view deel) {
    switch (c) {
      case '&':
        uit += "&amp;";
        break;
      case '<':
        uit += "&lt;";
        break;
      case '>':
        uit += "&gt;";
        break;
      case '"':
        uit += "&quot;";
        break;
      case '\'':
        uit += "&#39;";
        break;
      default:
        uit += deel;
    }
  });
}

void voeg_json_toe(std::string& uit, std::string_view bytes) {
  uit += '"';
  if (gewoon_ascii(bytes)) {
    uit += bytes;
    uit += '"';
    return;
  }
  per_teken(bytes, [&uit](char32_t c, std::string_view deel) {
    switch (c) {
      case '"':
        uit += "\\\"";
        break;
      case '\\':
        uit += "\\\\";
        break;
      case '\t':
        uit += "\\t";
        break;
      case '<':
        uit += "\\u003c";
        break;
      case '>':
        uit += "\\u003e";
        break;
      case '&':
        uit += "\\u0026";
        break;
      case 0x2028:
        uit += "\\u2028";
        break;
      case 0x2029:
        uit += "\\u2029";
        break;
      default:
        uit += deel;
    }
  });
  uit += '"';
}
