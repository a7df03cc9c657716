#include "reports/details_lines.h"

#include <charconv>
#include <string_view>

#include "base/strings.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/csv_field.h"

namespace {

// The lines are built by appending; each helper appends exactly what the printf conversion
// in its name gives.

// "%s": the text up to its first NUL.
void text(std::string& out, std::string_view s) {
  out += to_nul(s);
}

// "%<breedte>s": the same, right-aligned.
void right_text(std::string& out, const std::string& s, std::size_t width) {
  const std::string_view t = to_nul(s);
  if (t.size() < width) out.append(width - t.size(), ' ');
  out += t;
}

// "%<breedte>d" (width 0: "%d").
void number(std::string& out, int value, std::size_t width = 0) {
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;  // an int always fits
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, length);
}

// "%2s-%2s-%4s"
void date(std::string& out, const Session& session) {
  right_text(out, session.day, 2);
  out += '-';
  right_text(out, session.month, 2);
  out += '-';
  right_text(out, session.year, 4);
}

}  // namespace

void make_details_txt_parts(DetailsParts& parts, const Session& session, const Board& board) {
  // txt: "%2s-%2s-%4s spel=%4d  i=" ... " - %s - %s & %s" and the page kind.
  std::string& heading = parts.txt_head;
  heading.clear();
  date(heading, session);
  heading += " spel=";
  number(heading, board.number, 4);
  heading += "  i=";

  std::string& tail = parts.txt_tail;
  tail.clear();
  tail += " - ";
  text(tail, session.event);
  tail += " - ";
  text(tail, session.owner_name);
  tail += " & ";
  text(tail, session.partner_name);
  tail += " - ";
  tail += scoring_word(session.scoring);
  tail += '\n';
}

void make_details_csv_parts(DetailsParts& parts, const Session& session, const Board& board) {
  // csv: ";%2s-%2s-%4s;%s;%d;%s;%s;" and the page kind, the texts as CSV fields.
  std::string& csv = parts.csv_tail;
  csv.clear();
  csv += ';';
  date(csv, session);
  csv += ';';
  append_csv_field(csv, to_nul(session.event));
  csv += ';';
  number(csv, board.number);
  csv += ';';
  append_csv_field(csv, to_nul(session.owner_name));
  csv += ';';
  append_csv_field(csv, to_nul(session.partner_name));
  csv += ';';
  csv += scoring_word(session.scoring);
  csv += ';';
  csv += '\n';
}

void append_details_line_txt(std::string& line, const DetailsParts& parts,
                             std::string_view description, int index) {
  line += parts.txt_head;
  number(line, index, 4);
  line += " =";
  text(line, description);
  line += parts.txt_tail;
}

void append_details_line_csv(std::string& line, const DetailsParts& parts,
                             std::string_view description, int index) {
  number(line, index);
  line += ';';
  append_csv_field(line, to_nul(description));
  line += parts.csv_tail;
}
