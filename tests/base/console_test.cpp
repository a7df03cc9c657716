/*
 * Checks how UTF-16 console reads become UTF-8 lines, and how waiting for Enter consumes input.
 * ScriptedConsole supplies the reads, Utf16InputBuffer gathers them into lines and hands each to
 * the converter, and std::getline takes what the converter returned. Both ends are recorded,
 * because getline drops the line end that the converter still sees.
 */
#include "base/console.h"
#include "base/unicode.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A console that gives its typed text in the pieces of `reads`, one per read, and then nothing.
struct ScriptedConsole {
  std::vector<std::u16string> reads;
  std::size_t next = 0;

  std::size_t read(char16_t* into, std::size_t room) {
    // Zero means the end of the input, and further calls keep giving it.
    if (next == reads.size()) return 0;
    const std::u16string& piece = reads[next++];
    // The copy below writes the whole piece, so a scripted piece must fit the room offered.
    EXPECT_LE(piece.size(), room);
    piece.copy(into, piece.size());
    return piece.size();
  }
};

// The lines the program reads (std::getline) from a console that gives `reads`, and the lines
// the converter was handed, each as UTF-8.
struct Reading {
  std::vector<std::string> lines;
  std::vector<std::string> converted;
};

Reading read_lines(std::vector<std::u16string> reads) {
  ScriptedConsole console{std::move(reads)};
  Reading out;
  // Both functions hold references to console and out, so those are declared first and outlive the
  // buffer.
  Utf16InputBuffer buffer(
      [&](char16_t* into, std::size_t room) { return console.read(into, room); },
      [&](std::u16string_view line) {
        std::string text;
        // Fails on half a surrogate pair, so a pair cut between two reads must have been joined
        // before the line gets here.
        EXPECT_TRUE(as_utf8(line, text));
        out.converted.push_back(text);
        return text;
      });
  std::istream in(&buffer);
  for (std::string line; std::getline(in, line);) out.lines.push_back(line);
  return out;
}

}  // namespace

TEST(Utf16InputBuffer, HandsOnWholeLinesWithCrLfAsLf) {
  const struct {
    const char* name;
    std::vector<std::u16string> reads;
    // For the reads "ses", "sie\r" and "\n" there is one conversion, of "sessie\n", and one line,
    // "sessie". After Ctrl+Z the text before it is still handed on, without a line end, and later
    // reads are ignored.
    std::vector<std::string> lines, converted;
  } cases[] = {
      {"one line",
       {u"sessie_ren\u00e9.txt\r\n"},
       {"sessie_ren\xc3\xa9.txt"},
       {"sessie_ren\xc3\xa9.txt\n"}},
      {"two lines in one read", {u"l\r\ne\r\n"}, {"l", "e"}, {"l\n", "e\n"}},
      {"a line over three reads", {u"ses", u"sie\r", u"\n"}, {"sessie"}, {"sessie\n"}},
      {"a surrogate pair cut between reads",
       {u"a\xd83c", u"\xdca1\r\n"},
       {"a\xf0\x9f\x82\xa1"},
       {"a\xf0\x9f\x82\xa1\n"}},
      {"an empty line", {u"\r\n", u"b\r\n"}, {"", "b"}, {"\n", "b\n"}},
      {"the last line without its end", {u"b\r\n", u"e"}, {"b", "e"}, {"b\n", "e"}},
      {"Ctrl+Z ends the input", {u"b\r\n", u"\x1a\r\n", u"e\r\n"}, {"b"}, {"b\n"}},
      {"Ctrl+Z after text", {u"ab\x1a\r\n", u"e\r\n"}, {"ab"}, {"ab"}},
      {"nothing typed", {}, {}, {}},
  };
  for (const auto& g : cases) {
    const Reading r = read_lines(g.reads);
    EXPECT_EQ(r.lines, g.lines) << g.name;
    EXPECT_EQ(r.converted, g.converted) << g.name;
  }
}

TEST(WaitForEnter, TakesTheWholeLine) {
  const struct {
    const char* typed;
    std::string rest;  // what the next question reads
  } cases[] = {
      {"\ne\n", "e\n"}, {"e\n\n", "\n"}, {"ok, verder\nb\n", "b\n"}, {"zonder einde", ""}, {"", ""},
  };
  for (const auto& g : cases) {
    std::ostringstream out;
    std::istringstream in(g.typed);
    Console con{&out, &in};
    out << "Enter om door te gaan....";
    wait_for_enter(con);
    std::string rest;
    // Reads by character because getline would hide line ends: after "e\n\n" exactly one "\n" must
    // be left.
    for (char c; in.get(c);) rest += c;
    EXPECT_EQ(rest, g.rest) << "typed [" << g.typed << "]";
  }
}
