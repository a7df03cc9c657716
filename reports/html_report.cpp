#include "reports/html_report.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "base/output_file.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/board_count.h"
#include "counting/catalogue.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/html_dd.h"
#include "reports/html_sources.h"
#include "reports/html_text.h"
#include "reports/overview.h"

namespace {

// The page skeleton (reports/html/overview.html) in the parts between its markers, in the
// order in which the page is written.
enum class Part {
  heading,
  after_css,
  after_note,
  after_boards,
  after_partnerships,
  after_sessions,
  closing
};

std::string_view skeleton_part(Part part) {
  static constexpr std::string_view kMarkers[] = {"<!--@css-->\n",      "<!--@note-->\n",
                                                  "<!--@boards-->\n",   "<!--@partnerships-->\n",
                                                  "<!--@sessions-->\n", "<!--@script-->\n"};
  const auto i = static_cast<std::size_t>(part);
  const std::size_t begin =
      i == 0 ? 0 : kOverviewHtml.find(kMarkers[i - 1]) + kMarkers[i - 1].size();
  const std::size_t end =
      i < std::size(kMarkers) ? kOverviewHtml.find(kMarkers[i]) : kOverviewHtml.size();
  return kOverviewHtml.substr(begin, end - begin);
}

// A script of the page (reports/html/*.js) with its double-dummy lines, those between a line
// "//@dd" and a line "//@end", or without them; the marker lines themselves are left out.
std::string script(std::string_view source, bool double_dummy) {
  std::string out;
  out.reserve(source.size());
  bool in_block = false;
  for (std::size_t begin = 0; begin < source.size();) {
    std::size_t end = source.find('\n', begin);
    end = end == std::string_view::npos ? source.size() : end + 1;
    const std::string_view line = source.substr(begin, end - begin);
    begin = end;
    const std::size_t text = line.find_first_not_of(' ');
    const std::string_view marker = text == std::string_view::npos ? "" : line.substr(text);
    if (marker == "//@dd\n" || marker == "//@end\n") {
      in_block = marker == "//@dd\n";
      continue;
    }
    if (!in_block || double_dummy) out += line;
  }
  return out;
}

std::string html(std::string_view bytes) {
  std::string out;
  append_html(out, bytes);
  return out;
}

std::string json(std::string_view bytes) {
  std::string out;
  append_json(out, bytes);
  return out;
}

// The file name of a partnership file, without its folder.
std::string without_folder(const std::string& path_name) {
  const std::size_t separator = path_name.find_last_of("/\\");
  return separator == std::string::npos ? path_name : path_name.substr(separator + 1);
}

bool is_pairs(const Session& session) {
  return session.scoring == Scoring::pairs;
}

// "dd-mm-jjjj" as on the page.
std::string date(const HtmlReport::SessionRow& s) {
  return s.session.day + "-" + s.session.month + "-" + s.session.year;
}

// The sessions in date order (year, month, day as on the page); equal dates in batch order.
std::vector<int> in_date_order(const std::vector<HtmlReport::SessionRow>& sessions) {
  std::vector<int> order(sessions.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&sessions](int a, int b) {
    const Session& x = sessions[static_cast<std::size_t>(a)].session;
    const Session& y = sessions[static_cast<std::size_t>(b)].session;
    return std::tie(x.year, x.month, x.day) < std::tie(y.year, y.month, y.day);
  });
  return order;
}

// ---- The board record as JSON ----------------------------------------------------------

// The play as one character per card in page order (card_letter). The parser admits only
// cards of the four suits and thirteen ranks; anything else would be written as "?".
void append_play(std::string& out, const std::vector<std::string>& played) {
  static constexpr std::string_view kSuits = "SHDC", kRanks = "AKQJT98765432";
  std::string letters;
  for (const std::string& card : played) {
    const std::size_t suit = card.empty() ? kSuits.npos : kSuits.find(card[0]);
    const std::size_t rank = card.size() < 2 ? kRanks.npos : kRanks.find(card[1]);
    if (suit == kSuits.npos || rank == kRanks.npos) {
      letters += '?';
      continue;
    }
    letters += card_letter(suit * 13 + rank);
  }
  append_json(out, letters);  // as every text of the data, although letters need no escape
}

