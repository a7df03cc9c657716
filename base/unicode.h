// Names in the program are the bytes a page, the keyboard or a folder listing gave: UTF-8 for
// pages saved as UTF-8, the ANSI code page (Windows-1252 in Dutch and Belgian settings) for
// older ones, and often both kinds of bytes in one batch. These helpers read such a text as
// Unicode by one rule: a byte sequence that is well-formed UTF-8 stands for the character it
// encodes, every other byte for what the ANSI code page makes of it. A text in either encoding
// alone is read as its writer meant it, since ANSI text with accents is almost never valid
// UTF-8. Portable, so that the rule is tested on every platform; Windows applies it to file
// names and to the console (base/platform.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the start of `s` (1 to 4 bytes), or 0 when
// `s` does not start with one. Well-formed is the shortest encoding of a code point up to
// U+10FFFF that is not a surrogate (U+D800 to U+DFFF): overlong forms, encoded surrogates,
// stray continuation bytes, bytes F5 to FF and sequences cut short are not.
std::size_t utf8_sequence(std::string_view s);

// The character of one well-formed UTF-8 sequence (as utf8_sequence measures it).
char32_t utf8_character(std::string_view sequence);

// Appends the UTF-8 form of `character` (at most U+10FFFF) to `out`.
void append_utf8(std::string& out, char32_t character);

// The Unicode character of a Windows-1252 byte. The five bytes that code page leaves unused
// (81, 8D, 8F, 90, 9D) give the control characters of the same number.
char32_t windows1252_character(unsigned char byte);

// `bytes` as UTF-8 by the rule above with Windows-1252 as the code page, the same on every
// platform (for reports that are read elsewhere): every well-formed UTF-8 sequence is kept as
// it is, every other byte is read as a Windows-1252 character.
std::string to_utf8(std::string_view bytes);

// The number of characters of `text` by the rule above: each well-formed UTF-8 sequence is one
// character, every other byte one. What a fixed-width column counts, so that a name in UTF-8
// takes as many columns as the same name in Windows-1252.
std::size_t character_count(std::string_view text);

// How many bytes at the end of `s` start a well-formed UTF-8 sequence that `s` cuts short
// (0 to 3): the part of a text written in pieces that must wait for the next piece.
std::size_t cut_utf8_tail_length(std::string_view s);

// Appends to `out` the UTF-16 form of `bytes`, a run of bytes that are not UTF-8: the ANSI
// code page's reading on Windows, a stand-in in tests.
using AnsiReader = void (*)(std::string_view bytes, std::u16string& out);

// `text` as UTF-16: each well-formed UTF-8 sequence as its character, each maximal run of
// other bytes as `ansi` reads it.
std::u16string as_utf16(std::string_view text, AnsiReader ansi);

// `text` (UTF-16) as UTF-8 in `out`; false, with `out` unspecified, when `text` holds a
// surrogate that is not part of a pair (which no UTF-8 text stands for).
bool as_utf8(std::u16string_view text, std::string& out);

// `text` (UTF-16) as UTF-8 in `out`, every surrogate that is not part of a pair written as
// U+FFFD. Returns the position in `out` of the first such replacement, npos when there is none.
std::size_t as_utf8_replacing(std::u16string_view text, std::string& out);

// Turns the bytes of a text file (a page, the settings file) into the text the program reads,
// in place. Editors on Windows may begin a file with a byte order mark: the UTF-8 mark
// (EF BB BF) is dropped; after a UTF-16 mark (FF FE little-endian, FE FF big-endian) the rest
// is UTF-16 and becomes UTF-8. A file without a mark keeps its bytes. Returns the position in
// the text of the first character that could not be read, npos when there is none: a UTF-16
// surrogate that is not part of a pair (it becomes U+FFFD) or an odd last byte (it is dropped,
// and the position is the end of the text).
std::size_t text_of_file(std::string& content);
