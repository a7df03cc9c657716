#include "reports/html_report.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <tuple>

#include "base/fatal.h"
#include "base/files.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/board_count.h"
#include "counting/catalogue.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/html_sources.h"
#include "reports/html_text.h"
#include "reports/overview.h"

namespace {

// The page skeleton (reports/html/overview.html) in the parts between its markers, in the
// order in which the page is written.
enum class Part {
  heading,
  after_header,
  after_boards,
  after_partnerships,
  after_sessions,
  closing
};

std::string_view skeleton_part(Part part) {
  static constexpr std::string_view kMarkers[] = {"<!--@css-->\n", "<!--@spellen-->\n",
                                                  "<!--@partnerships-->\n", "<!--@sessies-->\n",
                                                  "<!--@script-->\n"};
  const auto i = static_cast<std::size_t>(part);
  const std::size_t begin =
      i == 0 ? 0 : kOverviewHtml.find(kMarkers[i - 1]) + kMarkers[i - 1].size();
  const std::size_t end =
      i < std::size(kMarkers) ? kOverviewHtml.find(kMarkers[i]) : kOverviewHtml.size();
  return kOverviewHtml.substr(begin, end - begin);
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

// One board as a JSON array, the field order the script reads (reports/html/overview.js,
// SPEL): number, dealer's seat, vulnerability, the names by seat (N E S W), the owner's
// seat, the hands ("S.H.D.C" per seat, N E S W, blank-separated), the calls from the dealer
// on (blank-separated, "*" after an alerted call), the kind of result (0 played, 1 passed
// out, 2 not played, 3 artificial score), contract, declarer's letter, result, the board's
// score, the owner's score, the opening lead, the partnership's number and the counted
// situations as pairs of number and type.
void board_to_json(std::string& out, const Board& board, const CountedList& counted, int pair) {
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
  text(board.played.empty() || board.outcome == Outcome::passed_out ? std::string()
                                                                    : board.played.front());
  out += std::to_string(pair) + ",[";
  for (std::size_t i = 0; i < counted.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(counted[i].index) + ',' + std::to_string(counted[i].type);
  }
  out += "]]";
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
  return "<svg class=\"balk\" viewBox=\"0 0 100 8\" aria-hidden=\"true\"><rect width=\"" +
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
  return "<svg class=\"balk\" viewBox=\"-50 0 100 8\" aria-hidden=\"true\"><rect class=\"" +
         std::string(top ? "boven" : "onder") + "\" x=\"" + number(top ? 0 : distance) +
         "\" width=\"" + number(std::fabs(distance)) +
         "\" height=\"8\"/><rect class=\"as\" x=\"-0.5\" width=\"1\" height=\"8\"/></svg>";
}

// The average as the page shows it: "47.24%", or "+2.50" IMPs per board.
std::string average_text(const CellTexts& cell, bool pairs) {
  return cell.average + (pairs ? "%" : "");
}

// A score cell's text: at pairs the average, at butler the sum and the average in brackets,
// as in overzicht.txt.
std::string score_text(const CellTexts& cell, bool pairs) {
  if (pairs) return "<span class=\"gem\">" + average_text(cell, pairs) + "</span>";
  return "<span class=\"som\">" + cell.sum + "</span> <span class=\"gem\">(" + cell.average +
         ")</span>";
}

// One cell pair of a row (count, score), with the overview's numbers in data attributes.
void write_cell(std::string& out, const CellTexts& cell, float count, float total, bool pairs) {
  out += "<td class=\"aantal\" data-aantal=\"" + cell.count + "\">" + cell.count;
  if (total > 0) out += count_bar(static_cast<double>(count / total));
  out += "</td><td class=\"score\"";
  if (cell.has_score) {
    if (!pairs) out += " data-som=\"" + cell.sum + "\"";
    out += " data-gemiddelde=\"" + cell.average + "\">" + score_text(cell, pairs) +
           score_bar(cell.value, pairs);
  } else {
    out += '>';
  }
  out += "</td>";
}

constexpr int kColumns = 8;  // nr, situation, and count and score for the pair and each player

// One row of the table: the tally row turned into the overview's numbers.
void write_row(std::string& out, int pair, int n, const Tally& t, float total, bool pairs) {
  const std::string_view description = kSituations[static_cast<std::size_t>(n)].description;
  const std::string nr = std::to_string(n);
  out += "<tr class=\"rij\" data-paar=\"" + std::to_string(pair) + "\" data-n=\"" + nr +
         "\"><td class=\"nr\">" + (row_kind(n) == RowKind::total ? std::string() : nr) +
         "</td><td class=\"sit\">" + html(description) + "</td>";
  write_cell(out, cell_texts(n, t.score_sum, t.count, pairs), t.count, total, pairs);
  if (row_kind(n) == RowKind::players) {
    write_cell(out, cell_texts(n, t.score_sum_1, t.count_1, pairs), t.count_1, total, pairs);
    write_cell(out, cell_texts(n, t.score_sum_2, t.count_2, pairs), t.count_2, total, pairs);
  } else {
    out += "<td class=\"leeg\" colspan=\"4\"></td>";
  }
  out += "</tr>\n";
}

struct ChartPoint {
  int session;
  CellTexts cell;
};

// The line chart of a partnership's session averages in date order.
void write_chart(std::string& out, const std::vector<ChartPoint>& points,
                 const std::vector<HtmlReport::SessionRow>& sessions, bool pairs) {
  constexpr double kWidth = 640, kLevel = 200, kLeft = 46, kRight = 14, kTop = 12, kBottom = 40;
  double low = middle(pairs), high = middle(pairs);
  for (const ChartPoint& p : points) {
    low = std::min(low, static_cast<double>(p.cell.value));
    high = std::max(high, static_cast<double>(p.cell.value));
  }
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
  const auto x = [&](std::size_t i) {
    return kLeft + width * static_cast<double>(i) / static_cast<double>(points.size() - 1);
  };
  out += "<svg class=\"grafiek\" viewBox=\"0 0 640 200\" role=\"img\" aria-label=\"";
  out += pairs ? "Gemiddelde score per sessie in procenten" : "Gemiddelde IMPs per spel per sessie";
  out += "\">\n";
  for (double v = low; v <= high + 1e-9; v += step) {
    out += "<line class=\"" + std::string(v == middle(pairs) ? "nul" : "raster") + "\" x1=\"" +
           number(kLeft) + "\" x2=\"" + number(kWidth - kRight) + "\" y1=\"" + number(y(v)) +
           "\" y2=\"" + number(y(v)) + "\"/><text class=\"as-y\" x=\"" + number(kLeft - 6) +
           "\" y=\"" + number(y(v) + 4) + "\">" + number(v) + (pairs ? "%" : "") + "</text>\n";
  }
  std::string line;
  for (std::size_t i = 0; i < points.size(); ++i)
    line += (i ? " " : "") + number(x(i)) + "," + number(y(points[i].cell.value));
  out += "<polyline class=\"lijn\" points=\"" + line + "\"/>\n";
  // At most about eight date labels, the last one always.
  const std::size_t each = (points.size() + 7) / 8;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const HtmlReport::SessionRow& s = sessions[static_cast<std::size_t>(points[i].session)];
    const std::string value = average_text(points[i].cell, pairs);
    const bool top = points[i].cell.value >= middle(pairs);
    out += "<circle class=\"punt " + std::string(top ? "boven" : "onder") + "\" data-sessie=\"" +
           std::to_string(points[i].session) + "\" data-gemiddelde=\"" + points[i].cell.average +
           "\" cx=\"" + number(x(i)) + "\" cy=\"" + number(y(points[i].cell.value)) +
           "\" r=\"3.5\"><title>" + html(date(s)) + " " + html(s.session.event) + ": " + value +
           " (" + points[i].cell.count + " spellen)</title></circle>\n";
    // The first and the last label stand inside the chart: they begin or end at their point.
    if (i % each == 0 || i + 1 == points.size())
      out += "<text class=\"as-x" +
             std::string(i == 0                   ? " eerste"
                         : i + 1 == points.size() ? " laatste"
                                                  : "") +
             "\" x=\"" + number(x(i)) + "\" y=\"" + number(kLevel - kBottom + 16) + "\">" +
             html(date(s)) + "</text>\n";
  }
  out += "</svg>\n";
}

}  // namespace