// One board as a JSON array, the field order the script reads (reports/html/overview.js,
// kBoardField): number, dealer's seat, vulnerability, the names by seat (N E S W), the owner's
// seat, the hands ("S.H.D.C" per seat, N E S W, blank-separated), the calls from the dealer
// on (blank-separated, "*" after an alerted call), the kind of result (0 played, 1 passed
// out, 2 not played, 3 artificial score), contract, declarer's letter, result, the board's
// score, the owner's score, the play (append_play) and its number of trick lines, the
// partnership's number, the counted situations as pairs of number and type, the date score
// of a butler board ("" at pairs); in a batch with the double-dummy analysis, the board's
// figures when it has them (append_dd_field). A field added later goes at the end.
void board_to_json(std::string& out, const Board& board, const CountedList& counted, int pair,
                   const DdBoard* dd) {
  const auto text = [&out](std::string_view t) {
    append_json(out, t);
    out += ',';
  };
  out += '[';
  out += std::to_string(board.number) + ',' + std::to_string(number(board.dealer)) + ',';
  text(board.vulnerable);
  out += '[';
  for (std::size_t seat = 0; seat < 4; ++seat) {
    if (seat > 0) out += ',';
    append_json(out, board.name[seat]);
  }
  out += "]," + std::to_string(number(board.owner)) + ',';
  std::string hands;
  for (std::size_t seat = 0; seat < 4; ++seat) {
    if (seat > 0) hands += ' ';
    for (std::size_t suit = 0; suit < 4; ++suit) {
      if (suit > 0) hands += '.';
      hands += board.hand[seat][suit];
    }
  }
  text(hands);
  std::string auction;
  for (std::size_t i = 0; i < board.calls.size(); ++i) {
    if (i > 0) auction += ' ';
    auction += board.calls[i];
    // An alerted call carries its note reference "=n=" in the PBN form.
    if (i < board.calls_pbn.size() && !board.calls_pbn[i].empty() &&
        board.calls_pbn[i].back() == '=')
      auction += '*';
  }
  text(auction);
  out += std::to_string(static_cast<int>(board.outcome)) + ',';
  text(board.contract);
  text(board.declarer ? std::string(1, letter(*board.declarer)) : std::string());
  text(board.result);
  text(board.score);
  text(board.owner_score_text);
  append_play(out, board.played);
  out += ',' + std::to_string(board.trick_lines) + ',' + std::to_string(pair) + ",[";
  for (std::size_t i = 0; i < counted.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(counted[i].index) + ',' + std::to_string(counted[i].type);
  }
  out += "],";
  append_json(out, board.datum_score);
  if (dd) append_dd_field(out, board, *dd);
  out += ']';
}

// ---- Bars and charts -------------------------------------------------------------------

