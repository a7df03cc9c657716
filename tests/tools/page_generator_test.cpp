// The synthetic page generator. Generated pages are re-read here by a small reader of its
// own, written from the page layout and the rules of bridge rather than from the generator:
// it follows the diagram positions, checks the deal, the auction, the result line, the
// score and every trick, and reports each fault it finds.
#include "tools/page_generator/page_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/page_generator/page_plan.h"
#include "tools/page_generator/scoring.h"

namespace {

using genpage::PageKind;
using genpage::PageOptions;
using genpage::Scoring;

// ---------------------------------------------------------------------------------------
// The independent reader.

const std::string kSeats = "NOZW";  // page letters of N, E, S, W
// The position in this string is the rank, with 0 the highest card. Cards are numbered suit * 13 +
// rank with the suits in diagram order S, H, D, C, so the spade ace is 0 and the heart king (H) is
// 14; the lower number wins within a suit.
const std::string kRanks = "AHVBT98765432";

// Counts of what a page showed. The tests add them up over many seeds, because a random page that
// reads without errors says nothing about the kinds of board that never came up in it.
struct Features {
  int boards = 0, alerts = 0, passed_out = 0, not_played = 0, artificial = 0;
  int claims = 0, short_last_trick = 0, doubled = 0;
};

// Use one Reader per page: page() appends to lines and errors without clearing them. It splits the
// text, reads the header to set scoring, then hands each marker line to board(). The holder table
// filled from a board's diagram is what check_play() later tests that board's tricks against.
struct Reader {
  std::vector<std::string> lines;
  Scoring scoring = Scoring::pairs;
  std::vector<std::string> errors;
  Features seen;
  // Prefix for error texts; empty while the header is read, then set by board() to the board being
  // read.
  std::string where;

  // Records the fault and lets reading go on, so one page can report several. It returns void, so
  // void methods can leave with `return fail(...)`.
  void fail(const std::string& what) { errors.push_back(where + what); }

  // Searching backwards from position 0 can match only at the start of the line, so the rest of it
  // is not scanned.
  static bool starts(const std::string& l, const std::string& p) { return l.rfind(p, 0) == 0; }

  // Lines the program passes over when it looks for the next header or result line.
  static bool furniture(const std::string& l) {
    static const char* const prefixes[] = {
        "Club:",  "Spellen", "Plaats", "https:",  "Gecomp", "Vorig ",
        "Nieuw ", "<https",  "Overzi", "Spel \t", "spel"};
    // Empty lines and lines of one character count as furniture.
    if (l.size() <= 1) return true;
    for (const char* p : prefixes)
      if (starts(l, p)) return true;
    // A board marker contains "up <#begin>" and so is furniture by this test too. That is why the
    // loops in board() that pass over furniture also ask marker(); without it they would run on
    // into the next board.
    return l.find(" <#") != std::string::npos;
  }

  static bool marker(const std::string& l) {
    return l.find("Spel ") != std::string::npos && l.find("up <#begin>") != std::string::npos;
  }

  static std::size_t skip_ws(const std::string& l, std::size_t p) {
    while (p < l.size() && (l[p] == ' ' || l[p] == '\t')) ++p;
    return p;
  }

  // The word at p up to the next blank; `blank_needed` when a blank must follow it.
  std::string word(const std::string& l, std::size_t& p, bool blank_needed) {
    // On return p stands on the blank that ended the word, or at the end of the line, not past it.
    // Only a blank ends a word; a tab, which skip_ws passes over, does not.
    std::size_t e = l.find(' ', p);
    if (e == std::string::npos) {
      if (blank_needed) fail("no blank after '" + l.substr(std::min(p, l.size())) + "'");
      e = l.size();
    }
    // A caller may have stepped p past the end of a short line. Clamping it gives an empty word
    // there, where substr would throw.
    std::string w = l.substr(std::min(p, l.size()), e - std::min(p, l.size()));
    p = e;
    return w;
  }

  // Seat holding each card of the current board, -1 while it has not been dealt. board() resets
  // both arrays before it reads the diagram.
  std::array<int, 52> holder{};
  std::array<int, 4> count{};

  void add_holding(const std::string& h, int seat, int suit) {
    // A lone '-' is a void: no cards, and no fault.
    if (h == "-") return;
    if (h.empty() || h.size() > 13) return fail("bad holding '" + h + "'");
    for (char c : h) {
      std::size_t r = kRanks.find(c);
      if (r == std::string::npos) return fail("bad rank in '" + h + "'");
      int card = suit * 13 + static_cast<int>(r);
      // A repeated card is reported but still counted and given to the later seat, so the reading
      // goes on and the 13-card check may report the same board again.
      if (holder[static_cast<std::size_t>(card)] >= 0) fail("card given twice in '" + h + "'");
      holder[static_cast<std::size_t>(card)] = seat;
      ++count[static_cast<std::size_t>(seat)];
    }
  }

  int seat_letter(char c) {
    std::size_t s = kSeats.find(c);
    if (s == std::string::npos) fail(std::string("no seat letter: ") + c);
    // After a bad letter seat 0 stands in, so that callers can go on using the result as an index.
    return s == std::string::npos ? 0 : static_cast<int>(s);
  }

