#include "reports/html_dd.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/strings.h"
#include "page/board.h"
#include "reports/html_text.h"

const char* const kDdNote =
    "<p class=\"dd-note\"><strong>Dubbeldummy</strong>: wat er te halen was als iedereen alle "
    "vier de handen kent en perfect speelt. Een dubbeldummy-\"fout\" wordt daaraan gemeten en is "
    "dus niet altijd een verkeerde beslissing aan tafel.</p>\n";

const char* const kDdLegend =
    " <span class=\"legend-dd\">dd</span>: hoeveel slagen de leider gemiddeld meer (+) of minder "
    "(-) maakte dan dubbeldummy.";

const char* const kDdColumnHeading =
    "<th class=\"dd\" title=\"slagen van de leider tegen dubbeldummy, gemiddeld\">dd</th>";

namespace {

constexpr std::string_view kRanks = "AKQJT98765432";  // the board record's rank order
constexpr char kHexDigits[] = "0123456789abcdef";

// The par contracts, the two declarers of a side in one entry where the solver lists the same
// contract for both, one after the other ("3NE+1", "3NW+1": "3NEW+1").
void append_par_contracts(std::string& out, const std::vector<std::string>& contracts) {
  // The declarer's place in an entry: after level, strain and any "X".
  const auto seat_at = [](const std::string& c) {
    std::size_t i = 2;
    while (i < c.size() && c[i] == 'X') ++i;
    return i;
  };
  for (std::size_t i = 0; i < contracts.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& c = contracts[i];
    const std::size_t seat = seat_at(c);
    out += c;
    if (i + 1 < contracts.size() && seat < c.size()) {
      const std::string& next = contracts[i + 1];
      if (seat_at(next) == seat && next.size() == c.size() &&
          next.compare(0, seat, c, 0, seat) == 0 &&
          next.compare(seat + 1, std::string::npos, c, seat + 1) == 0 &&
          ((c[seat] == 'N' && next[seat] == 'S') || (c[seat] == 'E' && next[seat] == 'W'))) {
        out.insert(out.size() - (c.size() - seat - 1), 1, next[seat]);
        ++i;
      }
    }
  }
}

// Declarer's tricks after each card of the opening leader's hand, in the page's order, or the
// one number when every lead gives the same; nothing unless the answer gives every card of it.
void append_leads(std::string& out, const Board& board, const std::vector<DdLead>& leads) {
  const Seat leader = after(*board.declarer, 1);
  std::string digits;
  for (std::size_t suit = 0; suit < 4; ++suit) {
    for (char c : board.hand[leader][suit]) {
      const std::size_t rank = kRanks.find(c);
      if (rank == std::string_view::npos) return;
      const DdCard card{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(14 - rank)};
      const DdLead* found = nullptr;
      for (const DdLead& lead : leads)
        if (lead.card == card) found = &lead;
      if (!found || found->declarer_tricks < 0 || found->declarer_tricks > 13) return;
      digits += kHexDigits[found->declarer_tricks];
    }
  }
  if (!digits.empty() && digits.find_first_not_of(digits[0]) == std::string::npos) digits.resize(1);
  out += digits;
}

// Every card that gave tricks away, with its cost: the costs come in playing order and are
// written by the card, so that the page's order of a trick's cards does not matter.
void append_costs(std::string& out, const DdBoard& dd) {
  for (std::size_t i = 0; i < dd.card_costs.size() && i < dd.play.size(); ++i) {
    if (dd.card_costs[i] <= 0) continue;
    const DdCard card = dd.play[i];  // its rank 2 .. 14, the board record's index 0 the ace
    out += card_letter(static_cast<std::size_t>(card.suit * 13 + (14 - card.rank)));
    if (dd.card_costs[i] > 1) out += std::to_string(dd.card_costs[i]);
  }
}

void add_tricks(DdTrickCounts& counts, int difference) {
  ++counts.boards;
  counts.difference += difference;
  if (difference > 0) {
    ++counts.more;
  } else if (difference == 0) {
    ++counts.same;
  } else {
    ++counts.fewer;
  }
}

// "21%" of `part` in `whole`; "-" of nothing.
std::string share(int part, int whole) {
  if (whole == 0) return "-";
  return fixed_number(100.0 * part / whole, 0) + "%";
}

// The average of `sum` over `whole` with its sign ("+0.43", "-1.50", "0.00"); "-" of nothing.
std::string signed_average(long sum, int whole, int decimals) {
  if (whole == 0) return "-";
  std::string text = fixed_number(static_cast<double>(sum) / whole, decimals, true);
  if (text.find_first_not_of("+-0.") == std::string::npos) text.erase(0, 1);  // no sign on 0
  return text;
}

// One cell of the table: the text, the boards it is taken over and the count or sum behind it.
struct Figure {
  std::string text;
  int boards = 0;
  std::optional<long> value;
};

void append_cell(std::string& out, const Figure& f) {
  out += "<td data-boards=\"" + std::to_string(f.boards) + "\"";
  if (f.value) out += " data-value=\"" + std::to_string(*f.value) + "\"";
  out += ">" + f.text + "</td>";
}

Figure boards_figure(int boards) {
  return {std::to_string(boards), boards, std::nullopt};
}
Figure share_figure(int part, int whole) {
  return {share(part, whole), whole, part};
}

struct TableRow {
  const char* figure;  // the row's mark for the tests
  const char* label;
  std::function<Figure(const DdColumn&)> cell;
};

struct TableGroup {
  const char* mark;  // the group's mark for the tests, before the row's
  const char* heading;
  std::vector<TableRow> rows;
};

const std::vector<TableGroup>& table_groups() {
  static const std::vector<TableGroup> groups = [] {
    const auto tricks = [](DdTrickCounts DdColumn::*counts) {
      return std::vector<TableRow>{
          {"boards", "spellen",
           [counts](const DdColumn& c) { return boards_figure((c.*counts).boards); }},
          {"more", "meer slagen dan dubbeldummy",
           [counts](const DdColumn& c) {
             return share_figure((c.*counts).more, (c.*counts).boards);
           }},
          {"same", "evenveel slagen als dubbeldummy",
           [counts](const DdColumn& c) {
             return share_figure((c.*counts).same, (c.*counts).boards);
           }},
          {"fewer", "minder slagen dan dubbeldummy",
           [counts](const DdColumn& c) {
             return share_figure((c.*counts).fewer, (c.*counts).boards);
           }},
          {"difference", "gemiddeld verschil in slagen",
           [counts](const DdColumn& c) {
             const DdTrickCounts& t = c.*counts;
             return Figure{signed_average(t.difference, t.boards, 2), t.boards, t.difference};
           }},
      };
    };
    return std::vector<TableGroup>{
        {"declaring", "Als leider: slagen tegen dubbeldummy", tricks(&DdColumn::declaring)},
        {"defending", "In tegenspel: onze slagen tegen dubbeldummy", tricks(&DdColumn::defending)},
        {"leads",
         "Uitkomst",
         {{"boards", "uitkomsten", [](const DdColumn& c) { return boards_figure(c.leads); }},
          {"costly", "uitkomst kostte een slag of meer",
           [](const DdColumn& c) { return share_figure(c.costly_leads, c.leads); }}}},
        {"par",
         "Par",
         {{"boards", "spellen", [](const DdColumn& c) { return boards_figure(c.par_boards); }},
          {"in-par", "in het parcontract",
           [](const DdColumn& c) { return share_figure(c.in_par, c.par_boards); }},
          {"against-par", "gemiddelde score tegen par (punten)",
           [](const DdColumn& c) {
             return Figure{signed_average(c.against_par, c.par_boards, 0), c.par_boards,
                           c.against_par};
           }}}},
    };
  }();
  return groups;
}

}  // namespace