std::string number(double value) {
  std::string s = fixed_number(value, 1);
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

// A bar of `part` of the whole width (0 to 1).
std::string count_bar(double part) {
  part = std::clamp(part, 0.0, 1.0);
  return "<svg class=\"bar\" viewBox=\"0 0 100 8\" aria-hidden=\"true\"><rect width=\"" +
         number(100 * part) + "\" height=\"8\"/></svg>";
}

// The reference of the score bars and charts: 50% at pairs, 0 IMP at butler; and the
// distance from it that fills half a bar.
double middle(bool pairs) {
  return pairs ? 50.0 : 0.0;
}
double half_bar(bool pairs) {
  return pairs ? 15.0 : 3.0;
}

// A bar from the middle to the right (above the reference) or to the left (below it).
std::string score_bar(double value, bool pairs) {
  const double distance = std::clamp((value - middle(pairs)) / half_bar(pairs), -1.0, 1.0) * 50.0;
  const bool top = distance >= 0;
  return "<svg class=\"bar\" viewBox=\"-50 0 100 8\" aria-hidden=\"true\"><rect class=\"" +
         std::string(top ? "above" : "below") + "\" x=\"" + number(top ? 0 : distance) +
         "\" width=\"" + number(std::fabs(distance)) +
         "\" height=\"8\"/><rect class=\"axis\" x=\"-0.5\" width=\"1\" height=\"8\"/></svg>";
}

// The average as the page shows it: "47.24%", or "+2.50" IMPs per board.
std::string average_text(const CellTexts& cell, bool pairs) {
  return cell.average + (pairs ? "%" : "");
}

// A score cell's text: at pairs the average, at butler the sum and the average in brackets,
// as in overzicht.txt.
std::string score_text(const CellTexts& cell, bool pairs) {
  if (pairs) return "<span class=\"average\">" + average_text(cell, pairs) + "</span>";
  return "<span class=\"sum\">" + cell.sum + "</span> <span class=\"average\">(" + cell.average +
         ")</span>";
}

// One cell pair of a row (count, score), with the overview's numbers in data attributes;
// a player's cells carry the player's name, which a narrow screen shows beside them.
void write_cell(std::string& out, const CellTexts& cell, float count, float total, bool pairs,
                const std::string& player = std::string()) {
  out += "<td class=\"count\" data-count=\"" + cell.count + "\"";
  if (!player.empty()) out += " data-player=\"" + player + "\"";
  out += ">" + cell.count;
  if (total > 0) out += count_bar(static_cast<double>(count / total));
  out += "</td><td class=\"score\"";
  if (cell.has_score) {
    if (!pairs) out += " data-sum=\"" + cell.sum + "\"";
    out += " data-average=\"" + cell.average + "\">" + score_text(cell, pairs) +
           score_bar(cell.value, pairs);
  } else {
    out += '>';
  }
  out += "</td>";
}

// nr, situation, and count and score for the pair and each player; with the double-dummy
// analysis its cell too.
int columns(bool double_dummy) {
  return double_dummy ? 9 : 8;
}

// One row of the table: the tally row turned into the overview's numbers, and the
// double-dummy cell when there is one. The players' names are HTML already.
void write_row(std::string& out, int pair, int n, const Tally& t, float total, bool pairs,
               const std::string& owner_name, const std::string& partner_name,
               const std::string& dd_cell) {
  const std::string_view description = kSituations[static_cast<std::size_t>(n)].description;
  const std::string nr = std::to_string(n);
  out += "<tr class=\"row\" data-pair=\"" + std::to_string(pair) + "\" data-n=\"" + nr +
         "\"><td class=\"nr\">" + (row_kind(n) == RowKind::total ? std::string() : nr) +
         "</td><td class=\"situation\">" + html(description) + "</td>";
  write_cell(out, cell_texts(n, t.score_sum, t.count, pairs), t.count, total, pairs);
  if (row_kind(n) == RowKind::players) {
    write_cell(out, cell_texts(n, t.score_sum_1, t.count_1, pairs), t.count_1, total, pairs,
               owner_name);
    write_cell(out, cell_texts(n, t.score_sum_2, t.count_2, pairs), t.count_2, total, pairs,
               partner_name);
  } else {
    out += "<td class=\"empty\" colspan=\"4\"></td>";
  }
  out += dd_cell + "</tr>\n";
}

// A group heading as the catalogue spells it. Some headings end in a colon and some do not:
// the colon stands in an element of its own, which the style sheet hides, so that every
// heading looks alike while its text stays that of overzicht.txt.
void write_group_heading(std::string& out, std::string_view heading, int column_count) {
  const bool colon = !heading.empty() && heading.back() == ':';
  if (colon) heading.remove_suffix(1);
  out += "<tr class=\"group\"><th colspan=\"" + std::to_string(column_count) + "\">" +
         html(heading) + (colon ? "<span class=\"colon\">:</span>" : "") + "</th></tr>\n";
}

struct ChartPoint {
  int session;
  CellTexts cell;
  float count, score_sum;  // the partnership's "Totaal" on the session's boards
};

// From this many sessions on a chart also draws the running average: at each session the
// average of all boards of it and of the sessions before it, kRunningSessions in all.
constexpr std::size_t kRunningFrom = 10, kRunningSessions = 10;

std::vector<double> running_averages(const std::vector<ChartPoint>& points) {
  std::vector<double> out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    double count = 0, sum = 0;
    for (std::size_t j = i + 1 > kRunningSessions ? i + 1 - kRunningSessions : 0; j <= i; ++j) {
      count += static_cast<double>(points[j].count);
      sum += static_cast<double>(points[j].score_sum);
    }
    out.push_back(sum / count);
  }
  return out;
}

