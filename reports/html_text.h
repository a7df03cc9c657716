// Page texts (names, events, dates, calls) inside an HTML page: decoded as the player wrote
// them and escaped, so that no text can change the page's structure. The shown text of page
// bytes is UTF-8 where the bytes are valid UTF-8 and Windows-1252 for every other byte
// (base/unicode.h), with every control character but the tab (C0, DEL, C1) shown as the
// replacement character U+FFFD.
#pragma once

#include <string>
#include <string_view>

// Appends the shown text of `bytes` as HTML text or attribute value: & < > " ' as character
// references.
void append_html(std::string& out, std::string_view bytes);

// Appends the shown text of `bytes` as a JSON string, quotes included, fit to stand inside a
// <script> element: besides the JSON escapes, < > & and the line separators U+2028 and
// U+2029 are written as \u escapes, so that neither "</script" nor "<!--" can come out.
void append_json(std::string& out, std::string_view bytes);
