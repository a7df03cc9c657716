// The console the program talks to: standard output, standard input and standard error, which
// tests point at string streams.
#pragma once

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