// The points whose date label the chart shows: the first and the last always, and between
// them each point whose label keeps a gap to its neighbours. A label is a date "dd-mm-jjjj"
// at 11 units a letter, at most kLabelWidth units wide (64 in the widest of the usual system
// fonts); the first one begins at its point, the last one ends at it, the others stand
// centred. The chart scales as a whole, so labels apart in its units stay apart at any
// width.
std::vector<bool> labelled_points(const std::vector<double>& x) {
  constexpr double kLabelWidth = 70, kGap = 6;
  std::vector<bool> labelled(x.size(), false);
  if (x.empty()) return labelled;
  labelled.front() = labelled.back() = true;
  if (x.size() < 3) return labelled;
  const double last_begins = x.back() - kLabelWidth;
  double previous_ends = x.front() + kLabelWidth;
  for (std::size_t i = 1; i + 1 < x.size(); ++i) {
    const double begins = x[i] - kLabelWidth / 2, ends = x[i] + kLabelWidth / 2;
    if (begins >= previous_ends + kGap && ends + kGap <= last_begins) {
      labelled[i] = true;
      previous_ends = ends;
    }
  }
  return labelled;
}

// The line chart of a partnership's session averages in date order.
void write_chart(std::string& out, const std::vector<ChartPoint>& points,
                 const std::vector<HtmlReport::SessionRow>& sessions, bool pairs) {
  constexpr double kWidth = 640, kLevel = 200, kLeft = 46, kRight = 14, kTop = 12, kBottom = 40;
  double low = middle(pairs), high = middle(pairs);
  for (const ChartPoint& p : points) {
    low = std::min(low, static_cast<double>(p.cell.value));
    high = std::max(high, static_cast<double>(p.cell.value));
  }
  const std::vector<double> running =
      points.size() >= kRunningFrom ? running_averages(points) : std::vector<double>();
  double step;
  if (pairs) {
    low = std::min(40.0, std::floor((low - 2) / 10) * 10);
    high = std::max(60.0, std::ceil((high + 2) / 10) * 10);
    step = high - low > 60 ? 20 : 10;
  } else {
    const double m = std::max(2.0, std::ceil(std::max(-low, high) + 0.5));
    low = -m;
    high = m;
    step = m <= 4 ? 1 : m <= 10 ? 2 : 5;
  }
  const double width = kWidth - kLeft - kRight, level = kLevel - kTop - kBottom;
  const auto y = [&](double v) { return kTop + (high - v) / (high - low) * level; };
  std::vector<double> x(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    x[i] = kLeft + width * static_cast<double>(i) / static_cast<double>(points.size() - 1);
  out += "<svg class=\"chart\" viewBox=\"0 0 640 200\" role=\"img\" aria-label=\"";
  out += pairs ? "Gemiddelde score per sessie in procenten" : "Gemiddelde IMPs per spel per sessie";
  out += "\">\n";
  for (double v = low; v <= high + 1e-9; v += step) {
    out += "<line class=\"" + std::string(v == middle(pairs) ? "zero" : "grid") + "\" x1=\"" +
           number(kLeft) + "\" x2=\"" + number(kWidth - kRight) + "\" y1=\"" + number(y(v)) +
           "\" y2=\"" + number(y(v)) + "\"/><text class=\"axis-y\" x=\"" + number(kLeft - 6) +
           "\" y=\"" + number(y(v) + 4) + "\">" + number(v) + (pairs ? "%" : "") + "</text>\n";
  }
  std::string line;
  for (std::size_t i = 0; i < points.size(); ++i)
    line += (i ? " " : "") + number(x[i]) + "," + number(y(points[i].cell.value));
  out += "<polyline class=\"line\" points=\"" + line + "\"/>\n";
  if (!running.empty()) {
    line.clear();
    for (std::size_t i = 0; i < points.size(); ++i)
      line += (i ? " " : "") + number(x[i]) + "," + number(y(running[i]));
    out += "<polyline class=\"running\" points=\"" + line + "\"><title>gemiddelde van de laatste " +
           std::to_string(kRunningSessions) + " sessies</title></polyline>\n";
  }
  const std::vector<bool> labelled = labelled_points(x);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const HtmlReport::SessionRow& s = sessions[static_cast<std::size_t>(points[i].session)];
    const std::string value = average_text(points[i].cell, pairs);
    const bool top = points[i].cell.value >= middle(pairs);
    out += "<circle class=\"point " + std::string(top ? "above" : "below") + "\" data-session=\"" +
           std::to_string(points[i].session) + "\" data-average=\"" + points[i].cell.average +
           "\" cx=\"" + number(x[i]) + "\" cy=\"" + number(y(points[i].cell.value)) +
           "\" r=\"3.5\"><title>" + html(date(s)) + " " + html(s.session.event_as_written) + ": " +
           value + " (" + points[i].cell.count + " spellen)</title></circle>\n";
    if (labelled[i])
      out += "<text class=\"axis-x" +
             std::string(i == 0                   ? " first"
                         : i + 1 == points.size() ? " last"
                                                  : "") +
             "\" x=\"" + number(x[i]) + "\" y=\"" + number(kLevel - kBottom + 16) + "\">" +
             html(date(s)) + "</text>\n";
  }
  out += "</svg>\n";
  if (!running.empty())
    out +=
        "<p class=\"chart-legend\"><span class=\"running-key\" "
        "aria-hidden=\"true\">&#9473;&#9473;</span> het "
        "gemiddelde van de laatste " +
        std::to_string(kRunningSessions) + " sessies, alle spellen samen</p>\n";
}