// ---- The report --------------------------------------------------------------------------

std::string HtmlReport::path() {
  return ::join_path("output", "overzicht.html");
}

void HtmlReport::begin_batch() {
  if (storage_ == Storage::memory) {
    file_.open_in_memory();
  } else {
    file_.open_replacing(path());  // text mode: line ends as in every other text file
  }
  for (std::string_view part : {skeleton_part(Part::heading), std::string_view(kOverviewCss),
                                skeleton_part(Part::after_header)})
    write(part);
  if (storage_ == Storage::files) remove_plain_file(path());
}

int HtmlReport::pair_number(const Session& session, const std::string& partnership_file) {
  const auto [place, fresh] =
      pair_of_file_.try_emplace(partnership_file, static_cast<int>(pairs_.size()));
  if (fresh)
    pairs_.push_back(Pair{without_folder(partnership_file), session.owner_name,
                          session.partner_name, is_pairs(session)});
  return place->second;
}

void HtmlReport::board_counted(const PageContext& page, const CountedBoard& counted) {
  if (!counted.result.partnership) return;
  const PartnershipTallies& partnership = counted.tallies.page.list.at(*counted.result.partnership);
  const int pair = pair_number(page.session, partnership.path);
  line_.clear();
  if (!block_open_) {
    line_ = "<script type=\"application/json\" class=\"spellen\" data-sessie=\"" +
            std::to_string(sessions_.size()) + "\">[\n";
    block_open_ = true;
  } else {
    line_ = ",\n";
  }
  board_to_json(line_, counted.board, counted.result.counted, pair);
  write(line_);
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
  if (!file_.out()) file_.close();  // stops with the reason of the write that failed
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
  const std::string owner_name = pairs_[static_cast<std::size_t>(pair)].owner_name;
  const std::string partner_name = pairs_[static_cast<std::size_t>(pair)].partner_name;

  std::string out = "<section class=\"paar\" id=\"p" + std::to_string(pair) + "\" data-paar=\"" +
                    std::to_string(pair) + "\" data-bestand=\"" +
                    html(without_folder(partnership_file)) + "\" data-spelvorm=\"" +
                    (pairs ? "paren" : "butler") + "\">\n<h2>" + html(owner_name) + " - " +
                    html(partner_name) + " <span class=\"vorm\">(" + (pairs ? "paren" : "butler") +
                    ")</span></h2>\n";
  const CellTexts total = cell_texts(0, table[0].score_sum, table[0].count, pairs);
  std::vector<ChartPoint> points;
  for (int i : in_date_order(sessions_))
    for (const SessionRow::Part& d : sessions_[static_cast<std::size_t>(i)].parts)
      if (d.pair == pair && d.count > 0)
        points.push_back({i, cell_texts(0, d.score_sum, d.count, pairs)});
  out += "<p class=\"kern\">" + total.count + " spellen in " + std::to_string(points.size()) +
         (points.size() == 1 ? " sessie" : " sessies");
  if (total.has_score)
    out += ", gemiddeld " + average_text(total, pairs) + (pairs ? "" : " IMP per spel");
  out += ".</p>\n";
  if (points.size() >= 2) write_chart(out, points, sessions_, pairs);

  out +=
      "<table class=\"telling\">\n<thead><tr><th class=\"nr\">nr</th><th class=\"sit\">"
      "situatie</th><th colspan=\"2\">paar</th><th colspan=\"2\">" +
      html(owner_name) + "</th><th colspan=\"2\">" + html(partner_name) +
      "</th></tr></thead>\n<tbody>\n";
  walk_overview(
      table, cat_,
      [&out](std::string_view heading) {
        out += "<tr class=\"groep\"><th colspan=\"" + std::to_string(kColumns) + "\">" +
               html(heading) + "</th></tr>\n";
      },
      [&](int n) {
        write_row(out, pair, n, table[static_cast<std::size_t>(n)], table[0].count, pairs);
      });
  out += "</tbody>\n</table>\n</section>\n";
  write(out);
}

