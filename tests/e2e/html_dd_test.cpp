// overzicht.html of a batch with the double-dummy analysis (the real solver), read without a
// browser and checked against output/dubbeldummy.csv of the same batch: each board's figures
// (table, par, the cost of the lead and the tricks each side gave away), each partnership's
// table for the pair and each player and each row's cell recomputed from the CSV's lines and
// the board data. A trick line in another order of its cards gives the same figures on the same
// cards, a play that is no legal play loses its costs only, and a batch without the analysis
// leaves no trace of it on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "counting/dd_board.h"
#include "e2e/overview_html.h"
#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

const std::string kHtml = "output/overzicht.html";
const std::string kCsv = "output/dubbeldummy.csv";

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == separator)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The lines of dubbeldummy.csv by date, board number and owner.
using CsvLine = std::vector<std::string>;
namespace csv {
enum : std::size_t {
  date,
  event,
  board,
  owner,
  partner,
  contract,
  declarer,
  tricks,
  dd_tricks,
  par_contracts,
  par_score,
  lead,
  lead_cost,
  lost_by_declarer,
  lost_by_defence
};
}
std::map<std::string, CsvLine> csv_lines(const std::string& text) {
  std::map<std::string, CsvLine> out;
  const std::vector<std::string> lines = lines_of(text);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    CsvLine fields = split(lines[i], ';');
    out[fields.at(csv::date) + "/" + fields.at(csv::board) + "/" + fields.at(csv::owner)] = fields;
  }
  return out;
}

// The key of a board of the page's data in csv_lines.
std::string key_of(const OverviewHtml& html, const HtmlBoard& b) {
  const JsonValue& s = html.session_data[static_cast<std::size_t>(b.session)];
  return s[0].text + "-" + s[1].text + "-" + s[2].text + "/" +
         std::to_string(b.board[board_field::number].whole()) + "/" + s[5].text;
}

constexpr std::string_view kRanks = "AKQJT98765432";

// The hands of a board's record by seat and suit.
std::array<std::array<std::string, 4>, 4> hands_of(const JsonValue& board) {
  std::array<std::array<std::string, 4>, 4> out;
  const std::vector<std::string> seats = split(board[board_field::hands].text, ' ');
  for (std::size_t seat = 0; seat < 4; ++seat) {
    const std::vector<std::string> suits = split(seats.at(seat), '.');
    for (std::size_t suit = 0; suit < 4; ++suit) out[seat][suit] = suits.at(suit);
  }
  return out;
}

int holder(const std::array<std::array<std::string, 4>, 4>& hands, int card) {
  for (int seat = 0; seat < 4; ++seat)
    if (hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(card / 13)].find(
            kRanks[static_cast<std::size_t>(card % 13)]) != std::string::npos)
      return seat;
  return -1;
}

// A card of the CSV ("R8": suits S H R K, ranks A H V B T 9 .. 2) as its index.
int csv_card(const std::string& text) {
  const std::size_t suit = std::string_view("SHRK").find(text.at(0));
  const std::size_t rank = std::string_view("AHVBT98765432").find(text.at(1));
  return static_cast<int>(suit * 13 + rank);
}

int seat_of_letter(const std::string& letter) {
  return static_cast<int>(std::string_view("NOZW").find(letter.at(0)));
}

// A board's double-dummy field, read by its description (reports/html_dd.h).
struct DdField {
  std::array<std::array<int, 4>, 5> tricks{};
  int par_ns = 0;
  std::vector<std::string> par;
  std::optional<std::string> leads;
  std::optional<std::map<int, int>> costs;  // card -> tricks it cost
};
DdField read_field(const std::string& text) {
  DdField f;
  const std::vector<std::string> parts = split(text, ' ');
  for (std::size_t i = 0; i < 20; ++i)
    f.tricks[i / 4][i % 4] = std::stoi(parts.at(0).substr(i, 1), nullptr, 16);
  f.par_ns = std::stoi(parts.at(0).substr(20));
  if (!parts.at(1).empty()) f.par = split(parts.at(1), ',');
  if (parts.size() > 2) f.leads = parts[2];
  if (parts.size() > 3) {
    f.costs.emplace();
    const std::string& c = parts[3];
    for (std::size_t i = 0; i < c.size();) {
      const char letter = c[i++];
      std::size_t digits = i;
      while (digits < c.size() && c[digits] >= '0' && c[digits] <= '9') ++digits;
      (*f.costs)[letter >= 'a' ? letter - 'a' + 26 : letter - 'A'] =
          digits == i ? 1 : std::stoi(c.substr(i, digits - i));
      i = digits;
    }
  }
  return f;
}