// What the two figures of a cell are, and the double-dummy cell of a row.
std::string legend(bool pairs, bool double_dummy) {
  return std::string(
             "<p class=\"legend\">Per cel: <span class=\"legend-count\">aantal</span> "
             "spellen, dan <span class=\"legend-score\">") +
         (pairs ? "gemiddelde score</span> in procenten"
                : "score</span>: de IMPs samen en (gemiddeld per spel)") +
         "." + (double_dummy ? kDdLegend : "") + "</p>\n";
}

// Where the minimum count of a partnership comes from, for the page's texts.
std::string minimum_setting(int minimum) {
  return "parameter 1 in <code>Init_Kaartlens.csv</code>: minstens " + std::to_string(minimum) +
         (minimum == 1 ? " spel" : " spellen");
}

}  // namespace

// ---- The report --------------------------------------------------------------------------

std::string HtmlReport::path() {
  return ::join_path("output", "overzicht.html");
}

void HtmlReport::begin_batch() {
  BatchFileWriter::begin_batch();  // text mode: line ends as in every other text file
  if (storage() == Storage::files) remove_plain_file(path());
}

void HtmlReport::write_header() {
  write(skeleton_part(Part::heading));
  write(kOverviewCss);
  if (double_dummy_) write(kOverviewDdCss);
  write(kExtrasCss);
  write(skeleton_part(Part::after_css));
  if (double_dummy_) write(kDdNote);
  write(skeleton_part(Part::after_note));
}

int HtmlReport::pair_number(const Session& session, const std::string& partnership_file) {
  const auto [place, fresh] =
      pair_of_file_.try_emplace(partnership_file, static_cast<int>(pairs_.size()));
  if (fresh)
    pairs_.push_back(Pair{without_folder(partnership_file),
                          session.owner_name,
                          session.partner_name,
                          is_pairs(session),
                          {}});
  return place->second;
}

void HtmlReport::board_counted(const PageContext& page, const CountedBoard& counted) {
  if (!counted.result.partnership) return;
  const PartnershipTallies& partnership = counted.tallies.page.list.at(*counted.result.partnership);
  const int pair = pair_number(page.session, partnership.path);
  line_.clear();
  if (!block_open_) {
    line_ = "<script type=\"application/json\" class=\"boards\" data-session=\"" +
            std::to_string(sessions_.size()) + "\">[\n";
    block_open_ = true;
  } else {
    line_ = ",\n";
  }
  const DdBoard* dd = double_dummy_ && counted.result.dd ? &*counted.result.dd : nullptr;
  board_to_json(line_, counted.board, counted.result.counted, pair, dd);
  write(line_);
  if (dd) pairs_[static_cast<std::size_t>(pair)].dd.add(counted.board, *dd, counted.result.counted);
}

void HtmlReport::end_page(const PageContext& page, const Tallies& tallies, int boards) {
  if (block_open_) write("\n]</script>\n");
  block_open_ = false;
  SessionRow s{page.session, boards, tallies.session[0], {}};
  // Situation 0 ("Totaal") counts every board that was played; its average per partnership
  // is the session's point on that partnership's chart.
  for (const PartnershipTallies& p : tallies.page.list)
    s.parts.push_back({pair_of_file_.at(p.path), p.on_page[0].count, p.on_page[0].score_sum});
  sessions_.push_back(std::move(s));
  if (!file().out()) file().close();  // stops with the reason of the write that failed
}

