/*
 * Writes and reads the small fields of stored lines, where a reader must use up its whole text or
 * report failure. Numbers are read by std::from_chars, which skips no spaces and ignores the
 * locale, so a stored file reads the same everywhere.
 */
#include "counting/line_fields.h"

#include <charconv>
#include <cstdio>

#include "counting/digest.h"

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

}  // namespace

std::string hex(std::uint64_t value, int digits) {
  // Room for 16 digits and the closing null; a 64-bit value never needs more.
  char text[17];
  std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
  return text;
}

char hex_digit(int value) {
  return kHex[static_cast<std::size_t>(value)];
}

std::optional<int> hex_digit_value(char c) {
  const std::size_t i = kHex.find(c);
  if (i == std::string_view::npos) return std::nullopt;
  return static_cast<int>(i);
}

bool read_hex(std::string_view text, std::uint64_t& value) {
  if (text.empty() || text.size() > 16) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Stopping early is a failure: "12x" ends at the x and gives false, although value has then been
  // set.
  return error == std::errc() && end == text.data() + text.size();
}

bool read_int(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A minus sign is accepted, a plus sign is not, and a number too large for an int fails.
  return error == std::errc() && end == text.data() + text.size();
}

std::string bytes_to_hex(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  // Without the unsigned cast a byte such as e9 could widen as a negative number and print sixteen
  // digits.
  for (char c : bytes) text += hex(static_cast<unsigned char>(c), 2);
  return text;
}

bool bytes_from_hex(std::string_view text, std::string& bytes) {
  if (text.size() % 2 != 0) return false;
  // On failure bytes keeps what was converted up to the bad pair.
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint64_t value = 0;
    if (!read_hex(text.substr(i, 2), value)) return false;
    bytes.push_back(static_cast<char>(value));
  }
  return true;
}

std::vector<std::string_view> split(std::string_view text, char separator, std::size_t fields) {
  std::vector<std::string_view> out;
  // Stops one short of the limit so the rest becomes the last field: "a,b,c" split at commas into
  // 2 gives "a" and "b,c". Empty text gives one empty field.
  while (out.size() + 1 < fields) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    out.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  out.push_back(text);
  return out;
}

std::string checksum(std::string_view text) {
  return digest_text(digest_of(text));
}