// The par contracts as the CSV writes them: "3SA O+1, 3SA W+1".
std::string par_as_csv(const std::vector<std::string>& par) {
  std::string out;
  for (const std::string& entry : par) {
    std::size_t seat = 2;
    while (entry.at(seat) == 'X') ++seat;
    std::size_t rest = seat;
    while (rest < entry.size() && std::string_view("NESW").find(entry[rest]) != std::string::npos)
      ++rest;
    for (std::size_t s = seat; s < rest; ++s) {
      if (!out.empty()) out += ", ";
      out += entry.substr(0, 1) + (entry[1] == 'N' ? "SA" : entry.substr(1, 1)) +
             entry.substr(2, seat - 2) + " " + "NOZW"[std::string_view("NESW").find(entry[s])] +
             entry.substr(rest);
    }
  }
  return out;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c == 'x') c = 'X';
  return text;
}

// The figures of a partnership's table, recomputed: by the row's mark, the boards and the
// value of the pair, the owner and the partner.
using Recomputed = std::map<std::string, std::array<std::pair<int, long>, 3>>;

void add_tricks(Recomputed& r, const std::string& side, std::size_t column, int difference) {
  const auto add = [&](const std::string& figure, long value) {
    auto& cell = r[side + "-" + figure][column];
    ++cell.first;
    cell.second += value;
  };
  add("boards", 0);
  add("more", difference > 0);
  add("same", difference == 0);
  add("fewer", difference < 0);
  add("difference", difference);
}

