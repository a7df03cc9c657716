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
  const std::size_t ready = waiting_.size() - (everything ? 0 : cut_utf8_tail_length(waiting_));
  if (ready == 0) return;
  write_(as_utf16(std::string_view(waiting_).substr(0, ready), ansi_));
  waiting_.erase(0, ready);
}
