// output/overzicht.html of a batch, read without a browser: its partnership sections show
// exactly the rows, headings and numbers of overzicht.txt; its board data names exactly the
// boards and situations of details.txt, and each row's boards add up to the row's counts; its
// sessions table and charts show each session's "Totaal" of the session overview files. The
// board data holds every board of every session with its play as the page lists it, the
// partnerships below the minimum included. A single-file run writes no page, a stopped batch
// leaves none, and no name can change the page's structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/strings.h"
#include "base/unicode.h"
#include "counting/catalogue.h"
#include "e2e/overview_html.h"
#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"
#include "support/text.h"
#include "tools/page_generator/page_plan.h"

namespace {

const std::string kHtml = "output/overzicht.html";

std::string replace_all(std::string text, const std::string& old, const std::string& fresh) {
  for (std::size_t p = text.find(old); p != std::string::npos; p = text.find(old, p + fresh.size()))
    text.replace(p, old.size(), fresh);
  return text;
}

std::string with_minimum_situation(std::string settings, int minimum) {
  const std::string old = "parameter 2;1;";
  settings.replace(settings.find(old), old.size(), "parameter 2;" + std::to_string(minimum) + ";");
  return settings;
}

// ---- overzicht.txt, read as a sequence of headings and rows -----------------------------

struct TextLine {
  bool is_header;
  std::string text;                 // the heading (unpadded) or the 46-character label
  std::vector<std::string> pieces;  // a row's cells as words: count, sum, (average)
};
struct TextBlock {
  std::string heading;
  std::vector<TextLine> lines;
};

std::vector<std::string> words(std::string s) {
  // "( 5.50%)": an average below 10 stands padded inside its brackets.
  for (std::size_t p; (p = s.find("( ")) != std::string::npos;) s.erase(p + 1, 1);
  std::vector<std::string> out;
  std::string word;
  for (char c : s + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      out.push_back(word);
      word.clear();
    }
  }
  return out;
}

std::vector<TextBlock> read_overview_txt(const std::string& text) {
  std::vector<TextBlock> out;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = text.find("\n\f\n", begin);
    const std::vector<std::string> lines = lines_of(text.substr(begin, end - begin));
    TextBlock block{lines.at(0), {}};
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].empty()) {
        std::string heading = lines.at(++i);
        while (!heading.empty() && heading.back() == ' ') heading.pop_back();
        block.lines.push_back({true, heading, {}});
      } else {
        block.lines.push_back({false, lines[i].substr(0, 46), words(lines[i].substr(46))});
      }
    }
    out.push_back(block);
    begin = end + 3;
  }
  return out;
}

// The words overzicht.txt prints for the numbers of one cell of the page.
std::vector<std::string> words_of(const HtmlCell& cell, bool pairs) {
  std::vector<std::string> out{cell.count};
  if (!cell.sum.empty()) out.push_back(cell.sum);
  if (!cell.average.empty()) out.push_back("(" + cell.average + (pairs ? "%)" : ")"));
  return out;
}

std::string description(const Catalogue& cat, int n) {
  return std::string(cat.padded_description.at(static_cast<std::size_t>(n)));
}

