// Reads output/overzicht.html without a browser, through the page's machine-readable marks:
// the partnership sections with their rows (data-n, data-count, data-sum, data-average), the
// sessions table, the chart points and their date labels, and the JSON blocks of the boards,
// sessions and partnerships; with the double-dummy analysis also each partnership's table of
// its figures and each row's cell (data-figure, data-boards, data-value) and the note.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_reader.h"

// The value of attribute `name` in the start tag `tag` ("" when absent).
inline std::string attribute(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t begin = tag.find(key);
  if (begin == std::string_view::npos) return "";
  const std::size_t value = begin + key.size();
  return std::string(tag.substr(value, tag.find('"', value) - value));
}

// HTML text with its character references replaced, and its tags left out.
inline std::string html_text(std::string_view html) {
  std::string out;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<') {
      i = html.find('>', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (html[i] == '&') {
      static constexpr std::pair<std::string_view, char> kRefs[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
      bool found = false;
      for (const auto& [ref, character] : kRefs) {
        if (html.substr(i, ref.size()) == ref) {
          out += character;
          i += ref.size() - 1;
          found = true;
          break;
        }
      }
      if (found) continue;
    }
    out += html[i];
  }
  return out;
}

struct HtmlCell {
  std::string count, sum, average;  // the data attributes; "" where absent
};

// A double-dummy figure: its text, the boards it is taken over and the count or sum behind it
// ("" where absent).
struct HtmlDdCell {
  std::string text, boards, value;
  bool operator==(const HtmlDdCell&) const = default;
};

// A group heading (heading set) or a row of a partnership's table.
struct HtmlLine {
  bool is_header = false;
  std::string text;  // the heading, or the row's description
  int n = -1;
  std::vector<HtmlCell> cells;   // pair, then the two players where the row has them
  std::optional<HtmlDdCell> dd;  // the double-dummy cell, in a page with the analysis
};

struct HtmlPoint {
  int session;
  std::string average;
};

struct HtmlLabel {
  double x;
  std::string text;
};

struct HtmlPair {
  int pair = -1;
  std::string file, scoring_form, heading;
  std::vector<HtmlLine> lines;
  std::vector<HtmlPoint> points;  // the line chart's points
  std::vector<HtmlLabel> labels;  // its date labels
  std::string legend;             // the text above the table
  // With the double-dummy analysis: its table, by the row's mark ("declaring-more"), the
  // figures of the pair, the owner and the partner.
  std::map<std::string, std::vector<HtmlDdCell>> dd_figures;
};

struct HtmlSessionRow {
  int session;
  std::vector<std::string> cells;  // the texts of the cells
  HtmlCell total;
};

struct HtmlBoard {
  int session;
  JsonValue board;  // the board's array
};

// The fields of a board's array, in their order (reports/html_report.cpp, board_to_json).
namespace board_field {
enum : std::size_t {
  number,
  dealer,
  vulnerability,
  names,
  owner,
  hands,
  auction,
  outcome,
  contract,
  declarer,
  result,
  score,
  owner_score,
  play,
  trick_lines,
  pair,
  situations,
  datum,             // a butler board's date score, "" at pairs
  field_count,       // the number of fields
  dd = field_count,  // with the double-dummy analysis: the board's figures, when it has them
};
}  // namespace board_field

// A board's play field as cards "SA", "HT", "C2", ...: one letter a card, A-Z the cards 0 to
// 25 and a-z the cards 26 to 51 of the order spades, hearts, diamonds, clubs, each from the ace
// down; "?" for any other letter.
inline std::vector<std::string> played_cards(std::string_view play) {
  static constexpr std::string_view kSuits = "SHDC", kRanks = "AKQJT98765432";
  std::vector<std::string> out;
  for (char c : play) {
    const int index = c >= 'a' && c <= 'z' ? c - 'a' + 26 : c >= 'A' && c <= 'Z' ? c - 'A' : -1;
    out.push_back(index < 0 ? std::string("?")
                            : std::string{kSuits[static_cast<std::size_t>(index / 13)],
                                          kRanks[static_cast<std::size_t>(index % 13)]});
  }
  return out;
}

struct OverviewHtml {
  std::vector<HtmlPair> pairs;
  std::string none;           // the text in place of the sections when no partnership has any
  std::string below_minimum;  // the text above the sessions table on those below the minimum
  std::string dd_note;        // the double-dummy note in the header
  std::vector<HtmlSessionRow> sessions;
  std::vector<HtmlBoard> boards;  // in the order of the file
  JsonValue session_data, pair_data;
};

namespace overview_html_detail {

// Every element `<tag ...>...</tag>` (not nested in itself) of `text` whose start tag holds
// `mark`: its start tag and its content.
struct Element {
  std::string_view start, content;
};
inline std::vector<Element> elements(std::string_view text, std::string_view tag,
                                     std::string_view mark = "") {
  std::vector<Element> out;
  const std::string open = "<" + std::string(tag), close = "</" + std::string(tag) + ">";
  for (std::size_t p = text.find(open); p != std::string_view::npos; p = text.find(open, p)) {
    const std::size_t end_tag = text.find('>', p);
    const char after = text[p + open.size()];
    if (after != ' ' && after != '>') {
      p += open.size();
      continue;
    }
    const std::size_t end = text.find(close, end_tag);
    if (end_tag == std::string_view::npos || end == std::string_view::npos)
      throw std::runtime_error("element zonder einde: " + std::string(tag));
    const std::string_view start = text.substr(p, end_tag + 1 - p);
    if (start.find(mark) != std::string_view::npos)
      out.push_back({start, text.substr(end_tag + 1, end - end_tag - 1)});
    p = end + close.size();
  }
  return out;
}

inline HtmlDdCell dd_cell(const Element& td) {
  return {html_text(td.content), attribute(td.start, "data-boards"),
          attribute(td.start, "data-value")};
}

inline HtmlCell cell(std::string_view count_td, std::string_view score_td) {
  return {attribute(count_td, "data-count"), attribute(score_td, "data-sum"),
          attribute(score_td, "data-average")};
}

}  // namespace overview_html_detail

inline OverviewHtml read_overview_html(const std::string& page) {
  using namespace overview_html_detail;
  OverviewHtml out;
  for (const Element& section : elements(page, "section", "class=\"partnership\"")) {
    HtmlPair p;
    p.pair = std::stoi(attribute(section.start, "data-pair"));
    p.file = html_text(attribute(section.start, "data-file"));
    p.scoring_form = attribute(section.start, "data-scoring");
    p.heading = html_text(elements(section.content, "h2").at(0).content);
    for (const Element& point : elements(section.content, "circle"))
      p.points.push_back({std::stoi(attribute(point.start, "data-session")),
                          attribute(point.start, "data-average")});
    for (const Element& label : elements(section.content, "text", "class=\"axis-x"))
      p.labels.push_back({std::stod(attribute(label.start, "x")), html_text(label.content)});
    for (const Element& legend : elements(section.content, "p", "class=\"legend\""))
      p.legend = html_text(legend.content);
    for (const Element& table : elements(section.content, "table", "class=\"dd-figures\""))
      for (const Element& tr : elements(table.content, "tr", "data-figure="))
        for (const Element& td : elements(tr.content, "td", "data-boards="))
          p.dd_figures[attribute(tr.start, "data-figure")].push_back(dd_cell(td));
    const std::string_view body =
        elements(elements(section.content, "table", "class=\"counts\"").at(0).content, "tbody")
            .at(0)
            .content;
    for (const Element& tr : elements(body, "tr")) {
      HtmlLine r;
      if (tr.start.find("class=\"group\"") != std::string_view::npos) {
        r.is_header = true;
        r.text = html_text(tr.content);
      } else {
        r.n = std::stoi(attribute(tr.start, "data-n"));
        std::vector<Element> tds = elements(tr.content, "td");
        if (!tds.empty() && attribute(tds.back().start, "class") == "dd") {
          r.dd = dd_cell(tds.back());
          tds.pop_back();
        }
        r.text = html_text(tds.at(1).content);
        for (std::size_t i = 2; i + 1 < tds.size(); i += 2)
          r.cells.push_back(cell(tds[i].start, tds[i + 1].start));
      }
      p.lines.push_back(r);
    }
    out.pairs.push_back(p);
  }
  for (const Element& p : elements(page, "p", "class=\"none\"")) out.none = html_text(p.content);
  for (const Element& p : elements(page, "p", "class=\"dd-note\""))
    out.dd_note = html_text(p.content);
  for (const Element& p : elements(page, "p", "class=\"below-minimum\""))
    out.below_minimum = html_text(p.content);
  for (const Element& table : elements(page, "table", "class=\"sessions\"")) {
    for (const Element& tr : elements(elements(table.content, "tbody").at(0).content, "tr")) {
      HtmlSessionRow row;
      row.session = std::stoi(attribute(tr.start, "data-session"));
      const std::vector<Element> tds = elements(tr.content, "td");
      for (const Element& td : tds) row.cells.push_back(html_text(td.content));
      row.total = cell(tds.back().start, tds.back().start);
      out.sessions.push_back(row);
    }
  }
  for (const Element& block : elements(page, "script", "type=\"application/json\"")) {
    const JsonValue w = read_json(block.content);
    if (attribute(block.start, "id") == "session-data") {
      out.session_data = w;
    } else if (attribute(block.start, "id") == "pair-data") {
      out.pair_data = w;
    } else {
      const int session = std::stoi(attribute(block.start, "data-session"));
      for (const JsonValue& board : w.list) out.boards.push_back({session, board});
    }
  }
  return out;
}
