#include "reports/overview.h"

#include <functional>
#include <string>
#include <string_view>

#include "base/strings.h"
#include "base/unicode.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// Appends spaces to `s` until it is `width` characters long, counted as character_count does
// (a name in UTF-8 fills its column as in Windows-1252); a longer text is left as is.
void fill_on(std::string& s, std::size_t width) {
  const std::size_t length = character_count(s);
  if (length < width) s.append(width - length, ' ');
}

// Appends `text` to `out` right-aligned in `width` characters, as "%<breedte>s" does.
void right_aligned(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

// The header line: names and scoring form, then "score" above the total cell and the two
// names above the player cells. Butler cells are wider, so its columns start further right.
std::string header_line(const Session& session) {
  const bool butler = session.scoring == Scoring::butler;
  std::string line = "Totalen " + session.owner_name + " - " + session.partner_name;
  line += butler ? " (butler) " : " (paren)   ";
  fill_on(line, butler ? 55 : 51);
  line += "score";
  line.append(butler ? 15 : 10, ' ');
  std::string first = session.owner_name;
  fill_on(first, butler ? 21 : 14);
  line += first;
  line += session.partner_name;
  line += '\n';
  return line;
}

// An empty line and the heading padded to 51.
void write_group_heading(std::ostream& fh, std::string_view heading) {
  std::string line(heading);
  fill_on(line, 51);
  fh << '\n' << line << '\n';
}

void write_row(std::ostream& fh, const Tally& t, const Session& session, int n) {
  const std::string_view description = Catalogue::padded_description[static_cast<std::size_t>(n)];
  const RowKind kind = row_kind(n);
  if (kind == RowKind::total)
    fh << description << "     ";
  else
    fh << strprintf("%4d ", n) << description;
  print_count_and_score(fh, n, t.score_sum, t.count, session);
  if (kind == RowKind::players) {
    print_count_and_score(fh, n, t.score_sum_1, t.count_1, session);
    print_count_and_score(fh, n, t.score_sum_2, t.count_2, session);
  }
  fh << '\n';
}

}  // namespace

void write_session_header(std::ostream& fh, const Session& session) {
  if (session.kind == PageKind::competition)
    fh << "Overzicht competitieresultaten " << session.owner_name << '\n';
  else
    fh << "Overzicht resultaten toernooi " << session.event << '\n';
  fh << strprintf("Datum : %2s-%2s-%s\n", session.day.c_str(), session.month.c_str(),
                  session.year.c_str());
}

void walk_overview(const TallyTable& table, const Catalogue& cat,
                   const std::function<void(std::string_view heading)>& heading,
                   const std::function<void(int n)>& row) {
  for (int n = 0; n <= Catalogue::last_situation; ++n) {
    if (const GroupHeading* g = group_heading_at(n)) heading(g->heading);
    const Tally& t = table[static_cast<std::size_t>(n)];
    if (cat.shown[static_cast<std::size_t>(n)] &&
        t.count >= static_cast<float>(cat.minimum_situation))
      row(n);
  }
}

void write_overview_block(std::ostream& fh, const TallyTable& table, const Catalogue& cat,
                          const Session& session) {
  fh << header_line(session);
  walk_overview(
      table, cat, [&fh](std::string_view heading) { write_group_heading(fh, heading); },
      [&](int n) { write_row(fh, table[static_cast<std::size_t>(n)], session, n); });
  fh << "\n\f\n";
}

CellTexts cell_texts(int index, float score_sum, float count, bool pairs) {
  CellTexts cell;
  cell.count = fixed_number(static_cast<double>(count), 0);
  cell.has_score =
      count > 0 && (!pairs || row_kind(index) != RowKind::partnership_without_percentage);
  if (!cell.has_score) return cell;
  cell.value = score_sum / count;
  if (pairs) {
    cell.average = fixed_number(static_cast<double>(cell.value), 2);
  } else {
    cell.sum = fixed_number(static_cast<double>(score_sum), 0, true);
    cell.average = fixed_number(static_cast<double>(cell.value), 2, true);
  }
  return cell;
}

void print_count_and_score(std::ostream& fh, int index, float score_sum, float count,
                           const Session& session) {
  // "%5.0f " of the count; pairs "(%5.2f%%)" right-aligned in 9; butler the sum in "%+.0f"
  // right-aligned in 6, a space and "(%+2.2f)" left-aligned in 8. A width applied to the
  // unpadded text gives the same bytes as the width in the conversion.
  const CellTexts cell = cell_texts(index, score_sum, count, session.scoring == Scoring::pairs);
  std::string out;
  right_aligned(out, cell.count, 5);
  out += ' ';
  if (session.scoring == Scoring::pairs) {
    if (cell.has_score) {
      std::string percent = "(";
      right_aligned(percent, cell.average, 5);
      percent += "%)";
      right_aligned(out, percent, 9);
    } else {
      out.append(9, ' ');
    }
  } else {
    if (cell.has_score) {
      right_aligned(out, cell.sum, 6);
      out += ' ';
      std::string average = "(" + cell.average + ")";
      fill_on(average, 8);
      out += average;
    } else {
      out.append(15, ' ');
    }
  }
  fh << out;
}
