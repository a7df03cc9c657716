// Text of a page as characters: pages come from a web page saved on Windows, in UTF-8 or in
// the Windows code page 1252 (or, after hand edits, a mix of both).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length (1 to 4) of the well-formed UTF-8 sequence that starts at s[pos], or 0 when none
// starts there: no overlong forms, no surrogates (U+D800 to U+DFFF), nothing above U+10FFFF.
std::size_t utf8_reeks_lengte(std::string_view s, std::size_t pos);

// The character of one well-formed UTF-8 sequence (as utf8_reeks_lengte measures it).
char32_t utf8_teken(std::string_view reeks);

// The Unicode character of a Windows-1252 byte. The five bytes that code page leaves unused
// (81, 8D, 8F, 90, 9D) give the control characters of the same number.
char32_t windows1252_teken(unsigned char byte);

// Appends the UTF-8 form of `teken` (at most U+10FFFF) to `uit`.
void voeg_utf8_toe(std::string& uit, char32_t teken);

// `bytes` as UTF-8: every well-formed UTF-8 sequence is kept as it is, every other byte is
// read as a Windows-1252 character.
std::string naar_utf8(std::string_view bytes);