// Checks every board's field against its line of dubbeldummy.csv, and every partnership's table
// and row cells against the figures recomputed from those lines.
void check_against_csv(const OverviewHtml& html, const std::string& csv_text,
                       const std::string& what) {
  const std::map<std::string, CsvLine> lines = csv_lines(csv_text);
  std::map<int, Recomputed> tables;
  std::map<int, std::map<int, std::pair<int, int>>> rows;  // pair -> situation -> boards, sum
  int with_costs = 0, costly_cards = 0;
  for (const HtmlBoard& b : html.boards) {
    const JsonValue& board = b.board;
    const std::string key = key_of(html, b);
    ASSERT_EQ(lines.count(key), 1u) << what << ": " << key;
    const CsvLine& line = lines.at(key);
    ASSERT_EQ(board.list.size(), std::size_t{board_field::dd} + 1) << what << ": " << key;
    const DdField f = read_field(board[board_field::dd].text);
    const int owner = board[board_field::owner].whole();
    const bool owner_ns = owner % 2 == 0;
    EXPECT_EQ(std::to_string(owner_ns ? f.par_ns : -f.par_ns), line[csv::par_score]) << key;
    EXPECT_EQ(par_as_csv(f.par), line[csv::par_contracts]) << key;
    if (line[csv::contract].empty()) {
      EXPECT_FALSE(f.leads) << key;
      continue;
    }
    const int declarer = seat_of_letter(line[csv::declarer]);
    const std::string contract = board[board_field::contract].text;
    const std::size_t strain = std::string_view("SHDCN").find(contract.at(1));
    EXPECT_EQ(std::to_string(f.tricks[strain][static_cast<std::size_t>(declarer)]),
              line[csv::dd_tricks])
        << key;
    const auto hands = hands_of(board);
    // The lead values, in the order of the leader's cards; the lead's cost against the best.
    ASSERT_TRUE(f.leads) << key;
    std::map<int, int> lead_values;
    std::size_t k = 0;
    const std::size_t leader = static_cast<std::size_t>((declarer + 1) % 4);
    for (std::size_t suit = 0; suit < 4; ++suit)
      for (char rank : hands[leader][suit])
        lead_values[static_cast<int>(suit * 13 + kRanks.find(rank))] =
            std::stoi(f.leads->substr(f.leads->size() == 1 ? 0 : k++, 1), nullptr, 16);
    EXPECT_TRUE(k == f.leads->size() || (k == 0 && f.leads->size() == 1)) << key;
    int best = 13;
    for (const auto& [card, tricks] : lead_values) best = std::min(best, tricks);
    if (!line[csv::lead].empty()) {
      EXPECT_EQ(std::to_string(lead_values.at(csv_card(line[csv::lead])) - best),
                line[csv::lead_cost])
          << key;
    }
    // The costs, by the side of the card's holder (dummy's to declarer).
    EXPECT_EQ(f.costs.has_value(), !line[csv::lost_by_declarer].empty()) << key;
    if (f.costs) {
      int by_declarer = 0, by_defence = 0;
      for (const auto& [card, cost] : *f.costs) {
        const int seat = holder(hands, card);
        (seat % 2 == declarer % 2 ? by_declarer : by_defence) += cost;
        ++costly_cards;
      }
      EXPECT_EQ(std::to_string(by_declarer), line[csv::lost_by_declarer]) << key;
      EXPECT_EQ(std::to_string(by_defence), line[csv::lost_by_defence]) << key;
      ++with_costs;
    }

    // The partnership's figures: as declarer the declarer's column, in defence the leader's.
    const int pair = board[board_field::pair].whole();
    const int difference = std::stoi(line[csv::tricks]) - std::stoi(line[csv::dd_tricks]);
    const bool ours = declarer == owner || declarer == (owner + 2) % 4;
    const std::size_t player = declarer == owner || declarer == (owner + 3) % 4 ? 1 : 2;
    const int level = contract.at(0) - '0';
    const int doubling = static_cast<int>(std::count(contract.begin(), contract.end(), 'x') +
                                          std::count(contract.begin(), contract.end(), 'X'));
    const std::string vulnerable = board[board_field::vulnerability].text;
    const bool declarer_vulnerable = vulnerable == "Allen" ||
                                     (vulnerable == "NZ" && declarer % 2 == 0) ||
                                     (vulnerable == "OW" && declarer % 2 == 1);
    const int score = duplicate_score(level, static_cast<DdStrain>(strain), doubling,
                                      declarer_vulnerable, std::stoi(line[csv::tricks]));
    const int score_owner = (declarer % 2 == 0) == owner_ns ? score : -score;
    bool in_par = false;
    for (const std::string& entry : split(line[csv::par_contracts], ','))
      if (upper(entry).find(upper(line[csv::contract]) + " " + line[csv::declarer]) <= 1)
        in_par = true;
    for (std::size_t column : {std::size_t{0}, player}) {
      Recomputed& r = tables[pair];
      add_tricks(r, ours ? "declaring" : "defending", column, ours ? difference : -difference);
      if (!ours && !line[csv::lead_cost].empty()) {
        ++r["leads-boards"][column].first;
        auto& costly = r["leads-costly"][column];
        ++costly.first;
        costly.second += std::stoi(line[csv::lead_cost]) > 0;
      }
      ++r["par-boards"][column].first;
      auto& par_contract = r["par-in-par"][column];
      ++par_contract.first;
      par_contract.second += in_par;
      auto& against = r["par-against-par"][column];
      ++against.first;
      against.second += score_owner - std::stoi(line[csv::par_score]);
    }
    const JsonValue& situations = board[board_field::situations];
    for (std::size_t i = 0; i + 1 < situations.list.size(); i += 2) {
      auto& row = rows[pair][situations[i].whole()];
      ++row.first;
      row.second += difference;
    }
  }
  EXPECT_GT(with_costs, 10) << what;
  EXPECT_GT(costly_cards, 20) << what;

  ASSERT_FALSE(html.pairs.empty()) << what;
  for (const HtmlPair& p : html.pairs) {
    const Recomputed& r = tables[p.pair];
    EXPECT_EQ(p.dd_figures.size(), 15u) << what << ": " << p.file;
    for (const auto& [figure, cells] : p.dd_figures) {
      ASSERT_EQ(cells.size(), 3u) << figure;
      for (std::size_t column = 0; column < 3; ++column) {
        const auto found = r.find(figure);
        const std::pair<int, long> expected =
            found == r.end() ? std::pair<int, long>{0, 0} : found->second[column];
        EXPECT_EQ(cells[column].boards, std::to_string(expected.first))
            << what << ": " << p.file << " " << figure << " " << column;
        if (!cells[column].value.empty()) {
          EXPECT_EQ(cells[column].value, std::to_string(expected.second))
              << what << ": " << p.file << " " << figure << " " << column;
        }
      }
    }
    for (const HtmlLine& line : p.lines) {
      if (line.is_header) continue;
      ASSERT_TRUE(line.dd) << what << ": row " << line.n;
      const auto row = rows[p.pair].find(line.n);
      if (row == rows[p.pair].end()) {
        EXPECT_EQ(*line.dd, HtmlDdCell{}) << what << ": row " << line.n;
      } else {
        EXPECT_EQ(line.dd->boards, std::to_string(row->second.first)) << what << ": " << line.n;
        EXPECT_EQ(line.dd->value, std::to_string(row->second.second)) << what << ": " << line.n;
      }
    }
  }
}