  // Middle-column holding line: white space, the suit letter, one character, a holding, a blank.
  void middle(const std::string& l, char suit_letter, int seat, int suit) {
    std::size_t p = skip_ws(l, 0);
    if (p >= l.size() || l[p] != suit_letter)
      return fail("expected " + std::string(1, suit_letter) + ": " + l);
    // Steps over the suit letter and the one character after it, to the first rank.
    p += 2;
    // These lines end in a blank after the holding, so a missing one is reported here; the side
    // hands' lines are read without that demand where the holding ends the line.
    add_holding(word(l, p, true), seat, suit);
  }

  // Reads the board that starts at line i; returns the line after it.
  std::size_t board(std::size_t i, const std::string& owner) {
    ++seen.boards;
    holder.fill(-1);
    count.fill(0);
    // The diagram takes the lines i to i + 13. This one test covers the fixed offsets used below,
    // up to i + 13.
    if (i + 14 > lines.size()) {
      fail("board cut off");
      return lines.size();
    }
    const std::string& l0 = lines[i];
    // Skips the five characters of "Spel " to reach the board number.
    int number = std::atoi(l0.c_str() + 5);
    where = "board " + std::to_string(number) + ": ";
    std::size_t open = l0.find('(', 5);
    if (open == std::string::npos || l0.find(')', open) == std::string::npos)
      fail("marker without ( )");

    // Dealer and vulnerability by board number.
    static const char* const vul_cycle[] = {"Niemand", "NZ",      "OW", "Allen", "NZ",      "OW",
                                            "Allen",   "Niemand", "OW", "Allen", "Niemand", "NZ",
                                            "Allen",   "Niemand", "NZ", "OW"};
    const std::string& l1 = lines[i + 1];
    int dealer = seat_letter(l1[0]);
    // The deal passes clockwise from North: board 1 gives 0 (N), board 2 gives 1 (O), board 5 is
    // North again.
    if (dealer != (number - 1) % 4) fail("wrong dealer");
    std::size_t p = 2;
    std::string fill = word(l1, p, true);
    // Vulnerability repeats every 16 boards: board 2 takes entry 1, "NZ", and board 17 takes entry
    // 0 again.
    if (fill != vul_cycle[(number - 1) % 16]) fail("wrong vulnerability " + fill);
    p = skip_ws(l1, p);
    int top = seat_letter(l1[p]);
    // The search starts behind the dealer letter and the slash; the top name begins two characters
    // after the dash.
    std::size_t dash = l1.find('-', 3);
    if (dash == std::string::npos) {
      fail("no top name");
      return i + 14;
    }
    p = dash + 2;
    std::string top_name = word(l1, p, false);

    for (int s = 0; s < 3; ++s)
      middle(lines[i + 2 + static_cast<std::size_t>(s)], "SHD"[s], top, s);

    const std::string& l5 = lines[i + 5];
    // This line carries three things: the left player's name, the top hand's clubs and the right
    // player's name. The top hand's other three suits stood on the lines above.
    int left = seat_letter(l5[0]);
    p = l5.find('-', 1) + 2;
    std::string left_name = word(l5, p, true);
    p = skip_ws(l5, p);
    if (l5.compare(p, 1, "C") != 0) fail("no top clubs");
    p += 2;
    add_holding(word(l5, p, true), top, 3);
    p = skip_ws(l5, p);
    int right = seat_letter(l5[p]);
    // Searching from the right seat letter skips the '-' that stands for a void in the top hand's
    // clubs.
    p = l5.find('-', p) + 2;
    std::string right_name = word(l5, p, false);

    for (int s = 0; s < 3; ++s) {
      // Spades, hearts and diamonds of the left and right hands share a line; their clubs follow
      // on the next one, with the bottom name between them.
      const std::string& l = lines[i + 6 + static_cast<std::size_t>(s)];
      if (l[0] != "SHD"[s]) fail("left suit letter: " + l);
      p = 2;
      add_holding(word(l, p, true), left, s);
      p = skip_ws(l, p);
      if (l.compare(p, 1, std::string(1, "SHD"[s])) != 0) fail("right suit letter: " + l);
      p += 2;
      add_holding(word(l, p, false), right, s);
    }
    const std::string& l9 = lines[i + 9];
    p = 2;
    add_holding(word(l9, p, true), left, 3);
    p = skip_ws(l9, p);
    int bottom = seat_letter(l9[p]);
    // Checked in full because the next step jumps four characters, the seat letter and " - ", to
    // reach the name.
    if (l9.compare(p + 1, 3, " - ") != 0) fail("bottom seat without ' - '");
    p += 4;
    std::string bottom_name = word(l9, p, true);
    p = skip_ws(l9, p);
    if (l9.compare(p, 1, "C") != 0) fail("no right clubs");
    p += 2;
    add_holding(word(l9, p, false), right, 3);
    for (int s = 0; s < 4; ++s)
      middle(lines[i + 10 + static_cast<std::size_t>(s)], "SHDC"[s], bottom, s);

    if (bottom_name != owner) fail("owner not at the bottom: " + bottom_name);
    // Seats count clockwise N, O, Z, W as 0 to 3, and the diagram is turned so that the owner sits
    // at the bottom. With Z (2) there, the top is 0 (N), the left 3 (W) and the right 1 (O).
    if (top != (bottom + 2) % 4 || left != (bottom + 1) % 4 || right != (bottom + 3) % 4)
      fail("seats not turned around the owner");
    for (const std::string* n : {&top_name, &left_name, &right_name, &bottom_name})
      if (n->empty() || n->size() > 8 || n->find(' ') != std::string::npos) fail("bad name " + *n);
    // Together with the test for cards given twice, 13 cards in each hand prove that the whole
    // pack was dealt.
    for (int s = 0; s < 4; ++s)
      if (count[static_cast<std::size_t>(s)] != 13) fail("a hand without 13 cards");

    // Auction.
    std::size_t k = i + 15;
    while (k < lines.size() && lines[k].empty()) ++k;
    // Passes the title "Bieding" and the line of seat names; the calls run from here to the next
    // empty line.
    k += 2;
    std::vector<std::string> calls;
    for (; k < lines.size() && !lines[k].empty(); ++k) {
      const std::string& l = lines[k];
      if (std::isspace(static_cast<unsigned char>(l.back())))
        fail("auction line ends in white space");
      for (std::size_t q = skip_ws(l, 0); q < l.size(); q = skip_ws(l, q)) {
        std::string w = word(l, q, false);
        // Cells starting with '-' fill the first row up to the dealer and are no calls. Reading
        // row by row then gives the calls in turn order, starting with the dealer, which is what
        // check_auction() counts on.
        if (!w.empty() && w[0] != '-') calls.push_back(w);
      }
    }
    struct Contract {
      int level = 0, strain = 0, doubled = 0, declarer = -1;
    } c;
    bool complete = check_auction(calls, dealer, c.level, c.strain, c.doubled, c.declarer);
    // An empty auction is let through here, as boards without play have none; the branches for
    // each kind of result decide whether that is right.
    if (!calls.empty() && !complete) fail("auction not complete");

    // Result and score.
    while (k < lines.size() && furniture(lines[k]) && !marker(lines[k])) ++k;
    // Two lines are needed, since the score line directly follows the result line.
    if (k + 1 >= lines.size() || !starts(lines[k], "*Resultaat")) {
      fail("no result line");
      return k;
    }
    const std::string& res = lines[k];
    const std::string& score_line = lines[k + 1];
    bool vul_decl = false;
    int tricks_made = -1, score = 0;
    enum { played, passed, not_played, artificial } kind = played;
    if (res.find("Rondpas") != std::string::npos)
      kind = passed;
    else if (res.find("Spel niet gespeeld") != std::string::npos)
      kind = not_played;
    else if (res.find("Kunstmatige score") != std::string::npos)
      kind = artificial;
    if (kind == passed) {
      ++seen.passed_out;
      if (calls != std::vector<std::string>(4, "pas")) fail("passed out without four passes");
    } else if (kind != played) {
      // Raises whichever of the two counters the condition picks.
      ++(kind == not_played ? seen.not_played : seen.artificial);
      if (!calls.empty()) fail("calls on a board without play");
    } else {
      if (calls.empty() || c.declarer < 0) fail("played board without contract");
      // Starts behind "*Resultaat:" and its two blanks, 13 characters. The five words that follow
      // are contract, result, "door", declarer and score, as in "2CX  +5  door W  680".
      p = 13;
      std::vector<std::string> w;
      while ((p = skip_ws(res, p)) < res.size()) w.push_back(word(res, p, false));
      if (w.size() != 5 || w[2] != "door") {
        fail("result line: " + res);
        return k;
      }
      static const char* const strain_text[] = {"C", "D", "H", "S", "SA"};
      std::string expect = std::to_string(c.level) + strain_text[c.strain] +
                           (c.doubled == 1   ? "X"
                            : c.doubled == 2 ? "XX"
                                             : "");
      // The contract printed must be the one the auction leads to, worked out from the calls
      // alone.
      if (w[0] != expect) fail("contract " + w[0] + " after an auction to " + expect);
      if (w[3] != std::string(1, kSeats[static_cast<std::size_t>(c.declarer)]))
        fail("wrong declarer");
      // The result counts from the contract's target of level + 6: "2CX +5" gives 2 + 6 + 5 = 13
      // tricks, and "=" adds nothing.
      tricks_made = c.level + 6 + (w[1] == "=" ? 0 : std::atoi(w[1].c_str()));
      // An exact result must be written "=", so "+0" and "-0" are faults, as is a number without a
      // sign.
      if ((w[1] != "=" && w[1][0] != '+' && w[1][0] != '-') || tricks_made < 0 ||
          tricks_made > 13 || w[1] == "+0" || w[1] == "-0")
        fail("result " + w[1]);
      std::string v = vul_cycle[(number - 1) % 16];
      // N and Z have even seat numbers, O and W odd ones, so the parity tells the declarer's side.
      vul_decl =
          v == "Allen" || (v == "NZ" && c.declarer % 2 == 0) || (v == "OW" && c.declarer % 2 == 1);
      score = std::atoi(w[4].c_str());
      // Turning the number back into text catches forms atoi would accept, such as a leading zero
      // or a plus sign. The expected value comes from contract_score, which DuplicateScores below
      // holds to fixed numbers.
      if (w[4] != std::to_string(score) ||
          score != genpage::contract_score(c.level, c.strain, c.doubled, vul_decl, tricks_made))
        fail("score " + w[4] + " for " + w[0] + " " + w[1]);
      if (c.doubled) ++seen.doubled;
    }
    // The printed score is the declarer's; check_score_line() wants it from the owner's side. In
    // the layout example 680 for W becomes -680 for an owner at Z.
    check_score_line(score_line, kind == played, kind == not_played,
                     kind == played ? (c.declarer % 2 == bottom % 2 ? score : -score) : 0, bottom);
    for (const std::string& call : calls)
      if (call.find('*') != std::string::npos) ++seen.alerts;

    // Play.
    k += 2;
    // A passed-out board has no *Slagen heading. The other kinds must have one, but only a played
    // board may have tricks under it.
    if (kind != passed) {
      if (k >= lines.size() || lines[k] != "*Slagen") {
        fail("no *Slagen line");
        return k;
      }
      ++k;
      std::vector<std::vector<int>> tricks;
      for (; k < lines.size() && !lines[k].empty(); ++k) {
        const std::string& l = lines[k];
        if (std::isspace(static_cast<unsigned char>(l.back())))
          fail("trick line ends in white space");
        std::vector<int> trick;
        // Cards start behind the four characters of the trick number. The loop also runs at q ==
        // l.size(), so a blank after the last card yields an empty card and is reported rather
        // than overlooked.
        for (std::size_t q = 4; q <= l.size();) {
          std::string card = word(l, q, false);
          ++q;
          // The play names diamonds and clubs R and K where the diagram has D and C; the order is
          // the same, so the position is again the suit number. An empty word becomes '?', which
          // is no suit.
          std::size_t s = std::string("SHRK").find(card.empty() ? '?' : card[0]);
          std::size_t r = card.size() == 2 ? kRanks.find(card[1]) : std::string::npos;
          if (s == std::string::npos || r == std::string::npos) {
            fail("bad card '" + card + "' in: " + l);
            break;
          }
          trick.push_back(static_cast<int>(s * 13 + r));
        }
        tricks.push_back(trick);
      }
      if (kind == played)
        check_play(tricks, c.declarer, c.strain, tricks_made);
      else if (!tricks.empty())
        fail("tricks on a board without play");
    }
    // Something the program stops at must lie between this board and the next marker.
    for (; k < lines.size() && !marker(lines[k]); ++k)
      if (!furniture(lines[k])) return k;
    // Reached when the next marker or the end of the page comes first. The line of the round and
    // table is one that stops the loop above.
    fail("no line between this board and the next");
    return k;
  }