void compare_with_overview_txt(const OverviewHtml& html, const std::string& txt,
                               const std::string& what) {
  Catalogue cat;
  const std::vector<TextBlock> blocks =
      txt.empty() ? std::vector<TextBlock>{} : read_overview_txt(txt);
  ASSERT_EQ(html.pairs.size(), blocks.size()) << what;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const HtmlPair& p = html.pairs[b];
    const bool pairs = p.scoring_form == "paren";
    // The totals run takes the names back from the file name.
    const std::string owner_name = p.file.substr(0, p.file.find('_'));
    const std::string rest = p.file.substr(owner_name.size() + 1);
    const std::string partner_name = rest.substr(0, rest.find('_'));
    EXPECT_EQ(
        blocks[b].heading.rfind(
            "Totalen " + owner_name + " - " + partner_name + (pairs ? " (paren)" : " (butler)"), 0),
        0u)
        << what << ": " << blocks[b].heading;
    ASSERT_EQ(p.lines.size(), blocks[b].lines.size()) << what << ": " << p.file;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      const HtmlLine& h = p.lines[i];
      const TextLine& t = blocks[b].lines[i];
      ASSERT_EQ(h.is_header, t.is_header) << what << ": " << p.file << " line " << i;
      if (h.is_header) {
        EXPECT_EQ(h.text, t.text) << what;
        continue;
      }
      const std::string label =
          h.n == 0 ? description(cat, 0) + "     " : strprintf("%4d ", h.n) + description(cat, h.n);
      EXPECT_EQ(label, t.text) << what;
      std::string without_padding = description(cat, h.n);
      while (without_padding.back() == ' ') without_padding.pop_back();
      EXPECT_EQ(h.text, without_padding) << what;
      std::vector<std::string> pieces;
      for (const HtmlCell& cell : h.cells)
        for (const std::string& w : words_of(cell, pairs)) pieces.push_back(w);
      EXPECT_EQ(pieces, t.pieces) << what << ": " << p.file << " row " << h.n;
    }
  }
}

// ---- The board data against details.txt and the row counts ------------------------------

std::string text(const JsonValue& w) {
  return w.text;
}

// The event as the file names, the PBN files and the details logs write it: its first two
// blanks are "_".
std::string event_in_files(std::string event) {
  std::size_t place = 0;
  for (int i = 0; i < 2; ++i) {
    place = event.find(' ', place);
    if (place == std::string::npos) break;
    event[place] = '_';
  }
  return event;
}

// details.txt as the page's board data says it must be: a line per counted situation but
// "Totaal", board by board in the order of the batch.
std::string details_of_boards(const OverviewHtml& html) {
  Catalogue cat;
  std::string out;
  for (const HtmlBoard& s : html.boards) {
    const JsonValue& session = html.session_data[static_cast<std::size_t>(s.session)];
    const JsonValue& pair =
        html.pair_data[static_cast<std::size_t>(s.board[board_field::pair].whole())];
    const JsonValue& situations = s.board[board_field::situations];
    for (std::size_t i = 0; i + 1 < situations.list.size(); i += 2) {
      const int n = situations[i].whole();
      if (n == 0) continue;
      out += strprintf("%2s-%2s-%4s spel=%4d  i=%4d =%s - %s - %s & %s - %s\n",
                       text(session[0]).c_str(), text(session[1]).c_str(), text(session[2]).c_str(),
                       s.board[board_field::number].whole(), n, description(cat, n).c_str(),
                       event_in_files(text(session[3])).c_str(), text(pair[1]).c_str(),
                       text(pair[2]).c_str(), pair[3].where ? "paren" : "butler");
    }
  }
  return out;
}

// Every row's count, and its players' counts, are its boards in the board data.
void compare_rows_with_boards(const OverviewHtml& html, const std::string& what) {
  // (partnership, situation) -> boards counted with type 0, 1, 2
  std::map<std::pair<int, int>, std::array<int, 3>> counted;
  for (const HtmlBoard& s : html.boards) {
    const JsonValue& situations = s.board[board_field::situations];
    for (std::size_t i = 0; i + 1 < situations.list.size(); i += 2)
      ++counted[{s.board[board_field::pair].whole(), situations[i].whole()}]
               [static_cast<std::size_t>(situations[i + 1].whole())];
  }
  for (const HtmlPair& p : html.pairs) {
    for (const HtmlLine& r : p.lines) {
      if (r.is_header) continue;
      const std::array<int, 3> t = counted[{p.pair, r.n}];
      EXPECT_EQ(r.cells.at(0).count, std::to_string(t[0] + t[1] + t[2])) << what << " " << r.n;
      if (r.cells.size() == 3) {
        EXPECT_EQ(r.cells[1].count, std::to_string(t[1])) << what << " " << r.n;
        EXPECT_EQ(r.cells[2].count, std::to_string(t[2])) << what << " " << r.n;
      }
    }
  }
}

