// Reading a session page into the line table.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "page/line_table.h"

struct Session;

// Where the page comes from, for the messages of the reader and the header, and their choices
// by run mode.
struct PageSource {
  std::ostream& con;             // the console
  const std::string& page_file;  // the page's file name as the run uses it
  bool batch;                    // a batch run
};

// Splits page text into lines: each line is cut at its first CR, else at its LF.
void split_into_lines(LineTable& lines, std::string_view text);

// Resets the session fields and reads the page into the line table:
// `content` is the page file's bytes, read as text by text_of_file (base/unicode.h), so that
// a page with a byte order mark reads as the same page without one. lines.unreadable is set
// when a UTF-16 page holds a character that cannot be read; the line table then holds the text
// with such a character as U+FFFD (an odd last byte dropped), so that a batch can still tell
// whether the file looks like a page.
void read_page_from_text(LineTable& lines, Session& session, std::string content);

// Whether the page holds a line that looks like a board's marker line: "Spel " followed by a
// digit, and later on the same line a "(". A file passed over that holds one was most likely
// meant as a page.
bool looks_like_page(const LineTable& lines);

// Reads the page file source.page_file as read_page_from_text does. A page that cannot be opened
// or read stops with 9 at that file, with the reason, in a batch as in a single-file run.
void read_page_file(const PageSource& source, LineTable& lines, Session& session);