  // Legal calls in a legal order; the contract of a complete auction.
  bool check_auction(const std::vector<std::string>& calls, int dealer, int& level, int& strain,
                     int& doubled, int& declarer) {
    // The optional '*' is the alert mark. It is removed before a call is compared, so it changes
    // nothing in the auction itself.
    static const std::regex call_form("(pas|dbl|rdbl|[1-7](C|D|H|S|SA))\\*?");
    // last_actor and last_kind describe the latest call that was not a pass; passes counts those
    // since then.
    int last_value = -1, last_actor = -1, last_bid_index = -1, passes = 0;
    std::string last_kind;
    for (std::size_t n = 0; n < calls.size(); ++n) {
      std::string call = calls[n];
      // The comma operator reports the fault and still gives the bool this method must return.
      if (!std::regex_match(call, call_form)) return fail("no call: " + call), false;
      if (call.back() == '*') call.pop_back();
      int seat = (dealer + static_cast<int>(n)) % 4;
      // Tested before the call is counted: three passes end an auction once somebody has acted,
      // and four end it when nobody has.
      bool ended = (passes == 3 && last_actor >= 0) || passes == 4;
      if (ended) return fail("call after the end of the auction"), false;
      if (call == "pas") {
        ++passes;
        continue;
      }
      passes = 0;
      if (call == "dbl") {
        // Passes leave last_kind and last_actor alone, so a double after "1S pas pas" is still
        // judged against the 1S. Partners have seats of equal parity.
        if (last_kind != "bid" || last_actor % 2 == seat % 2) fail("double of no opponent's bid");
        doubled = 1;
      } else if (call == "rdbl") {
        if (last_kind != "dbl" || last_actor % 2 == seat % 2)
          fail("redouble of no opponent's double");
        doubled = 2;
      } else {
        int s = std::string("CDHS").find(call[1]);
        // "SA" starts with S and was found as spades, 3, just above; no trump ranks above it as 4.
        if (call.substr(1) == "SA") s = 4;
        // Puts the bids in one rising order: 1C is 0, 1SA is 4, 2C is 5 and 7SA is 34. A bid must
        // exceed the last one.
        int value = (call[0] - '1') * 5 + s;
        if (value <= last_value) fail("insufficient bid " + call);
        last_value = value;
        level = call[0] - '0';
        strain = s;
        // A new bid cancels an earlier double or redouble.
        doubled = 0;
        last_bid_index = static_cast<int>(n);
        // Levels and strains collapse to one word, so last_kind needs to be compared with "bid"
        // alone.
        call = "bid";
      }
      last_kind = call;
      last_actor = seat;
    }
    if (last_bid_index >= 0) {
      // The declarer is whoever of the side that made the last bid first named its strain, not
      // always the last bidder. If N opens 1S and Z ends in 4S, N declares, so the calls are
      // searched again from the start.
      int side = (dealer + last_bid_index) % 2;
      static const char* const strain_text[] = {"C", "D", "H", "S", "SA"};
      for (std::size_t n = 0; n < calls.size(); ++n) {
        int seat = (dealer + static_cast<int>(n)) % 4;
        std::string call = calls[n];
        if (call.back() == '*') call.pop_back();
        // The whole text after the level is compared, so 1SA does not count as naming spades.
        if (seat % 2 == side && call.size() >= 2 && call.substr(1) == strain_text[strain] &&
            call[0] >= '1' && call[0] <= '7') {
          declarer = seat;
          break;
        }
      }
    }
    return (passes == 3 && last_actor >= 0) || passes == 4;
  }