// The "Totaal" rows of the session overview files, as words, sorted.
std::vector<std::vector<std::string>> session_totals_txt(const E2eResult& r) {
  std::vector<std::vector<std::string>> out;
  for (const auto& [name, content] : r.files) {
    if (name.rfind("output/", 0) != 0 || name.size() < 4 ||
        name.substr(name.size() - 4) != ".txt" || name == "output/details.txt" ||
        name == "output/overzicht.txt")
      continue;
    const std::vector<std::string> lines = lines_of(content);
    out.push_back(words(lines.at(3).substr(46)));  // title, date, header line, Totaal
  }
  std::sort(out.begin(), out.end());
  return out;
}

void compare_sessions(const OverviewHtml& html, const E2eResult& r, int pages,
                      const std::string& what) {
  ASSERT_EQ(html.sessions.size(), static_cast<std::size_t>(pages)) << what;
  ASSERT_EQ(html.session_data.list.size(), static_cast<std::size_t>(pages)) << what;
  std::vector<std::vector<std::string>> totals;
  std::map<int, std::string> average;
  std::string previous_date;
  for (const HtmlSessionRow& s : html.sessions) {
    const JsonValue& g = html.session_data[static_cast<std::size_t>(s.session)];
    const bool pairs = g[4].where;
    totals.push_back(words_of(s.total, pairs));
    average[s.session] = s.total.average;
    // date, event, scoring form, owner, partner, boards, Totaal
    EXPECT_EQ(s.cells.at(0), text(g[0]) + "-" + text(g[1]) + "-" + text(g[2])) << what;
    EXPECT_EQ(s.cells.at(1), text(g[3])) << what;
    EXPECT_EQ(s.cells.at(2), pairs ? "paren" : "butler") << what;
    EXPECT_EQ(s.cells.at(3), text(g[5])) << what;
    EXPECT_EQ(s.cells.at(4), text(g[6])) << what;
    EXPECT_EQ(s.cells.at(5), std::to_string(g[7].whole())) << what;
    const std::string date = text(g[2]) + text(g[1]) + text(g[0]);
    EXPECT_LE(previous_date, date) << what << ": the sessions in date order";
    previous_date = date;
  }
  // Every board of every session is in its session's block, whether or not its partnership
  // has a section.
  std::map<int, int> boards_of_session;
  for (const HtmlBoard& b : html.boards) ++boards_of_session[b.session];
  for (std::size_t i = 0; i < html.session_data.list.size(); ++i)
    EXPECT_EQ(boards_of_session[static_cast<int>(i)], html.session_data[i][7].whole()) << what;
  std::sort(totals.begin(), totals.end());
  EXPECT_EQ(totals, session_totals_txt(r)) << what;

  // A chart for each partnership with at least two sessions: one point per session in which
  // it played, at that session's "Totaal" average (each session has one partnership here).
  for (const HtmlPair& p : html.pairs) {
    std::set<int> sessions;
    for (const HtmlBoard& s : html.boards) {
      const JsonValue& situations = s.board[board_field::situations];
      if (s.board[board_field::pair].whole() == p.pair && situations.list.size() >= 2 &&
          situations[0].whole() == 0)
        sessions.insert(s.session);
    }
    if (sessions.size() < 2) {
      EXPECT_TRUE(p.points.empty()) << what << ": " << p.file;
      continue;
    }
    ASSERT_EQ(p.points.size(), sessions.size()) << what << ": " << p.file;
    for (const HtmlPoint& point : p.points) {
      EXPECT_EQ(sessions.count(point.session), 1u) << what;
      EXPECT_EQ(point.average, average[point.session]) << what;
    }
  }
}

struct Batch {
  std::string what;
  std::map<std::string, std::string> folder;
  int pages;
  std::size_t partnerships;  // sections expected
};

