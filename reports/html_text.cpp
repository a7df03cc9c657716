#include "reports/html_text.h"

#include "base/unicode.h"

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

bool is_control_character(char32_t c) {
  return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F);
}

// Whether `bytes` is printable ASCII without any of the characters that HTML or JSON escape:
// text that every escape leaves as it is, which is nearly every name, event and card.
bool plain_ascii(std::string_view bytes) {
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

// Calls `character(c, bytes)` for every character of the shown text, with its UTF-8 bytes.
template <typename F>
void per_character(std::string_view bytes, F character) {
  const std::string text = to_utf8(bytes);
  const std::string_view t = text;
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t length =
        utf8_sequence(std::string_view(t).substr(i));  // never 0: to_utf8 gives UTF-8
    const std::string_view part = t.substr(i, length);
    const char32_t c = utf8_character(part);
    if (is_control_character(c))
      character(char32_t{0xFFFD}, std::string_view(kReplacement, 3));
    else
      character(c, part);
    i += length;
  }
}

}  // namespace

void append_html(std::string& out, std::string_view bytes) {
  if (plain_ascii(bytes)) {
    out += bytes;
    return;
  }
  per_character(bytes, [&out](char32_t c, std::string_view part) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += part;
    }
  });
}

void append_json(std::string& out, std::string_view bytes) {
  out += '"';
  if (plain_ascii(bytes)) {
    out += bytes;
    out += '"';
    return;
  }
  per_character(bytes, [&out](char32_t c, std::string_view part) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '<':
        out += "\\u003c";
        break;
      case '>':
        out += "\\u003e";
        break;
      case '&':
        out += "\\u0026";
        break;
      case 0x2028:
        out += "\\u2028";
        break;
      case 0x2029:
        out += "\\u2029";
        break;
      default:
        out += part;
    }
  });
  out += '"';
}
