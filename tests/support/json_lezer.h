// A small JSON reader for the tests that read the data blocks of output/overzicht.html:
// objects, arrays, strings (with every escape, \u included, surrogate pairs joined), numbers,
// true, false and null. Throws std::runtime_error on anything else.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/unicode.h"

// One parsed value, with a field for each kind; soort tells which one was filled, and the others
// keep their defaults. Objects are kept in a map, so their keys come out sorted and not in
// document order.
struct JsonWaarde {
  enum class Soort { null, boolean, getal, tekst, lijst, object } soort = Soort::null;
  bool waar = false;
  double getal = 0;
  std::string tekst;
  std::vector<JsonWaarde> lijst;
  std::map<std::string, JsonWaarde> object;

  // at() checks the index, so a position past the end, or a value that is not a list, throws
  // std::out_of_range.
  const JsonWaarde& operator[](std::size_t i) const { return lijst.at(i); }
  // Cuts off the fraction, 2.9 gives 2; the number must fit in an int.
  int geheel() const { return static_cast<int>(getal); }
};

namespace json_detail {

// Recursive descent over one position, p_, which moves forward only. waarde() picks the branch by
// the first character and calls itself for nested values; each branch leaves p_ just past what it
// read.
class Lezer {
 public:
  explicit Lezer(std::string_view t) : t_(t) {}

  JsonWaarde alles() {
    JsonWaarde w = waarde();
    wit();
    // Only white space may follow the value: '1 2' fails at position 2, counted in bytes from 0.
    if (p_ != t_.size()) fout("tekst na de waarde");
    return w;
  }

 private:
  [[noreturn]] void fout(const std::string& wat) {
    throw std::runtime_error("JSON: " + wat + " op positie " + std::to_string(p_));
  }
  void wit() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t'))
      ++p_;
  }
  // Skips white space and shows the next character without consuming it; callers move p_ on
  // themselves.
  char volgend() {
    wit();
    if (p_ >= t_.size()) fout("einde");
    return t_[p_];
  }
  void verwacht(char c) {
    if (volgend() != c) fout(std::string("verwacht ") + c);
    ++p_;
  }
  void woord(std::string_view w) {
    if (t_.substr(p_, w.size()) != w) fout("onbekend woord");
    p_ += w.size();
  }
  unsigned long hex4() {
    if (p_ + 4 > t_.size()) fout("korte \\u");
    const std::string h(t_.substr(p_, 4));
    p_ += 4;
    char* eind = nullptr;
    const unsigned long c = std::strtoul(h.c_str(), &eind, 16);
    // All four characters must have been used: for '12G4' strtoul stops after two.
    if (eind != h.c_str() + 4) fout("foute \\u");
    return c;
  }
  std::string tekst() {
    verwacht('"');
    std::string uit;
    for (;;) {
      if (p_ >= t_.size()) fout("tekst zonder einde");
      const char c = t_[p_++];
      if (c == '"') return uit;
      // The cast keeps UTF-8 bytes from 0x80 up from counting as negative; they are copied
      // unchanged.
      if (static_cast<unsigned char>(c) < 0x20) fout("besturingsteken in tekst");
      if (c != '\\') {
        uit += c;
        continue;
      }
      if (p_ >= t_.size()) fout("escape zonder einde");
      const char e = t_[p_++];
      switch (e) {
        case '"':
          uit += '"';
          break;
        case '\\':
          uit += '\\';
          break;
        case '/':
          uit += '/';
          break;
        case 'b':
          uit += '\b';
          break;
        case 'f':
          uit += '\f';
          break;
        case 'n':
          uit += '\n';
          break;
        case 'r':
          uit += '\r';
          break;
        case 't':
          uit += '\t';
          break;
        case 'u': {
          unsigned long c1 = hex4();
          if (c1 >= 0xD800 && c1 < 0xDC00 && t_.substr(p_, 2) == "\\u") {
            p_ += 2;
            const unsigned long c2 = hex4();
            // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
          }
          voeg_utf8_toe(uit, static_cast<char32_t>(c1));
          break;
        }
        default:
          fout("onbekende escape");
      }
    }
  }
  JsonWaarde waarde() {
    JsonWaarde w;
    const char c = volgend();
    if (c == '{') {
      w.soort = JsonWaarde::Soort::object;
      ++p_;
      if (volgend() == '}') {
        ++p_;
        return w;
      }
      for (;;) {
        std::string sleutel = tekst();
        verwacht(':');
        // A key that occurs twice keeps its last value.
        w.object[sleutel] = waarde();
        if (volgend() == ',') {
          ++p_;
          continue;
        }
        verwacht('}');
        return w;
      }
    }
    if (c == '[') {
      w.soort = JsonWaarde::Soort::lijst;
      ++p_;
      if (volgend() == ']') {
        ++p_;
        return w;
      }
      for (;;) {
        // After a comma a value has to follow, so '[1,]' ends in 'geen waarde'.
        w.lijst.push_back(waarde());
        if (volgend() == ',') {
          ++p_;
          continue;
        }
        verwacht(']');
        return w;
      }
    }
    if (c == '"') {
      w.soort = JsonWaarde::Soort::tekst;
      w.tekst = tekst();
      return w;
    }
    if (c == 't' || c == 'f') {
      w.soort = JsonWaarde::Soort::boolean;
      w.waar = c == 't';
      woord(w.waar ? "true" : "false");
      return w;
    }
    if (c == 'n') {
      woord("null");
      return w;
    }
    // strtod needs a terminated string, which a string_view does not promise, hence the copy of at
    // most 32 bytes. For '12.5,' it stops at the comma and p_ moves on by 4.
    const std::string rest(t_.substr(p_, 32));
    char* eind = nullptr;
    w.getal = std::strtod(rest.c_str(), &eind);
    if (eind == rest.c_str()) fout("geen waarde");
    w.soort = JsonWaarde::Soort::getal;
    p_ += static_cast<std::size_t>(eind - rest.c_str());
    return w;
  }

  std::string_view t_;
  std::size_t p_ = 0;
};

}  // namespace json_detail

// The result owns its strings, so the source text need not outlive the call.
inline JsonWaarde lees_json(std::string_view tekst) {
  return json_detail::Lezer(tekst).alles();
}