// Pages of a club from the page generator: both scoring forms, several partnerships that
// recur over the pages.
std::map<std::string, std::string> club(int pages, int boards, const std::string& settings) {
  std::map<std::string, std::string> folder = {{"Init_Kaartlens.csv", settings}};
  for (const genpage::PlannedPage& p : genpage::plan_pages(7, pages, boards))
    folder[p.file_name] = genpage::generate_page(p.options);
  return folder;
}

TEST(Html, NumbersBoardsAndSessionsAreThoseOfTheTextReports) {
  const std::vector<Batch> batches = {
      {"examples", example_folder(settings_with_minimum(24)), 3, 1},
      {"examples, every partnership and situation",
       example_folder(with_minimum_situation(settings_with_minimum(0), 0)), 3, 2},
      {"club of 30 pages", club(30, 12, settings_with_minimum(20)), 30, 0},
      {"club of 30 pages, every partnership", club(30, 12, settings_with_minimum(0)), 30, 0},
  };
  for (const Batch& b : batches) {
    E2eResult r = run_kaartlens(b.folder, "b\n\n");
    ASSERT_EQ(r.status, 0) << b.what << r.out;
    ASSERT_EQ(r.files.count(kHtml), 1u) << b.what;
    const OverviewHtml html = read_overview_html(r.files[kHtml]);
    if (b.partnerships > 0) {
      EXPECT_EQ(html.pairs.size(), b.partnerships) << b.what;
    } else {
      // Both scoring forms among the generated partnerships.
      std::set<std::string> forms;
      for (const HtmlPair& p : html.pairs) forms.insert(p.scoring_form);
      EXPECT_EQ(forms, (std::set<std::string>{"butler", "paren"})) << b.what;
      EXPECT_GE(html.pairs.size(), 4u) << b.what;
    }
    compare_with_overview_txt(html, r.files["output/overzicht.txt"], b.what);
    for (const HtmlPair& p : html.pairs)
      EXPECT_EQ(p.legend, p.scoring_form == "paren"
                              ? "Per cel: aantal spellen, dan gemiddelde score in procenten."
                              : "Per cel: aantal spellen, dan score: de IMPs samen en (gemiddeld "
                                "per spel).")
          << b.what;
    EXPECT_EQ(details_of_boards(html), r.files["output/details.txt"]) << b.what;
    compare_rows_with_boards(html, b.what);
    compare_sessions(html, r, b.pages, b.what);
    EXPECT_EQ(r.files.count(kHtml + ".tmp"), 0u) << b.what;
  }
}