  void check_score_line(const std::string& l, bool played, bool not_played, int ours, int bottom) {
    if (!starts(l, "Score: ")) return fail("score line: " + l);
    std::string s = l.substr(7);
    if (scoring == Scoring::pairs) {
      static const std::regex pct("(100|[1-9]?[0-9]),[0-9][0-9]%");
      // A bare "-" may replace the percentage only on a board that was not played.
      if (!(not_played && s == "-") && !std::regex_match(s, pct)) fail("percentage " + s);
      return;
    }
    // Zero IMPs stand without a sign, other values need one. The second group is the datum, always
    // given from the side of NZ.
    static const std::regex imp("(0|[+-][1-9][0-9]?) IMP \\(datum=NZ (-?[0-9]+)\\)");
    std::smatch m;
    if (!std::regex_match(s, m, imp)) return fail("IMP score " + s);
    if (played) {
      int date = std::stoi(m[2].str());
      // The datum is turned to the owner's side like the score. An owner at W with 620 against a
      // datum of -200 has 200 to compare with: 620 - 200 = 420, which is 9 IMPs.
      int date_ours = bottom % 2 == 0 ? date : -date;
      if (std::stoi(m[1].str()) != genpage::imps(ours - date_ours))
        fail("IMPs do not fit the datum: " + s);
    }
  }