void HtmlReport::end_batch(PartnershipTotals& totals) {
  totals.for_each([this](const PartnershipTotal& total) {
    if (total.table[0].count >= static_cast<float>(cat_.minimum_partnership)) partnership(total);
  });
  std::string out;
  if (pairs_shown_ == 0)
    out += std::string(skeleton_part(Part::after_boards)) +
           "<p class=\"geen\">Geen partnership heeft genoeg spellen gespeeld voor een "
           "totaaltelling.</p>\n";
  out += skeleton_part(Part::after_partnerships);

  int boards = 0;
  for (const SessionRow& s : sessions_) boards += s.boards;
  out += "<section class=\"sessies\" id=\"sessies\">\n<h2>Sessies</h2>\n<p class=\"kern\">" +
         std::to_string(sessions_.size()) + (sessions_.size() == 1 ? " sessie, " : " sessies, ") +
         std::to_string(boards) +
         " spellen.</p>\n<table class=\"sessies\">\n<thead><tr><th>datum</th><th>event</th>"
         "<th>spelvorm</th><th>eigenaar</th><th>partner</th><th>spellen</th><th>totaal</th>"
         "</tr></thead>\n<tbody>\n";
  for (int i : in_date_order(sessions_)) {
    const SessionRow& s = sessions_[static_cast<std::size_t>(i)];
    const CellTexts cell = cell_texts(0, s.total.score_sum, s.total.count, is_pairs(s.session));
    out += "<tr data-sessie=\"" + std::to_string(i) + "\"><td>" + html(date(s)) + "</td><td>" +
           html(s.session.event) + "</td><td>" + (is_pairs(s.session) ? "paren" : "butler") +
           "</td><td>" + html(s.session.owner_name) + "</td><td>" + html(s.session.partner_name) +
           "</td><td class=\"getal\">" + std::to_string(s.boards) +
           "</td><td class=\"getal\" data-aantal=\"" + cell.count + "\"";
    if (cell.has_score) {
      if (!is_pairs(s.session)) out += " data-som=\"" + cell.sum + "\"";
      out += " data-gemiddelde=\"" + cell.average + "\">" + score_text(cell, is_pairs(s.session));
    } else {
      out += '>';
    }
    out += "</td></tr>\n";
    write(out);  // row by row, so that no text of the batch's size is built
    out.clear();
  }
  out += "</tbody>\n</table>\n</section>\n";

  // The sessions and partnerships for the script, in the order the board data numbers them
  // (their fields: reports/html/overview.js).
  out += "<script type=\"application/json\" id=\"sessie-gegevens\">[";
  for (std::size_t i = 0; i < sessions_.size(); ++i) {
    const SessionRow& s = sessions_[i];
    out += (i ? ",\n[" : "\n[") + json(s.session.day) + ',' + json(s.session.month) + ',' +
           json(s.session.year) + ',' + json(s.session.event) + ',' +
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
  out += "\n]</script>\n<script type=\"application/json\" id=\"paar-gegevens\">[";
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    out += (i ? ",\n[" : "\n[") + json(p.file) + ',' + json(p.owner_name) + ',' +
           json(p.partner_name) + ',' + (p.pairs ? "true" : "false") + ']';
    write(out);
    out.clear();
  }
  out += "\n]</script>\n";
  out += skeleton_part(Part::after_sessions);
  write(out);
  write(kOverviewJs);
  write(skeleton_part(Part::closing));

  file_.close();
}