void HtmlReport::partnership(const PartnershipTotal& file) {
  if (pairs_shown_++ == 0) write(skeleton_part(Part::after_boards));
  const TallyTable& table = file.table;
  const Session& names_and_form = file.names;
  const std::string& partnership_file = file.path;
  const bool pairs = is_pairs(names_and_form);
  // The names as the player wrote them on the page; those from the file name for a
  // partnership file that no board of this batch was counted for.
  const int pair = pair_number(names_and_form, partnership_file);
  const std::string owner_name = html(pairs_[static_cast<std::size_t>(pair)].owner_name);
  const std::string partner_name = html(pairs_[static_cast<std::size_t>(pair)].partner_name);

  std::string out = "<section class=\"partnership\" data-pair=\"" + std::to_string(pair) +
                    "\" data-file=\"" + html(without_folder(partnership_file)) +
                    "\" data-scoring=\"" + (pairs ? "paren" : "butler") + "\">\n<h2>" + owner_name +
                    " - " + partner_name + " <span class=\"form\">(" +
                    (pairs ? "paren" : "butler") + ")</span></h2>\n";
  const CellTexts total = cell_texts(0, table[0].score_sum, table[0].count, pairs);
  std::vector<ChartPoint> points;
  for (int i : in_date_order(sessions_))
    for (const SessionRow::Part& d : sessions_[static_cast<std::size_t>(i)].parts)
      if (d.pair == pair && d.count > 0)
        points.push_back({i, cell_texts(0, d.score_sum, d.count, pairs), d.count, d.score_sum});
  out += "<p class=\"summary\">" + total.count + " spellen in " + std::to_string(points.size()) +
         (points.size() == 1 ? " sessie" : " sessies");
  if (total.has_score)
    out += ", gemiddeld " + average_text(total, pairs) + (pairs ? "" : " IMP per spel");
  out += ".</p>\n";
  if (points.size() >= 2) write_chart(out, points, sessions_, pairs);

  const DdPartnershipFigures* dd =
      double_dummy_ ? &pairs_[static_cast<std::size_t>(pair)].dd : nullptr;
  if (dd) out += dd->table(owner_name, partner_name);
  out += legend(pairs, dd != nullptr) +
         "<table class=\"counts\">\n<thead><tr><th class=\"nr\">nr</th><th class=\"situation\">"
         "situatie</th><th colspan=\"2\">paar</th><th class=\"player\" colspan=\"2\">" +
         owner_name + "</th><th class=\"player\" colspan=\"2\">" + partner_name + "</th>" +
         (dd ? kDdColumnHeading : "") + "</tr></thead>\n<tbody>\n";
  walk_overview(
      table, cat_,
      [&](std::string_view heading) { write_group_heading(out, heading, columns(dd != nullptr)); },
      [&](int n) {
        write_row(out, pair, n, table[static_cast<std::size_t>(n)], table[0].count, pairs,
                  owner_name, partner_name, dd ? dd->situation_cell(n) : std::string());
      });
  out += "</tbody>\n</table>\n</section>\n";
  write(out);
}

void HtmlReport::end_batch(PartnershipTotals& totals) {
  std::string below_minimum;
  const int below_count = write_partnerships(totals, below_minimum);
  write_sessions(below_minimum, below_count);
  write_script_data();
  write(skeleton_part(Part::after_sessions));
  // The views of filter.js, share.js and study.js first: the page's script hands them what
  // they need.
  write(script(kFilterJs, double_dummy_));
  write(script(kShareJs, double_dummy_));
  write(script(kStudyJs, double_dummy_));
  write(script(kOverviewJs, double_dummy_));
  write(skeleton_part(Part::closing));
  BatchFileWriter::end_batch(totals);
}

int HtmlReport::write_partnerships(PartnershipTotals& totals, std::string& below_minimum) {
  int below_count = 0;
  totals.for_each([&](const PartnershipTotal& total) {
    if (total.table[0].count >= static_cast<float>(cat_.minimum_partnership)) {
      partnership(total);
      return;
    }
    const auto known = pair_of_file_.find(total.path);
    const bool pairs = is_pairs(total.names);
    const std::string& owner_name =
        known == pair_of_file_.end() ? total.names.owner_name
                                     : pairs_[static_cast<std::size_t>(known->second)].owner_name;
    const std::string& partner_name =
        known == pair_of_file_.end() ? total.names.partner_name
                                     : pairs_[static_cast<std::size_t>(known->second)].partner_name;
    const std::string count = fixed_number(static_cast<double>(total.table[0].count), 0);
    below_minimum += std::string(below_count++ ? ", " : "") + html(owner_name) + " - " +
                     html(partner_name) + " (" + (pairs ? "paren" : "butler") + ", " + count +
                     (count == "1" ? " spel)" : " spellen)");
  });
  if (pairs_shown_ == 0)
    write(std::string(skeleton_part(Part::after_boards)) +
          "<p class=\"none\">Geen partnership heeft genoeg spellen gespeeld voor een "
          "totaaltelling (" +
          minimum_setting(cat_.minimum_partnership) +
          "). De spellen van elke sessie staan bij de sessies.</p>\n");
  write(skeleton_part(Part::after_partnerships));
  return below_count;
}