char card_letter(std::size_t index) {
  return static_cast<char>(index < 26 ? 'A' + index : 'a' + (index - 26));
}

void append_dd_field(std::string& out, const Board& board, const DdBoard& dd) {
  std::string text;
  for (const auto& strain : dd.result.tricks)
    for (std::uint8_t tricks : strain) text += kHexDigits[tricks & 15];
  text += std::to_string(dd.result.par_score_ns);
  text += ' ';
  append_par_contracts(text, dd.result.par_contracts);
  if (dd.contract_tricks && board.declarer) {
    text += ' ';
    append_leads(text, board, dd.result.leads);
    if (dd.lead) {
      text += ' ';
      append_costs(text, dd);
      if (dd.claim_tricks) text += ' ' + std::to_string(*dd.claim_tricks);
    }
  }
  // Escaped as every text of the page's data, although the solver's answers hold digits,
  // letters, signs, commas and blanks only.
  out += ',';
  append_json(out, text);
}

void DdPartnershipFigures::add(const Board& board, const DdBoard& dd, const CountedList& counted) {
  if (!dd.contract_tricks || !dd.tricks_taken || !board.declarer) return;
  const Seat declarer = *board.declarer;
  const bool ours = declarer == board.owner || declarer == board.partner;
  // The player's column: the declarer's, or on their boards the opening leader's (the seat
  // after the declarer: the owner after rho, the partner after lho).
  const std::size_t player = declarer == board.owner || declarer == board.rho ? 1 : 2;
  const int declarer_difference = *dd.tricks_taken - *dd.contract_tricks;
  for (std::size_t c : {std::size_t{0}, player}) {
    DdColumn& column = columns_[c];
    if (ours) {
      add_tricks(column.declaring, declarer_difference);
    } else {
      add_tricks(column.defending, -declarer_difference);
      if (dd.lead_cost) {
        ++column.leads;
        if (*dd.lead_cost > 0) ++column.costly_leads;
      }
    }
    if (dd.score_owner) {
      ++column.par_boards;
      if (dd.in_par_contract) ++column.in_par;
      column.against_par += *dd.score_owner - dd.par_score_owner;
    }
  }
  for (const Counted& c : counted) {
    if (c.index < 0 || c.index >= static_cast<int>(kSituations.size())) continue;
    ++situation_boards_[static_cast<std::size_t>(c.index)];
    situation_difference_[static_cast<std::size_t>(c.index)] += declarer_difference;
  }
}