// The page with each trick line's four cards rotated by one place, so that the leader's card
// stands second.
std::string with_rotated_tricks(const std::string& page) {
  std::string out;
  bool in_tricks = false;
  for (const std::string& line : lines_of(page)) {
    std::string fresh = line;
    if (line.rfind("*Slagen", 0) == 0) {
      in_tricks = true;
    } else if (in_tricks && line.empty()) {
      in_tricks = false;
    } else if (in_tricks) {
      const std::vector<std::string> words = split(line.substr(4), ' ');
      if (words.size() == 4)
        fresh = line.substr(0, 4) + words[1] + " " + words[2] + " " + words[3] + " " + words[0];
    }
    out += fresh + "\n";
  }
  return out;
}

}  // namespace

TEST(HtmlDoubleDummy, TheFiguresOnThePageAreThoseOfDubbeldummyCsv) {
  ScopedEnvironment on("KAARTLENS_DD", "1");
  // Every partnership of the example batch gets its section.
  const E2eResult r = run_kaartlens(example_folder(settings_with_minimum(0)), "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const OverviewHtml html = read_overview_html(r.files.at(kHtml));
  ASSERT_EQ(html.boards.size(), 54u);
  EXPECT_EQ(html.pairs.size(), 2u);
  check_against_csv(html, r.files.at(kCsv), "examples");
  EXPECT_EQ(html.dd_note,
            "Dubbeldummy: wat er te halen was als iedereen alle vier de handen kent en perfect "
            "speelt. Een dubbeldummy-\"fout\" wordt daaraan gemeten en is dus niet altijd een "
            "verkeerde beslissing aan tafel.");
  for (const HtmlPair& p : html.pairs)
    EXPECT_NE(p.legend.find(" dd: hoeveel slagen de leider gemiddeld meer (+) of minder (-) "
                            "maakte dan dubbeldummy."),
              std::string::npos)
        << p.legend;
  // The script's marker lines stay out of the page.
  for (const std::string& line : lines_of(r.files.at(kHtml)))
    EXPECT_TRUE(line != "//@dd" && line != "//@end") << line;
}

TEST(HtmlDoubleDummy, ATrickLineInAnotherOrderGivesTheSameFiguresOnTheSameCards) {
  ScopedEnvironment on("KAARTLENS_DD", "1");
  const std::string page = example("zondagmiddag_20210207.txt");
  WorkFolder folder;
  folder.write("Init_Kaartlens.csv", settings_with_minimum(0));
  folder.write("zondagmiddag_20210207.txt", page);
  const E2eResult as_played = start_program(folder, "b\n\n");
  folder.write("zondagmiddag_20210207.txt", with_rotated_tricks(page));
  const E2eResult rotated = start_program(folder, "b\n\n");
  ASSERT_EQ(rotated.status, 0) << rotated.out;
  EXPECT_EQ(rotated.files.at(kCsv), as_played.files.at(kCsv));
  const OverviewHtml before = read_overview_html(as_played.files.at(kHtml));
  const OverviewHtml after = read_overview_html(rotated.files.at(kHtml));
  ASSERT_EQ(after.boards.size(), before.boards.size());
  int rotated_plays = 0, costs = 0;
  for (std::size_t i = 0; i < before.boards.size(); ++i) {
    const JsonValue& a = before.boards[i].board;
    const JsonValue& b = after.boards[i].board;
    rotated_plays += a[board_field::play].text != b[board_field::play].text;
    costs += read_field(a[board_field::dd].text).costs.value_or(std::map<int, int>{}).size();
    EXPECT_EQ(b[board_field::dd].text, a[board_field::dd].text) << a[board_field::number].whole();
  }
  EXPECT_GT(rotated_plays, 10);
  EXPECT_GT(costs, 10);
  check_against_csv(after, rotated.files.at(kCsv), "rotated");
}

// A revoke ends the analysed play, not the lead's figures: the page and dubbeldummy.csv give
// the lead and its cost as for the legal play, and the costs of the cards before the revoke;
// the claim's figure only where the play was legal up to the claim.
TEST(HtmlDoubleDummy, APlayThatIsNoLegalPlayKeepsTheLeadAndTheCardsBeforeTheRevoke) {
  ScopedEnvironment on("KAARTLENS_DD", "1");
  // Board 1: 3SA by East, South leads. In the second trick South, who holds diamonds, plays a
  // spade to East's diamond ace: a revoke. The legal record stops after two tricks: a claim.
  const std::string page = fixture("toernooi_paren.txt");
  const std::string revoke = replace(page, " 2: RA R5 R2 R8", " 2: RA S8 R2 R8");
  std::vector<std::vector<std::string>> csv_lines;
  for (const auto& [what, text, parts] :
       {std::tuple{"legal", page, 5u}, std::tuple{"revoke", revoke, 4u}}) {
    const E2eResult r = run_kaartlens({{"toernooi_paren.txt", text}}, "b\n\n");
    ASSERT_EQ(r.status, 0) << what << r.out;
    const OverviewHtml html = read_overview_html(r.files.at(kHtml));
    ASSERT_EQ(html.boards.size(), 2u);
    const std::string field = html.boards[0].board[board_field::dd].text;
    EXPECT_EQ(split(field, ' ').size(), parts) << what << ": " << field;
    const std::size_t leads = split(field, ' ').at(2).size();
    EXPECT_TRUE(leads == 13 || leads == 1) << what << ": the leads of South's 13 cards";
    EXPECT_EQ(split(html.boards[1].board[board_field::dd].text, ' ').size(), 2u)
        << "passed out: the table and the par";
    csv_lines.push_back(split(split(r.files.at("output/dubbeldummy.csv"), '\n').at(1), ';'));
  }
  const std::vector<std::string>& legal = csv_lines[0];
  const std::vector<std::string>& revoked = csv_lines[1];
  ASSERT_EQ(legal.size(), 17u);
  ASSERT_EQ(revoked.size(), 17u);
  EXPECT_EQ(revoked[11], "KV") << "the lead";
  EXPECT_EQ(revoked[12], legal[12]) << "the lead's cost";
  EXPECT_NE(revoked[13], "") << "the costs of the cards before the revoke";
  EXPECT_EQ(legal[15], "0") << "the claim after two tricks gave nothing";
  EXPECT_EQ(revoked[15], "") << "no claim figure after a revoke";
}

TEST(HtmlDoubleDummy, WithoutTheAnalysisThePageShowsNothingOfIt) {
  ScopedEnvironment off("KAARTLENS_DD", "0");
  const E2eResult r = run_kaartlens(example_folder(settings_with_minimum(0)), "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string& page = r.files.at(kHtml);
  for (const char* trace : {"ubbeldummy", "dd-", "class=\"dd\"", "ddOf", "//@", "'data-lead'"})
    EXPECT_EQ(page.find(trace), std::string::npos) << trace;
  const OverviewHtml html = read_overview_html(page);
  for (const HtmlBoard& b : html.boards)
    EXPECT_EQ(b.board.list.size(), std::size_t{board_field::field_count});
  for (const HtmlPair& p : html.pairs) {
    EXPECT_TRUE(p.dd_figures.empty());
    for (const HtmlLine& line : p.lines) EXPECT_FALSE(line.dd) << line.n;
  }
}
