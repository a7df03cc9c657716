#include "base/console.h"

#include <utility>

void wacht_op_enter(Console& con) {
  con.out->flush();
  con.in->get();
}

Utf16Buffer::Utf16Buffer(AnsiLezer ansi, Schrijver schrijf)
    : ansi_(ansi), schrijf_(std::move(schrijf)) {}

Utf16Buffer::~Utf16Buffer() {
  geef_door(true);
}

Utf16Buffer::int_type Utf16Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  wachtend_ += traits_type::to_char_type(c);
  geef_door(false);
  return c;
}

std::streamsize Utf16Buffer::xsputn(const char* s, std::streamsize n) {
  wachtend_.append(s, static_cast<std::size_t>(n));
  geef_door(false);
  return n;
}

void Utf16Buffer::geef_door(bool alles) {
  const std::size_t klaar = wachtend_.size() - (alles ? 0 : afgebroken_utf8_staart(wachtend_));
  if (klaar == 0) return;
  schrijf_(als_utf16(std::string_view(wachtend_).substr(0, klaar), ansi_));
  wachtend_.erase(0, klaar);
}
