#include "counting/settings_file.h"

#include <string>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "counting/stops.h"

namespace {

struct SettingsLine {
  std::string_view text;  // without its line end
  bool closed;            // a line end follows
};

// Cuts the text into lines at CR LF, CR or LF.
std::vector<SettingsLine> split_lines(std::string_view content) {
  std::vector<SettingsLine> lines;
  size_t begin = 0;
  while (begin < content.size()) {
    size_t end = content.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      lines.push_back({content.substr(begin), false});
      break;
    }
    lines.push_back({content.substr(begin, end - begin), true});
    begin = end + 1;
    if (content[end] == '\r' && begin < content.size() && content[begin] == '\n') ++begin;
  }
  return lines;
}

// The number of lines of `lines` without the empty ones at its end, which a spreadsheet adds
// to a file it saves: a line is empty when it holds nothing, or nothing but the ';' of empty
// fields.
std::size_t lines_in_use(const std::vector<SettingsLine>& lines) {
  std::size_t count = lines.size();
  while (count > 0 && lines[count - 1].text.find_first_not_of(';') == std::string_view::npos)
    --count;
  return count;
}

// The file's text: its bytes read by text_of_file (base/unicode.h). `error` receives the
// position of the first character that could not be read (npos when none).
std::string text_of(std::string_view content, std::size_t& error) {
  std::string text(content);
  error = text_of_file(text);
  return text;
}

bool starts_with(std::string_view text, std::string_view begin) {
  return text.substr(0, begin.size()) == begin;
}

// The fields of a line, separated by ';'. A spreadsheet may put a field between double
// quotes: such a field runs to the quote that closes it, "" inside it standing for one quote
// and a ';' inside it for itself; what follows the closing quote up to the next ';' belongs to
// the field as written. A quote that is never closed runs to the end of the line.
std::vector<std::string> fields(std::string_view line) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ';') {
      out.emplace_back();
    } else if (c == '"' && out.back().empty()) {
      for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
          out.back() += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          out.back() += '"';
          ++i;
        } else {
          break;
        }
      }
    } else {
      out.back() += c;
    }
  }
  return out;
}

[[noreturn]] void error_in_file(std::ostream& con, CountingStop error, std::size_t line,
                                std::string reason = "") {
  con << "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";
  fatal(
      error,
      Location{.file = kSettingsFile, .line = static_cast<int>(line), .reason = std::move(reason)});
}

// A switch is on exactly when its field is a single lower-case x.
bool switch_on(std::string_view field_text) {
  return field_text == "x";
}

}  // namespace

int count_settings_lines(std::string_view content) {
  std::size_t error = 0;
  const std::string text = text_of(content, error);
  const std::vector<SettingsLine> lines = split_lines(text);
  int count = 0;
  for (std::size_t i = 0; i < lines_in_use(lines); ++i) {
    const SettingsLine& r = lines[i];
    size_t characters = r.text.size() + (r.closed ? 1 : 0);
    count += static_cast<int>((characters + kSettingsPiece - 1) / kSettingsPiece);
  }
  return count;
}

void read_settings(std::string_view content, Catalogue& cat, std::ostream& con) {
  cat.shown.fill(false);
  cat.to_selection.fill(false);
  cat.minimum_partnership = 0;
  cat.minimum_situation = 0;

  std::size_t error = 0;
  const std::string text = text_of(content, error);
  const std::vector<SettingsLine> lines = split_lines(text);
  if (error != std::string::npos) {
    // The line the character stands on; one cut off at the very end belongs to the last line.
    std::size_t line = 0;
    while (line + 1 < lines.size() &&
           static_cast<std::size_t>(lines[line + 1].text.data() - text.data()) <= error)
      ++line;
    error_in_file(con, CountingStop::settings_unreadable_characters, line);
  }

  int situations = 0;  // situation lines read so far: the number the next one must carry
  for (std::size_t i = 0; i < lines_in_use(lines); ++i) {
    const std::vector<std::string> v = fields(lines[i].text);
    const std::string& first = v[0];
    if (starts_with(first, "parameter 1")) {
      if (v.size() < 2) error_in_file(con, CountingStop::settings_parameter, i);
      cat.minimum_partnership = text_to_int(v[1]);
    } else if (starts_with(first, "-")) {
      continue;
    } else if (starts_with(first, "parameter 2")) {
      if (v.size() < 2) error_in_file(con, CountingStop::settings_parameter, i);
      cat.minimum_situation = text_to_int(v[1]);
    } else if (starts_with(first, "nr")) {
      continue;
    } else {
      if (v.size() < 3) error_in_file(con, CountingStop::settings_fields, i);
      if (situations > cat.last_situation)
        error_in_file(con, CountingStop::settings_number, i,
                      "na situatie " + std::to_string(cat.last_situation) +
                          " hoort geen situatie meer te staan");
      if (text_to_int(first) != situations)
        error_in_file(con, CountingStop::settings_number, i,
                      "hier hoort situatie " + std::to_string(situations) +
                          " (de situaties staan op volgorde, van 0 tot en met " +
                          std::to_string(cat.last_situation) + ")");
      cat.shown[static_cast<size_t>(situations)] = switch_on(v[1]);
      cat.to_selection[static_cast<size_t>(situations)] = switch_on(v[2]);
      ++situations;
    }
  }
}