TEST(Html, TheBoardRecordCarriesTheDiagramAuctionResultAndPlay) {
  // Board 1 of the tournament fixture: dealer North, nobody vulnerable, East declares 3NT
  // after a pass, two trick lines; board 2 is passed out.
  using namespace board_field;
  E2eResult r = run_kaartlens({{"Init_Kaartlens.csv", settings_with_minimum(0)},
                               {"toernooi_paren.txt", fixture("toernooi_paren.txt")}},
                              "b\n\n");
  const OverviewHtml html = read_overview_html(r.files[kHtml]);
  ASSERT_EQ(html.boards.size(), 2u);
  const JsonValue& board = html.boards[0].board;
  ASSERT_EQ(board.list.size(), std::size_t{field_count});
  EXPECT_EQ(board[number].whole(), 1);
  EXPECT_EQ(board[dealer].whole(), 0);
  EXPECT_EQ(board[vulnerability].text, "Niemand");
  std::vector<std::string> names_by_seat;
  for (const JsonValue& n : board[names].list) names_by_seat.push_back(n.text);
  EXPECT_EQ(names_by_seat, (std::vector<std::string>{"piet", "klaas", "jan.b", "kees"}));
  EXPECT_EQ(board[owner].whole(), 2);  // the owner sits South
  EXPECT_EQ(board[hands].text,
            "AK32.Q2.JT98.432 JT97.AK3.AKQ7.AK Q8.7654.65.QJT98 654.JT98.432.765");
  EXPECT_EQ(board[auction].text, "pas 3NT pas pas pas");
  EXPECT_EQ(board[outcome].whole(), 0);
  EXPECT_EQ(board[contract].text, "3NT");
  EXPECT_EQ(board[declarer].text, "E");
  EXPECT_EQ(board[result].text, "=");
  EXPECT_EQ(board[score].text, "-400");
  EXPECT_EQ(board[owner_score].text, "25.00%");
  // " 1: KV K5 K2 KA" and " 2: RA R5 R2 R8", one letter a card.
  EXPECT_EQ(board[play].text, "pwznajmg");
  EXPECT_EQ(played_cards(board[play].text),
            (std::vector<std::string>{"CQ", "C5", "C2", "CA", "DA", "D5", "D2", "D8"}));
  EXPECT_EQ(board[trick_lines].whole(), 2);
  const JsonValue& passed_out = html.boards[1].board;
  EXPECT_EQ(passed_out[outcome].whole(), 1);
  EXPECT_EQ(passed_out[auction].text, "pas pas pas pas");
  EXPECT_EQ(passed_out[play].text, "");
  EXPECT_EQ(passed_out[trick_lines].whole(), 0);

  // An alerted call carries a "*".
  std::string page = fixture("toernooi_paren.txt");
  page = replace(page, "- pas 3SA pas", "- pas 3SA* pas");
  r = run_kaartlens({{"toernooi_paren.txt", page}}, "b\n\n");
  EXPECT_EQ(read_overview_html(r.files[kHtml]).boards.at(0).board[auction].text,
            "pas 3NT* pas pas pas");
}

// The play of each board of a page as the page lists it, by board number: the cards of its
// trick lines in their order, the page's letters turned into those of the PBN (R and K the
// suits D and C; H, V and B the ranks K, Q and J), and its number of trick lines.
struct PagePlay {
  std::vector<std::string> cards;
  int lines = 0;
};
std::map<int, PagePlay> plays_on_page(const std::string& page) {
  std::map<int, PagePlay> out;
  int board = 0;
  bool in_tricks = false;
  for (const std::string& line : lines_of(page)) {
    if (line.rfind("Spel ", 0) == 0 && line.find('(') != std::string::npos) {
      board = std::stoi(line.substr(5));
      in_tricks = false;
    } else if (line.rfind("*Slagen", 0) == 0) {
      in_tricks = true;
      out[board];
    } else if (in_tricks && line.empty()) {
      in_tricks = false;
    } else if (in_tricks) {
      ++out[board].lines;
      for (std::string card : words(line.substr(4))) {
        static const std::map<char, char> kLetters = {{'R', 'D'}, {'K', 'C'}};
        static const std::map<char, char> kRanks = {{'H', 'K'}, {'V', 'Q'}, {'B', 'J'}};
        if (kLetters.count(card[0])) card[0] = kLetters.at(card[0]);
        if (kRanks.count(card[1])) card[1] = kRanks.at(card[1]);
        out[board].cards.push_back(card);
      }
    }
  }
  return out;
}

// The date score of each butler board of a session PBN file, by board number, from the
// comment "{ (datumscore X)" after the board's tag.
std::map<int, std::string> date_scores_in_pbn(const std::string& pbn) {
  std::map<int, std::string> out;
  int board = 0;
  for (const std::string& line : lines_of(pbn)) {
    if (line.rfind("[Board \"", 0) == 0) board = std::stoi(line.substr(8));
    const std::size_t at = line.find("{ (datumscore ");
    if (at != std::string::npos) out[board] = line.substr(at + 14, line.find(')', at) - at - 14);
  }
  return out;
}