std::string DdPartnershipFigures::table(const std::string& owner_name,
                                        const std::string& partner_name) const {
  std::string out =
      "<div class=\"dd-figures\">\n<h3>Dubbeldummy</h3>\n<table class=\"dd-figures\">\n<thead><tr>"
      "<th></th><th>paar</th><th class=\"player\">" +
      owner_name + "</th><th class=\"player\">" + partner_name + "</th></tr></thead>\n<tbody>\n";
  for (const TableGroup& group : table_groups()) {
    out +=
        "<tr class=\"dd-group\"><th colspan=\"4\">" + std::string(group.heading) + "</th></tr>\n";
    for (const TableRow& row : group.rows) {
      out += "<tr data-figure=\"" + std::string(group.mark) + "-" + row.figure +
             "\"><td class=\"label\">" + row.label + "</td>";
      for (const DdColumn& column : columns_) append_cell(out, row.cell(column));
      out += "</tr>\n";
    }
  }
  out += "</tbody>\n</table>\n</div>\n";
  return out;
}

std::string DdPartnershipFigures::situation_cell(int n) const {
  const auto i = static_cast<std::size_t>(n);
  if (i >= situation_boards_.size() || situation_boards_[i] == 0) return "<td class=\"dd\"></td>";
  return "<td class=\"dd\" data-boards=\"" + std::to_string(situation_boards_[i]) +
         "\" data-value=\"" + std::to_string(situation_difference_[i]) + "\">" +
         signed_average(situation_difference_[i], situation_boards_[i], 2) + "</td>";
}