void HtmlReport::write_sessions(const std::string& below_minimum, int below_count) {
  std::string out;
  int boards = 0;
  for (const SessionRow& s : sessions_) boards += s.boards;
  out += "<section class=\"sessions\" id=\"sessies\">\n<h2>Sessies</h2>\n<p class=\"summary\">" +
         std::to_string(sessions_.size()) + (sessions_.size() == 1 ? " sessie, " : " sessies, ") +
         std::to_string(boards) +
         " spellen. Klik op een event voor de spellen van die sessie.</p>\n";
  if (below_count > 0)
    out += "<p class=\"below-minimum\">Niet in de totalen (" +
           minimum_setting(cat_.minimum_partnership) + "): " + below_minimum +
           ". Hun spellen staan hier bij hun sessies.</p>\n";
  out +=
      "<table class=\"sessions\">\n<thead><tr><th>datum</th><th>event</th>"
      "<th>spelvorm</th><th>eigenaar</th><th>partner</th><th>spellen</th><th>totaal</th>"
      "</tr></thead>\n<tbody>\n";
  for (int i : in_date_order(sessions_)) {
    const SessionRow& s = sessions_[static_cast<std::size_t>(i)];
    const CellTexts cell = cell_texts(0, s.total.score_sum, s.total.count, is_pairs(s.session));
    out += "<tr class=\"session\" data-session=\"" + std::to_string(i) + "\"><td class=\"date\">" +
           html(date(s)) + "</td><td class=\"event\">" + html(s.session.event_as_written) +
           "</td><td>" + (is_pairs(s.session) ? "paren" : "butler") + "</td><td>" +
           html(s.session.owner_name) + "</td><td>" + html(s.session.partner_name) +
           "</td><td class=\"number\">" + std::to_string(s.boards) +
           "</td><td class=\"number\" data-count=\"" + cell.count + "\"";
    if (cell.has_score) {
      if (!is_pairs(s.session)) out += " data-sum=\"" + cell.sum + "\"";
      out += " data-average=\"" + cell.average + "\">" + score_text(cell, is_pairs(s.session));
    } else {
      out += '>';
    }
    out += "</td></tr>\n";
    write(out);  // row by row, so that no text of the batch's size is built
    out.clear();
  }
  out += "</tbody>\n</table>\n</section>\n";
  write(out);
}

void HtmlReport::write_script_data() {
  // The sessions and partnerships for the script, in the order the board data numbers them
  // (their fields: reports/html/overview.js, kSessionField and kPairField).
  std::string out = "<script type=\"application/json\" id=\"session-data\">[";
  for (std::size_t i = 0; i < sessions_.size(); ++i) {
    const SessionRow& s = sessions_[i];
    out += (i ? ",\n[" : "\n[") + json(s.session.day) + ',' + json(s.session.month) + ',' +
           json(s.session.year) + ',' + json(s.session.event_as_written) + ',' +
           (is_pairs(s.session) ? "true" : "false") + ',' + json(s.session.owner_name) + ',' +
           json(s.session.partner_name) + ',' + std::to_string(s.boards) + ",[";
    for (std::size_t d = 0; d < s.parts.size(); ++d) {
      if (d > 0) out += ',';
      out += std::to_string(s.parts[d].pair);
    }
    out += "]]";
    write(out);
    out.clear();
  }
  out += "\n]</script>\n<script type=\"application/json\" id=\"pair-data\">[";
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    out += (i ? ",\n[" : "\n[") + json(p.file) + ',' + json(p.owner_name) + ',' +
           json(p.partner_name) + ',' + (p.pairs ? "true" : "false") + ']';
    write(out);
    out.clear();
  }
  out += "\n]</script>\n";
  write(out);
}
