// The pieces of the line-based stored files of the counting (the ledger data/geteld.txt and the
// double-dummy cache data/dubbeldummy.txt): hexadecimal fields, fields between separators, and
// the checksum that closes a line or a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `value` as `digits` lower-case hexadecimal digits, with leading zeros (at most 16).
std::string hex(std::uint64_t value, int digits);

// A value 0..15 as one lower-case hexadecimal digit, and back (none for another character).
char hex_digit(int value);
std::optional<int> hex_digit_value(char c);

// The whole of `text` as a hexadecimal number of 1 to 16 digits; false otherwise.
bool read_hex(std::string_view text, std::uint64_t& value);

// The whole of `text` as a decimal int; false otherwise.
bool read_int(std::string_view text, int& value);

// `text` in the two-digit hexadecimal form of its bytes, and back (false for text not in it).
std::string bytes_to_hex(std::string_view bytes);
bool bytes_from_hex(std::string_view text, std::string& bytes);

// The fields of `text` between `separator`s: every one, or at most `fields`, the last of which
// then takes the rest of the text.
std::vector<std::string_view> split(std::string_view text, char separator,
                                    std::size_t fields = std::string_view::npos);

// The checksum of `text`: its digest (counting/digest.h) as 16 hexadecimal digits.
std::string checksum(std::string_view text);