  void check_play(const std::vector<std::vector<int>>& tricks, int declarer, int strain, int made) {
    // Contracts count strains C, D, H, S from 0, cards count suits S, H, D, C, so 3 - strain
    // converts: clubs 0 becomes 3. No trump gets -1, which matches no suit.
    int trump = strain == 4 ? -1 : 3 - strain;
    std::array<bool, 52> gone{};
    // The player to the declarer's left leads first: for W (3) that is (3 + 1) % 4 = 0, N.
    int leader = (declarer + 1) % 4, won = 0;
    if (tricks.empty() || tricks.size() > 13) return fail("number of tricks");
    if (tricks.size() < 13 || tricks.back().size() < 4) ++seen.claims;
    if (tricks.back().size() < 4) ++seen.short_last_trick;
    for (std::size_t t = 0; t < tricks.size(); ++t) {
      const std::vector<int>& trick = tricks[t];
      bool last = t + 1 == tricks.size();
      // Only the last trick may be short, where play stopped in the middle of it.
      if (trick.empty() || trick.size() > 4 || (!last && trick.size() != 4))
        return fail("trick " + std::to_string(t + 1) + " has " + std::to_string(trick.size()) +
                    " cards");
      int led = trick[0] / 13;
      for (std::size_t n = 0; n < trick.size(); ++n) {
        int card = trick[n], seat = (leader + static_cast<int>(n)) % 4;
        // Each card must belong, by the diagram, to the seat whose turn it is; this ties the play
        // to the deal.
        if (holder[static_cast<std::size_t>(card)] != seat)
          return fail("card out of turn in trick " + std::to_string(t + 1));
        if (gone[static_cast<std::size_t>(card)]) return fail("card played twice");
        // Another suit than the one led is allowed only when the seat has no unplayed card of that
        // suit left. Cards are marked gone as they are played, so earlier tricks count.
        if (card / 13 != led)
          for (int x = led * 13; x < led * 13 + 13; ++x)
            if (holder[static_cast<std::size_t>(x)] == seat && !gone[static_cast<std::size_t>(x)])
              return fail("revoke in trick " + std::to_string(t + 1));
        gone[static_cast<std::size_t>(card)] = true;
      }
      // An unfinished trick has no winner and counts for neither side.
      if (trick.size() < 4) break;
      int best = 0;
      for (int n = 1; n < 4; ++n) {
        int a = trick[static_cast<std::size_t>(n)], b = trick[static_cast<std::size_t>(best)];
        // In the same suit the smaller rank index is the higher card. In different suits the new
        // card wins only if it is a trump; a trump already winning is beaten only by a higher
        // trump.
        if (a / 13 == b / 13 ? a % 13 < b % 13 : a / 13 == trump) best = n;
      }
      leader = (leader + best) % 4;
      if (leader % 2 == declarer % 2) ++won;
    }
    // With all 52 cards shown the trick count must be exactly the result; after a claim only the
    // limits below can be tested.
    if (tricks.size() == 13 && tricks.back().size() == 4 && won != made)
      fail("the play does not give the result");
    int lost = 0;
    for (const std::vector<int>& trick : tricks) lost += trick.size() == 4 ? 1 : 0;
    lost -= won;
    // The rest of the tricks may go either way, but neither side can already have more than its
    // final share: with 9 made, the declarer's side has at most 9 and the defenders at most 4.
    if (won > made || lost > 13 - made) fail("the tricks played out do not fit the result");
  }

