/*
 * Pins down how the bytes of a page become the line table, and what a page file that cannot be
 * read does to the run. The splitting tests call split_into_lines directly. The file tests fill a
 * PageCase, call its read() and look at the lines, session and console text it leaves behind. The
 * byte order mark and UTF-16 tests pass bytes straight to read_page_from_text, so they need no
 * folder on disk.
 */
#include "page/page_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/session.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace {

// A line runs to the next line feed, but its text stops at the first carriage return inside it:
// "a\rb\rc\nd" gives "a" and "d". A final line break adds no empty line, while an empty line
// between two breaks is kept.
TEST(PageReader, SplitsAtFirstCarriageReturnElseLineFeed) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\nb", {"a", "b"}},  // the last line needs no line break
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"Datum\rverloren\n\nx", {"Datum", "", "x"}},  // text after a CR is lost
      {"\n\n", {"", ""}},
      {"a\r", {"a"}},
      {"a\rb\rc\nd", {"a", "d"}},
  };
  for (const Case& c : cases) {
    LineTable t;
    // A nonzero start value makes the reset to 0 visible.
    t.current = 7;
    split_into_lines(t, c.text);
    EXPECT_EQ(t.line, c.lines) << "[" << c.text << "]";
    EXPECT_EQ(t.line_count(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(t.current, 0);
  }
}

TEST(PageReader, KeepsLongLinesAndManyLinesWhole) {
  std::string lengthy(100000, 'x');
  std::string text;
  // 40000 short lines plus one long line without a break give 40001, more than a signed 16-bit
  // count can hold.
  for (int i = 0; i < 40000; ++i) text += "r\n";
  text += lengthy;
  LineTable t;
  split_into_lines(t, text);
  ASSERT_EQ(t.line_count(), 40001);
  EXPECT_EQ(t.line.back(), lengthy);
}

struct PageCase {
  std::string page_file;
  bool batch = false;
  LineTable lines;
  Session session;
  std::ostringstream con;

  // The PageSource is built at the call, so page_file and batch must be set before it.
  void read() { read_page_file(PageSource{con, page_file, batch}, lines, session); }
};

TEST(PageReader, ReadsTheFileAndResetsThePageState) {
  WorkFolder folder;
  folder.write("p.txt", "Toernooiresultaat jan\r\nDatum : 07-02-2021\r\n");
  PageCase p;
  p.page_file = folder.path("p.txt").string();
  // The old values must differ from the expected empty ones, otherwise a reader that left the
  // session alone would pass.
  p.session.owner_name = "oud";
  p.session.partner_name = "partner";
  p.session.event = "Vorige";
  p.session.partnership_counting = true;
  p.read();

  EXPECT_EQ(p.lines.line,
            (std::vector<std::string>{"Toernooiresultaat jan", "Datum : 07-02-2021"}));
  EXPECT_EQ(p.session.owner_name, "");
  EXPECT_EQ(p.session.event, "");
  EXPECT_EQ(p.session.partner_name, "");
  EXPECT_EQ(p.session.partnership_counting, 0);
  EXPECT_EQ(p.con.str(), "");
}

TEST(PageReader, FileThatCannotBeReadStopsAtThatFile) {
  // A folder stands where the page should be: opened it cannot be read, on every platform. A
  // batch stops as a single-file run does: it has just listed the page, which is gone or cannot
  // be read.
  WorkFolder folder;
  folder.write("map.txt/");
  const struct {
    std::string name;
    bool batch;
    int code;
    std::string console, reason;
  } cases[] = {
      {"bestaat_niet.txt", true, 9, "", "bestaat niet"},
      {"map.txt", true, 9, "", "is een map"},
      {"map.txt", false, 9, "", "is een map"},
  };
  for (const auto& g : cases) {
    PageCase p;
    p.page_file = folder.path(g.name).string();
    p.batch = g.batch;
    try {
      p.read();
      ADD_FAILURE() << g.name << " was read";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code(), g.code) << g.name;
      EXPECT_EQ(error.location.file, p.page_file);
      if (!g.reason.empty()) {
        EXPECT_EQ(error.location.reason, g.reason) << g.name;
      }
      // The failure concerns the file as a whole, so the location carries no line.
      EXPECT_FALSE(error.location.line);
    }
    EXPECT_EQ(p.con.str(), g.console) << g.name;
  }
}

TEST(PageReader, ByteOrderMarksReadAsThePageWithout) {
  const std::string page = "Toernooiresultaat Ren\xc3\xa9\r\nDatum : 07-02-2021\r\n";
  std::string le = "\xff\xfe", be = "\xfe\xff";
  // Characters below 256 have the same number in UTF-16, so a zero byte after or before the
  // character gives its little-endian or big-endian unit: E9 becomes E9 00 or 00 E9.
  for (char c : std::string("Toernooiresultaat Ren\xe9\r\nDatum : 07-02-2021\r\n")) {
    le += c;
    le += '\0';
    be += '\0';
    be += c;
  }
  for (const std::string& content : {page, "\xef\xbb\xbf" + page, le, be}) {
    PageCase p;
    read_page_from_text(p.lines, p.session, content);
    EXPECT_EQ(p.lines.line,
              (std::vector<std::string>{"Toernooiresultaat Ren\xc3\xa9", "Datum : 07-02-2021"}));
    EXPECT_FALSE(p.lines.unreadable);
  }
}

TEST(PageReader, Utf16CharacterThatCannotBeReadMarksItsLine) {
  // Lines count from 0, and a stray byte after the last line end is charged to the line before it.
  // The explicit lengths keep the NUL bytes, at which a plain literal would be cut off.
  const struct {
    std::string content;
    int line;
  } cases[] = {
      {std::string("\xff\xfe"
                   "a\0\n\0\x00\xdc\n\0",
                   10),
       1},                                          // a lone low surrogate
      {std::string("\xfe\xff\0a\0\n\0b\0", 9), 1},  // odd byte count
      {std::string("\xfe\xff\0a\0\n\0", 7), 0},     // ... after the last line end
      {std::string("\xfe\xff\0", 3), 0},            // nothing else
  };
  for (const auto& g : cases) {
    PageCase p;
    read_page_from_text(p.lines, p.session, g.content);
    EXPECT_EQ(p.lines.unreadable, g.line) << g.line;
  }
}

}  // namespace
