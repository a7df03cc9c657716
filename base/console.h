// The console the program talks to: standard output, standard input and standard error, which
// tests point at string streams.
#pragma once

#include <cstddef>
#include <functional>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "base/unicode.h"

struct Console {
  std::ostream* out = &std::cout;
  std::istream* in = &std::cin;
  std::ostream* err = &std::cerr;
};

// Waits for Enter: flushes the output, then reads and discards one whole line of the input, its
// line end included, so that what was typed before Enter never reaches the next question;
// returns at once at end of input.
void wait_for_enter(Console& con);

// A stream buffer that hands the program's text on as UTF-16, read by the rule of
// base/unicode.h, for a console that shows UTF-16 as written (the Windows console, see
// base/platform.h). Every write is handed on at once, except a UTF-8 sequence cut short by the
// end of a write, which waits for the rest from the next write (sync leaves it waiting too);
// the destructor hands on what still waits, read as ANSI.
class Utf16Buffer : public std::streambuf {
 public:
  using Writer = std::function<void(std::u16string_view)>;
  Utf16Buffer(AnsiReader ansi, Writer write);
  ~Utf16Buffer() override;
  Utf16Buffer(const Utf16Buffer&) = delete;
  Utf16Buffer& operator=(const Utf16Buffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  // Hands on what waits, a cut sequence at its end included only when `everything`.
  void pass_on(bool everything);

  AnsiReader ansi_;
  Writer write_;
  std::string waiting_;
};

// A stream buffer that reads the program's input from a console that gives UTF-16 (the Windows
// console, see base/platform.h), a whole line at a time: each line, its CR LF read as LF, is
// handed to `convert`, which gives the program's text for it. A surrogate pair cut between two
// reads is joined first. The character U+001A (Ctrl+Z) ends the input there, as the end of a
// file does; so does a read that gives nothing.
class Utf16InputBuffer : public std::streambuf {
 public:
  // Reads at most `room` units into `into` and returns how many; 0 at the end of the input.
  using Reader = std::function<std::size_t(char16_t* into, std::size_t room)>;
  using Converter = std::function<std::string(std::u16string_view line)>;
  Utf16InputBuffer(Reader read, Converter convert);
  Utf16InputBuffer(const Utf16InputBuffer&) = delete;
  Utf16InputBuffer& operator=(const Utf16InputBuffer&) = delete;

 protected:
  int_type underflow() override;

 private:
  Reader read_;
  Converter convert_;
  std::u16string waiting_;  // units read but not yet handed on: the start of a line
  std::string line_;        // the line being handed on, as the program's text
  bool ended_ = false;      // the input has ended
};