  void page(const std::string& text, PageKind kind, const std::string& owner) {
    // The split below takes only text that ends in a line end, so an unfinished last line would
    // otherwise vanish unnoticed. Passing this test also means that lines[0] exists.
    if (text.empty() || text.back() != '\n') return fail("page does not end in a line end");
    std::size_t start = 0;
    for (std::size_t e; (e = text.find('\n', start)) != std::string::npos; start = e + 1)
      lines.push_back(text.substr(start, e - start));
    std::string first =
        kind == PageKind::tournament ? "Toernooiresultaat " : "Evaluatie Competitieresultaten ";
    if (lines[0] != first + owner) fail("first line " + lines[0]);
    // The header lines must come in this order, with furniture allowed between them. Tournament
    // pages have two more than competition pages.
    std::vector<std::string> expect = {"Datum"};
    if (kind == PageKind::tournament) expect.insert(expect.end(), {"Toernooi", "Scorevorm"});
    expect.push_back("Resultaat");
    std::size_t i = 1;
    for (const std::string& head : expect) {
      while (i < lines.size() && furniture(lines[i])) ++i;
      if (i >= lines.size() || lines[i].find(head) == std::string::npos)
        return fail("header line " + head);
      static const std::regex date("Datum : [0-3][0-9]-[01][0-9]-[0-9]{4}");
      if (head == "Datum" && !std::regex_match(lines[i], date)) fail("date line " + lines[i]);
      // A tournament page names its scoring here; a competition page has no such line, so there
      // the '%' in its result line decides. Either must happen before the first board, as
      // check_score_line() depends on it.
      if (head == "Scorevorm")
        scoring = lines[i].substr(11, 8).find("Butler") != std::string::npos ? Scoring::butler
                                                                             : Scoring::pairs;
      if (head == "Resultaat" && kind == PageKind::competition)
        scoring = lines[i].find('%') != std::string::npos ? Scoring::pairs : Scoring::butler;
      ++i;
    }
    for (; i < lines.size();) {
      // board() returns a line beyond the marker it was given, so the loop moves on even after a
      // faulty board.
      if (marker(lines[i]))
        i = board(i, owner);
      else
        ++i;
    }
  }
};

Reader read_page(const PageOptions& o) {
  Reader r;
  r.page(genpage::generate_page(o), o.kind, o.owner);
  return r;
}

std::string joined(const std::vector<std::string>& errors) {
  std::string s;
  // Ten faults are enough for a message, as one slip in a page can cause many more.
  for (std::size_t i = 0; i < errors.size() && i < 10; ++i) s += errors[i] + "\n";
  return s;
}

// ---------------------------------------------------------------------------------------

TEST(PageGenerator, EveryGeneratedPageReadsBackAsARealSession) {
  Features total;
  for (std::uint64_t seed = 1; seed <= 48; ++seed) {
    PageOptions o;
    o.seed = seed;
    // The two remainders combine so that four seeds cover both kinds with both scorings: 1
    // tournament pairs, 2 competition butler, 3 tournament butler, 4 competition pairs.
    o.kind = seed % 2 ? PageKind::tournament : PageKind::competition;
    o.scoring = seed % 4 < 2 ? Scoring::pairs : Scoring::butler;
    // Gives 24 to 32 boards, so the 16-board vulnerability cycle is passed on every page.
    o.boards = 24 + static_cast<int>(seed % 9);
    o.owner = seed % 3 ? "jan.b" : "pdekker";
    o.partner = "mieke";
    Reader r = read_page(o);
    EXPECT_TRUE(r.errors.empty()) << "seed " << seed << "\n" << joined(r.errors);
    EXPECT_EQ(r.seen.boards, o.boards) << "seed " << seed;
    total.boards += r.seen.boards;
    total.alerts += r.seen.alerts;
    total.passed_out += r.seen.passed_out;
    total.not_played += r.seen.not_played;
    total.artificial += r.seen.artificial;
    total.claims += r.seen.claims;
    total.short_last_trick += r.seen.short_last_trick;
    total.doubled += r.seen.doubled;
  }
  // The pages show every kind of board the program must handle.
  EXPECT_GT(total.alerts, 0);
  EXPECT_GT(total.passed_out, 0);
  EXPECT_GT(total.not_played, 0);
  EXPECT_GT(total.artificial, 0);
  EXPECT_GT(total.claims, 0);
  EXPECT_GT(total.short_last_trick, 0);
  EXPECT_GT(total.doubled, 0);
}

TEST(PageGenerator, ReaderCatchesBrokenPages) {
  // Guards the check above: each fault, put into a good page, must be reported.
  PageOptions o;
  o.seed = 11;
  o.boards = 6;
  // With claims and boards without play switched off, the text searches below find an auction and
  // a first trick to spoil.
  o.claim_percent = 0;
  o.not_played_percent = 0;
  o.artificial_percent = 0;
  std::string good = genpage::generate_page(o);
  // The unchanged page must give no errors, or a report on a spoiled one would prove nothing.
  ASSERT_TRUE(read_page(o).errors.empty()) << joined(read_page(o).errors);
  struct Fault {
    const char* name;
    std::string (*apply)(std::string);
  } faults[] = {{"trailing blank on an auction line",
                 [](std::string t) {
                   // The first line end after the heading row closes the first row of calls, where
                   // the blank goes in.
                   std::size_t heading_end = t.find('\n', t.find("West   Noord"));
                   return t.replace(t.find('\n', heading_end + 1), 1, " \n");
                 }},
                {"trailing blank on a trick line",
                 [](std::string t) { return t.replace(t.find("\n", t.find(" 1. ")), 1, " \n"); }},
                {"a card moved in the diagram",
                 [](std::string t) {
                   // Twenty blanks, the suit letter and a blank make 22 characters, so p is the
                   // first rank of the top hand's spades. The next line copies the first rank of
                   // its hearts over it.
                   std::size_t p = t.find("                    S ", t.find("Spel 1 (")) + 22;
                   t[p] = t[t.find("                    H ", p) + 22];
                   return t;
                 }},
                {"two cards of a trick swapped",
                 [](std::string t) {
                   // The cards stand three characters apart behind the four of " 1. ". After the
                   // swap the leader seems to play the next player's card, which the holder check
                   // reports.
                   std::size_t a = t.find(" 1. ") + 4;
                   std::string first = t.substr(a, 2);
                   t.replace(a, 2, t.substr(a + 3, 2));
                   return t.replace(a + 3, 2, first);
                 }},
                {"wrong score", [](std::string t) {
                   // Changes the last digit of the score at the end of the result line.
                   std::size_t p = t.find('\n', t.find("  door ")) - 1;
                   t[p] = t[p] == '0' ? '5' : '0';
                   return t;
                 }}};
  for (const Fault& f : faults) {
    Reader r;
    r.page(f.apply(good), o.kind, o.owner);
    EXPECT_FALSE(r.errors.empty()) << f.name;
  }
}

TEST(PageGenerator, BoardLayoutPositionByPosition) {
  // A deal of four solid suits shows the widest holdings and the voids.
  genpage::BoardData b;
  for (int c = 0; c < 52; ++c)
    b.deal.holder[static_cast<std::size_t>(c)] = c / 13;  // N S, E H, S D, W C
  b.names = {"noord", "oost", "zuid1234", "west"};
  b.owner_seat = 2;
  using genpage::Call;
  // An empty Call is a pass. The bids give level and strain, counted C, D, H, S from 0, and the
  // first one is alerted, so it prints as "1S*".
  b.auction.calls = {{Call::bid, 1, 3, true}, {}, {}, {Call::bid, 2, 0}, {Call::dbl}, {}, {}, {}};
  // Dealer 0 is N, so the fourth call, 2C, comes from W, who becomes declarer in 2C doubled.
  genpage::settle_contract(b.auction, 0);
  b.tricks_made = 13;
  // 2C doubled with five overtricks, not vulnerable: 80 for the contract, 50 for the part score,
  // 50 for making it doubled and 5 * 100 make 680.
  b.score = 680;
  b.shown_play = {{0, 13, 26, 39}, {40, 14}};
  b.owner_score = "56,25%";
  b.round = 2;
  b.table = 5;
  // The whole text is compared, so it also fixes what is easily lost in an edit: the blank that
  // ends the middle hands' lines and its absence after the hands on the right.
  EXPECT_EQ(genpage::board_text(b, Scoring::pairs),
            "Spel 1 (N/Niemand)  Naar het begin: up <#begin>\n"
            "N/Niemand           N - noord\n"
            "                    S AHVBT98765432 \n"
            "                    H - \n"
            "                    D - \n"
            "W - west            C -                 O - oost\n"
            "S -                                     S -\n"
            "H -                                     H AHVBT98765432\n"
            "D -                                     D -\n"
            "C AHVBT98765432     Z - zuid1234        C -\n"
            "                    S - \n"
            "                    H - \n"
            "                    D AHVBT98765432 \n"
            "                    C - \n"
            "\n"
            "Bieding\n"
            "West   Noord  Oost   Zuid\n"
            "-      1S*    pas    pas\n"
            "2C     dbl    pas    pas\n"
            "pas\n"
            "\n"
            "*Resultaat:  2CX  +5  door W  680\n"
            "Score: 56,25%\n"
            "*Slagen\n"
            " 1. SA HA RA KA\n"
            " 2. KH HH\n"
            "\n"
            "Ronde 2, tafel 5: noord - zuid1234 tegen oost - west\n"
            "\n");

  // Passed out at butler, dealer East: two empty cells before the first pass, no play.
  b.number = 2;
  b.outcome = genpage::Outcome::passed_out;
  b.auction.calls.assign(4, Call{});
  genpage::settle_contract(b.auction, 1);
  b.shown_play.clear();
  b.owner_score = "-3 IMP";
  // Printed as the datum behind the IMPs, where the pairs form above shows no datum.
  b.date = "150";
  std::string text = genpage::board_text(b, Scoring::butler);
  EXPECT_EQ(text.substr(text.find("Bieding")),
            "Bieding\n"
            "West   Noord  Oost   Zuid\n"
            "-      -      pas    pas\n"
            "pas    pas\n"
            "\n"
            "*Resultaat:  Rondpas\n"
            "Score: -3 IMP (datum=NZ 150)\n"
            "\n"
            "Ronde 2, tafel 5: noord - zuid1234 tegen oost - west\n"
            "\n");
  // The inner find gives the end of the first line and the outer one the end of the second, so
  // this takes exactly two lines, with their line ends.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "Spel 2 (O/NZ)  Naar het begin: up <#begin>\n"
            "O/NZ                N - noord\n");
}

