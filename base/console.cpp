/*
 * Converts between the byte text of the program's streams and the UTF-16 of a console, in both
 * directions. Output gathers in a buffer that pass_on empties after each write and once more on
 * destruction. Input is pulled a line at a time: underflow collects units until a line is
 * complete, converts it, and lets the stream read from the converted text until that is used up.
 */
#include "base/console.h"

#include <limits>
#include <utility>

void wait_for_enter(Console& con) {
  con.out->flush();
  con.in->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

Utf16Buffer::Utf16Buffer(AnsiReader ansi, Writer write) : ansi_(ansi), write_(std::move(write)) {}

Utf16Buffer::~Utf16Buffer() {
  pass_on(true);
}

Utf16Buffer::int_type Utf16Buffer::overflow(int_type c) {
  // A call with eof carries no character to write; not_eof turns it into a value that means
  // success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  waiting_ += traits_type::to_char_type(c);
  pass_on(false);
  return c;
}

std::streamsize Utf16Buffer::xsputn(const char* s, std::streamsize n) {
  waiting_.append(s, static_cast<std::size_t>(n));
  pass_on(false);
  return n;
}

void Utf16Buffer::pass_on(bool everything) {
  // With "é" written as two single bytes, the first leaves ready at 0 and nothing goes out; the
  // second completes the sequence and both leave together.
  const std::size_t ready = waiting_.size() - (everything ? 0 : cut_utf8_tail_length(waiting_));
  if (ready == 0) return;
  write_(as_utf16(std::string_view(waiting_).substr(0, ready), ansi_));
  waiting_.erase(0, ready);
}

Utf16InputBuffer::Utf16InputBuffer(Reader read, Converter convert)
    : read_(std::move(read)), convert_(std::move(convert)) {}

Utf16InputBuffer::int_type Utf16InputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Reads on up to the line's end, the end of the input, or a Ctrl+Z.
  std::size_t end = waiting_.find_first_of(u"\n\x1a");
  while (end == std::u16string::npos && !ended_) {
    char16_t units[4096];
    const std::size_t got = read_(units, std::size(units));
    if (got == 0) {
      ended_ = true;
      break;
    }
    waiting_.append(units, got);
    end = waiting_.find_first_of(u"\n\x1a");
  }
  std::u16string line;
  if (end != std::u16string::npos && waiting_[end] == u'\n') {
    line = waiting_.substr(0, end + 1);
    waiting_.erase(0, end + 1);
    if (line.size() >= 2 && line[line.size() - 2] == u'\r') line.erase(line.size() - 2, 1);
  } else {
    // The end of the input: a Ctrl+Z, or no more to read. What came before it is the last line.
    if (end != std::u16string::npos) waiting_.resize(end);
    // The swap leaves waiting_ empty and ended_ stops further reads, so later calls return eof;
    // units after a Ctrl+Z were dropped by the resize.
    line.swap(waiting_);
    ended_ = true;
  }
  if (line.empty()) return traits_type::eof();
  line_ = convert_(line);
  if (line_.empty()) return traits_type::eof();
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(*gptr());
}