TEST(Html, EveryBoardCarriesItsPlayAsThePageListsItAndItsDateScoreAsThePbnFile) {
  // The example pages (claims among them, one with a trick of three cards and one board with
  // an empty list of tricks) and fixtures of both scoring forms. A pairs board has no date
  // score.
  const std::vector<std::pair<std::string, std::string>> pages = {
      {"zondagmiddag_20210207.txt", example("zondagmiddag_20210207.txt")},
      {"butler_20210216.txt", example("butler_20210216.txt")},
      {"competitie_20210311.txt", example("competitie_20210311.txt")},
      {"zomerdrive_butler.txt", fixture("zomerdrive_butler.txt")},
      {"ria_paren_competitie.txt", fixture("ria_paren_competitie.txt")},
  };
  for (const auto& [name, page] : pages) {
    E2eResult r =
        run_kaartlens({{"Init_Kaartlens.csv", settings_with_minimum(0)}, {name, page}}, "b\n\n");
    ASSERT_EQ(r.status, 0) << name << r.out;
    const OverviewHtml html = read_overview_html(r.files[kHtml]);
    std::map<int, PagePlay> expected = plays_on_page(page);
    std::map<int, std::string> date_scores;
    for (const auto& [path, bytes] : r.files)
      if (path.size() > 4 && path.compare(path.size() - 4, 4, ".pbn") == 0)
        date_scores.merge(date_scores_in_pbn(bytes));
    ASSERT_FALSE(html.boards.empty()) << name;
    for (const HtmlBoard& b : html.boards) {
      const int n = b.board[board_field::number].whole();
      const PagePlay& play = expected[n];
      EXPECT_EQ(played_cards(b.board[board_field::play].text), play.cards) << name << " " << n;
      EXPECT_EQ(b.board[board_field::trick_lines].whole(), play.lines) << name << " " << n;
      EXPECT_EQ(b.board[board_field::datum].text, date_scores[n]) << name << " " << n;
    }
  }
}

TEST(Html, PartnershipsBelowTheMinimumKeepTheirBoardsAndThePageNamesTheMinimum) {
  // The example batch: jan.b and mieke count 36 boards, anneke and pdekker 15.
  const std::string setting = "parameter 1 in Init_Kaartlens.csv: minstens ";
  struct Case {
    int minimum;
    std::size_t sections;
    std::string none, below_minimum;
  } cases[] = {
      {24, 1, "",
       "Niet in de totalen (" + setting +
           "24 spellen): anneke - pdekker (butler, 15 spellen). Hun spellen staan hier bij hun "
           "sessies."},
      {37, 0,
       "Geen partnership heeft genoeg spellen gespeeld voor een totaaltelling (" + setting +
           "37 spellen). De spellen van elke sessie staan bij de sessies.",
       "Niet in de totalen (" + setting +
           "37 spellen): anneke - pdekker (butler, 15 spellen), jan.b - mieke (paren, 36 "
           "spellen). Hun spellen staan hier bij hun sessies."},
      {15, 2, "", ""},
  };
  for (const Case& c : cases) {
    E2eResult r = run_kaartlens(example_folder(settings_with_minimum(c.minimum)), "b\n\n");
    ASSERT_EQ(r.status, 0) << c.minimum << r.out;
    const OverviewHtml html = read_overview_html(r.files[kHtml]);
    EXPECT_EQ(html.pairs.size(), c.sections) << c.minimum;
    EXPECT_EQ(html.none, c.none) << c.minimum;
    EXPECT_EQ(html.below_minimum, c.below_minimum) << c.minimum;
    // The sessions and all their boards, those of partnerships without a section too.
    EXPECT_EQ(html.sessions.size(), 3u) << c.minimum;
    EXPECT_EQ(html.boards.size(), 54u) << c.minimum;
  }
}

// A folder of `sessions` generated pairs pages (from `seed`) of the one partnership jan.b -
// mieke, with every partnership in the totals.
std::map<std::string, std::string> sessions_of_one_partnership(std::uint64_t seed, int sessions) {
  std::map<std::string, std::string> folder = {{"Init_Kaartlens.csv", settings_with_minimum(0)}};
  for (genpage::PlannedPage p : genpage::plan_pages(seed, sessions, 4)) {
    p.options.owner = "jan.b";
    p.options.partner = "mieke";
    p.options.scoring = genpage::Scoring::pairs;
    std::erase_if(p.options.opponents,
                  [](const std::string& name) { return name == "jan.b" || name == "mieke"; });
    folder[p.file_name] = genpage::generate_page(p.options);
  }
  return folder;
}

