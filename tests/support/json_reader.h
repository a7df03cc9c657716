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

// A parsed JSON value and, through list and object, the tree below it. Read kind first: a field
// that does not belong to it just holds its default, so a text has number 0 and an empty list.
struct JsonValue {
  enum class Kind { null, boolean, number, text, list, object } kind = Kind::null;
  // The value of a boolean: true for the word 'true', and false for 'false' as well as for other
  // kinds.
  bool where = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> list;
  std::map<std::string, JsonValue> object;

  // Goes through at(), so a wrong index throws std::out_of_range instead of reading past the list.
  const JsonValue& operator[](std::size_t i) const { return list.at(i); }
  // Truncates towards zero, -2.9 becomes -2; only for numbers within the range of int.
  int whole() const { return static_cast<int>(number); }
};

namespace json_detail {

// Reads the text once from front to back without going back. value() looks at one character to
// choose the kind, and text(), word() or strtod then consumes it; lists and objects recurse
// through value().
class Reader {
 public:
  explicit Reader(std::string_view t) : t_(t) {}

  JsonValue everything() {
    JsonValue w = value();
    white();
    // Without this test, text left over after a complete value would go unnoticed.
    if (p_ != t_.size()) error("tekst na de waarde");
    return w;
  }

 private:
  // Does not return, so the parsing code needs no error results; the position is the byte offset
  // reached so far.
  [[noreturn]] void error(const std::string& what) {
    throw std::runtime_error("JSON: " + what + " op positie " + std::to_string(p_));
  }
  void white() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t'))
      ++p_;
  }
  char next() {
    white();
    if (p_ >= t_.size()) error("einde");
    return t_[p_];
  }
  void expect(char c) {
    if (next() != c) error(std::string("verwacht ") + c);
    ++p_;
  }
  void word(std::string_view w) {
    // Near the end substr gives a shorter piece, which differs from the word, so a cut-off 'tru'
    // is an error too.
    if (t_.substr(p_, w.size()) != w) error("onbekend woord");
    p_ += w.size();
  }
  unsigned long hex4() {
    if (p_ + 4 > t_.size()) error("korte \\u");
    const std::string h(t_.substr(p_, 4));
    p_ += 4;
    char* end = nullptr;
    const unsigned long c = std::strtoul(h.c_str(), &end, 16);
    if (end != h.c_str() + 4) error("foute \\u");
    return c;
  }
  // expect() allows white space before the opening quote; after it each byte counts, so spaces
  // inside the string are kept.
  std::string text() {
    expect('"');
    std::string out;
    for (;;) {
      if (p_ >= t_.size()) error("tekst zonder einde");
      const char c = t_[p_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) error("besturingsteken in tekst");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (p_ >= t_.size()) error("escape zonder einde");
      const char e = t_[p_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned long c1 = hex4();
          if (c1 >= 0xD800 && c1 < 0xDC00 && t_.substr(p_, 2) == "\\u") {
            p_ += 2;
            const unsigned long c2 = hex4();
            c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
          }
          append_utf8(out, static_cast<char32_t>(c1));
          break;
        }
        default:
          error("onbekende escape");
      }
    }
  }
  JsonValue value() {
    JsonValue w;
    const char c = next();
    if (c == '{') {
      w.kind = JsonValue::Kind::object;
      ++p_;
      // The empty object is handled apart, because the loop below demands a key at once. For the
      // same reason a comma before '}' is an error.
      if (next() == '}') {
        ++p_;
        return w;
      }
      for (;;) {
        std::string key = text();
        expect(':');
        // Assignment overwrites, so the last of two equal keys counts.
        w.object[key] = value();
        if (next() == ',') {
          ++p_;
          continue;
        }
        expect('}');
        return w;
      }
    }
    if (c == '[') {
      w.kind = JsonValue::Kind::list;
      ++p_;
      if (next() == ']') {
        ++p_;
        return w;
      }
      for (;;) {
        w.list.push_back(value());
        if (next() == ',') {
          ++p_;
          continue;
        }
        expect(']');
        return w;
      }
    }
    if (c == '"') {
      w.kind = JsonValue::Kind::text;
      w.text = text();
      return w;
    }
    if (c == 't' || c == 'f') {
      w.kind = JsonValue::Kind::boolean;
      w.where = c == 't';
      word(w.where ? "true" : "false");
      return w;
    }
    if (c == 'n') {
      // kind is left alone here, since a new JsonValue already is null.
      word("null");
      return w;
    }
    const std::string rest(t_.substr(p_, 32));
    char* end = nullptr;
    w.number = std::strtod(rest.c_str(), &end);
    // No character used means that no number starts here; this also catches any other character
    // that cannot start a value.
    if (end == rest.c_str()) error("geen waarde");
    w.kind = JsonValue::Kind::number;
    p_ += static_cast<std::size_t>(end - rest.c_str());
    return w;
  }

  // A view, not a copy: the text must stay alive while the reader works, which holds within
  // read_json.
  std::string_view t_;
  std::size_t p_ = 0;
};

}  // namespace json_detail

inline JsonValue read_json(std::string_view text) {
  return json_detail::Reader(text).everything();
}