TEST(PageGenerator, SameSeedSamePage) {
  PageOptions o;
  o.seed = 77;
  std::string a = genpage::generate_page(o);
  // Two calls in one process must agree, so the page may not depend on state left by an earlier
  // call.
  EXPECT_EQ(genpage::generate_page(o), a);
  o.seed = 78;
  EXPECT_NE(genpage::generate_page(o), a);
}

TEST(PageGenerator, DuplicateScores) {
  struct Case {
    // Strain runs from 0 for clubs to 4 for no trump, doubled is 0, 1 or 2, fill means vulnerable
    // and tricks is the declarer's total. For 4H with 10 tricks, not vulnerable: 4 * 30 + 300 =
    // 420. Failing contracts give negative scores.
    int level, strain, doubled;
    bool fill;
    int tricks, score;
  } cases[] = {
      {1, 4, 0, false, 7, 90},   {3, 4, 0, true, 9, 600},   {4, 2, 0, false, 10, 420},
      {4, 3, 0, true, 11, 650},  {2, 1, 0, false, 10, 130}, {5, 0, 0, true, 11, 600},
      {6, 4, 0, true, 12, 1440}, {7, 4, 0, true, 13, 2220}, {6, 3, 0, false, 12, 980},
      {2, 2, 1, false, 8, 470},  {1, 0, 1, false, 7, 140},  {1, 0, 2, false, 7, 230},
      {2, 3, 2, true, 8, 840},   {7, 4, 2, true, 13, 2980}, {1, 4, 1, true, 9, 580},
      {3, 4, 0, true, 8, -100},  {4, 3, 0, false, 7, -150}, {4, 3, 1, false, 7, -500},
      {4, 3, 1, false, 6, -800}, {4, 3, 1, true, 7, -800},  {6, 2, 2, true, 10, -1000},
      {1, 4, 1, true, 0, -2000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(genpage::contract_score(c.level, c.strain, c.doubled, c.fill, c.tricks), c.score)
        << c.level << " " << c.strain << " x" << c.doubled << (c.fill ? " vul " : " ") << c.tricks;
}

TEST(PageGenerator, ImpScale) {
  struct Case {
    // The cases sit at the edges of steps, such as 10 and 20 or 420 and 430, and show that the
    // sign carries over and that the scale stops at 24.
    int diff, imps;
  } cases[] = {{0, 0},    {10, 0},     {20, 1},    {-40, -1},  {50, 2},    {420, 9},
               {430, 10}, {-620, -12}, {1440, 16}, {2990, 21}, {4000, 24}, {7600, 24}};
  for (const Case& c : cases) EXPECT_EQ(genpage::imps(c.diff), c.imps) << c.diff;
}

TEST(PageGenerator, FolderPlanRepeatsPartnerships) {
  std::vector<genpage::PlannedPage> plan = genpage::plan_pages(5, 20, 12);
  // Stops the test on a wrong count, since plan[i] is read by index further down.
  ASSERT_EQ(plan.size(), 20u);
  std::multiset<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> files;
  for (const genpage::PlannedPage& p : plan) {
    pairs.insert({p.options.owner, p.options.partner});
    files.push_back(p.file_name);
    EXPECT_EQ(p.file_name.substr(p.file_name.size() - 4), ".txt");
    EXPECT_EQ(p.options.boards, 12);
    for (const std::string& n : p.options.opponents) {
      EXPECT_NE(n, p.options.owner);
      EXPECT_NE(n, p.options.partner);
    }
  }
  // The pairs are ordered, owner first, so a partnership seen from the partner's side does not
  // count as a repeat.
  for (const auto& pair : pairs)
    EXPECT_GE(pairs.count(pair), 2u) << pair.first << " " << pair.second;
  // Distinct names whose listing order is the page order.
  EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
  // Sorted order still allows equal neighbours; a set as large as the list rules them out.
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
  // The pages themselves read back, in every kind and scoring form the plan chose.
  for (std::size_t i = 0; i < 6; ++i) {
    Reader r = read_page(plan[i].options);
    EXPECT_TRUE(r.errors.empty()) << plan[i].file_name << "\n" << joined(r.errors);
  }
}

}  // namespace