TEST(Html, AChartOfManySessionsLabelsItsFirstAndLastDateAndSpacesTheOthers) {
  // Seventeen sessions of one partnership.
  E2eResult r = run_kaartlens(sessions_of_one_partnership(5, 17), "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const OverviewHtml html = read_overview_html(r.files[kHtml]);
  ASSERT_EQ(html.pairs.size(), 1u);
  const HtmlPair& p = html.pairs[0];
  ASSERT_EQ(p.points.size(), 17u);
  ASSERT_GE(p.labels.size(), 5u);
  EXPECT_LE(p.labels.size(), 9u);
  const auto date_of = [&html](int session) {
    const JsonValue& s = html.session_data[static_cast<std::size_t>(session)];
    return s[0].text + "-" + s[1].text + "-" + s[2].text;
  };
  EXPECT_EQ(p.labels.front().text, date_of(p.points.front().session));
  EXPECT_EQ(p.labels.back().text, date_of(p.points.back().session));
  EXPECT_EQ(p.labels.front().x, 46);
  EXPECT_EQ(p.labels.back().x, 626);
  for (std::size_t i = 1; i < p.labels.size(); ++i)
    EXPECT_GT(p.labels[i].x, p.labels[i - 1].x) << i;
}

// The vertices of the chart's line of running averages ("x,y" each), and the centres of its
// points, of a page with one chart (the page's script, which draws charts too, left out).
struct ChartLines {
  std::vector<std::string> running, points;
};
ChartLines chart_lines(const std::string& whole_page) {
  ChartLines out;
  const std::string page = whole_page.substr(0, whole_page.rfind("<script>"));
  const std::string key = "<polyline class=\"running\" points=\"";
  const std::size_t at = page.find(key);
  if (at != std::string::npos)
    out.running =
        words(page.substr(at + key.size(), page.find('"', at + key.size()) - at - key.size()));
  for (std::size_t c = page.find("<circle "); c != std::string::npos;
       c = page.find("<circle ", c + 1)) {
    const std::string tag = page.substr(c, page.find('>', c) - c);
    out.points.push_back(attribute(tag, "cx") + "," + attribute(tag, "cy"));
  }
  return out;
}

TEST(Html, AChartOfTenSessionsOrMoreDrawsTheRunningAverageFromItsFirstPoint) {
  for (const int sessions : {9, 10}) {
    E2eResult r = run_kaartlens(sessions_of_one_partnership(7, sessions), "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string& whole_page = r.files[kHtml];
    const std::string page = whole_page.substr(0, whole_page.rfind("<script>"));
    const ChartLines lines = chart_lines(page);
    ASSERT_EQ(lines.points.size(), static_cast<std::size_t>(sessions));
    const bool drawn = sessions >= 10;
    EXPECT_EQ(page.find("class=\"chart-legend\"") != std::string::npos, drawn) << sessions;
    if (!drawn) {
      EXPECT_TRUE(lines.running.empty()) << sessions;
      continue;
    }
    // One vertex a session, above its point; the first the average of its own session.
    ASSERT_EQ(lines.running.size(), lines.points.size());
    EXPECT_EQ(lines.running.front(), lines.points.front());
    for (std::size_t i = 0; i < lines.points.size(); ++i)
      EXPECT_EQ(lines.running[i].substr(0, lines.running[i].find(',')),
                lines.points[i].substr(0, lines.points[i].find(',')))
          << i;
  }
}

TEST(Html, OnlyABatchWritesThePage) {
  E2eResult r = run_kaartlens({{"toernooi_paren.txt", fixture("toernooi_paren.txt")}},
                              "toernooi_paren.txt\n\n");
  ASSERT_EQ(r.status, 0);
  for (const auto& [name, content] : r.files)
    EXPECT_EQ(name.find("overzicht.html"), std::string::npos) << name;
}

TEST(Html, AStoppedBatchLeavesNoPage) {
  // The second page stops the batch with code 29 (no result line).
  std::string broken = fixture("toernooi_paren.txt");
  broken = replace_all(broken, "*Resultaat", "*Uitslag");
  E2eResult r =
      run_kaartlens({{"a.txt", fixture("toernooi_paren.txt")}, {"b.txt", broken}}, "b\n\n");
  EXPECT_EQ(r.status, kErrorStatus);
  for (const auto& [name, content] : r.files)
    EXPECT_EQ(name.find("overzicht.html"), std::string::npos) << name;
}

// Names and events as the player wrote them: markup, quotes, ampersands, control characters
// and bytes that are no UTF-8 stay text, in the HTML and in the JSON inside its scripts.
TEST(Html, HostileNamesCannotChangeThePageStructure) {
  struct NameCase {
    std::string old, fresh, shown;
  } names[] = {
      {"jan.b", "</script><!--&", "</script><!--&"},
      {"piet", "\"'<b>x", "\"'<b>x"},
      {"kees", "&amp;\x01\x7f", "&amp;\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"klaas", "\xFF\xFE<i>", "\xC3\xBF\xC3\xBE<i>"},
      {"Zondag middag toernooi A", "<script>alert(\"x\")</script> & \xE9\xC3\xA9",
       "<script>alert(\"x\")</script> & \xC3\xA9\xC3\xA9"},
  };
  std::string page = fixture("toernooi_paren.txt");
  for (const NameCase& n : names) page = replace_all(page, n.old, n.fresh);
  E2eResult r =
      run_kaartlens({{"Init_Kaartlens.csv", settings_with_minimum(0)}, {"p.txt", page}}, "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string& html = r.files[kHtml];

  // The page's own elements only: three data blocks and the script, one section per
  // partnership and the sessions section, no element that a name could bring.
  EXPECT_EQ(count(html, "<script"), 4u);
  EXPECT_EQ(count(html, "</script>"), 4u);
  EXPECT_EQ(count(html, "<section"), 2u);
  EXPECT_EQ(count(html, "</section>"), 2u);
  EXPECT_EQ(count(html, "<!--"), 0u);
  for (const char* foreign : {"<b>", "<i>", "<script>alert"})
    EXPECT_EQ(html.find(foreign), std::string::npos) << foreign;
  for (std::size_t i = 0; i < html.size();) {  // UTF-8 throughout, and no control characters
    const std::size_t length = utf8_sequence(std::string_view(html).substr(i));
    ASSERT_GT(length, 0u) << "byte " << i;
    const auto c = static_cast<unsigned char>(html[i]);
    EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\r' || c == '\t') << "byte " << i;
    i += length;
  }

  // Each name shows as written, in the partnership's heading, the sessions table and the data.
  const OverviewHtml o = read_overview_html(html);
  ASSERT_EQ(o.pairs.size(), 1u);
  EXPECT_EQ(o.pairs[0].heading, names[0].shown + " - " + names[1].shown + " (paren)");
  ASSERT_EQ(o.sessions.size(), 1u);
  EXPECT_EQ(o.sessions[0].cells.at(1), names[4].shown);  // the event with its blanks
  EXPECT_EQ(o.sessions[0].cells.at(3), names[0].shown);
  EXPECT_EQ(o.sessions[0].cells.at(4), names[1].shown);
  ASSERT_EQ(o.boards.size(), 2u);
  std::vector<std::string> on_table;
  for (const JsonValue& n : o.boards[0].board[board_field::names].list) on_table.push_back(n.text);
  EXPECT_EQ(on_table, (std::vector<std::string>{names[1].shown, names[3].shown, names[0].shown,
                                                names[2].shown}));
  EXPECT_EQ(o.session_data[0][3].text, names[4].shown);
}

}  // namespace
