#include "reports/html_dd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "counting/dd_board.h"
#include "page/board.h"
#include "support/board_builder.h"

namespace {

// North holds the spades, East the hearts, South the diamonds, West the clubs: no seat can
// follow another's suit, so every play of it is legal.
const std::array<std::string, 4> kFourSuits = {"AKQJT98765432...", ".AKQJT98765432..",
                                               "..AKQJT98765432.", "...AKQJT98765432"};

// 3NT by North, the owner (South) its partner; East leads.
Board three_notrump(const std::vector<std::string>& play, const std::string& result = "=") {
  Board b = test_board::board(Seat::S, kFourSuits);
  test_board::contract(b, "3NT", Seat::N, result);
  test_board::cards(b, play);
  return b;
}

// Declarer's tricks after every heart East can lead: 10 after the ace, 9 after the others.
std::vector<DdLead> heart_leads() {
  std::vector<DdLead> leads;
  for (int rank = 14; rank >= 2; --rank)
    leads.push_back({{1, static_cast<std::uint8_t>(rank)}, rank == 14 ? 10 : 9});
  return leads;
}

// The field's text without its comma and quotes, split at its blanks.
std::vector<std::string> parts_of(const Board& board, const DdBoard& dd) {
  std::string field;
  append_dd_field(field, board, dd);
  EXPECT_EQ(field.substr(0, 2), ",\"");
  EXPECT_EQ(field.back(), '"');
  std::vector<std::string> parts(1);
  for (char c : field.substr(2, field.size() - 3)) {
    if (c == ' ')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

TEST(HtmlDdField, TheCostsGoToTheirCardsWhateverTheOrderOfTheTrickLine) {
  // The page lists the first trick from North, but East led: in playing order HA (a lead that
  // gives a trick away: 9 -> 10), DA, CA, then dummy's S2, which gives two back (10 -> 8).
  const Board b = three_notrump({"S2", "HA", "DA", "CA"}, "-1");
  DdResult r;
  r.tricks[4][0] = 9;   // North in notrump
  r.tricks[0][3] = 12;  // West in spades
  r.par_score_ns = 400;
  r.par_contracts = {"3NN", "3NS"};
  r.leads = heart_leads();
  r.play_tricks = {9, 10, 10, 10, 8};
  const DdBoard dd = dd_board(b, *dd_query(b), r);
  ASSERT_EQ(dd.card_costs, (std::vector<int>{1, 0, 0, 2}));

  std::string field;
  append_dd_field(field, b, dd);
  // The table by strain (S H D C N), each by seat (N E S W), in hexadecimal; the par from
  // North-South's side with both declarers in one entry; East's hearts; HA (card 13, "N")
  // cost one trick and S2 (card 12, "M") two; the claim after the trick took the 8 tricks
  // double dummy gives, so it gave nothing.
  EXPECT_EQ(field, ",\"000c0000000000009000400 3NNS a999999999999 NM2 0\"");
}

TEST(HtmlDdField, TheLeadValuesFollowTheLeadersHandAsThePageListsIt) {
  Board b = three_notrump({});
  b.hand[Seat::E][1] = "2AKQJT9876543";  // a hand written in another order
  DdResult r;
  r.leads = heart_leads();
  const DdBoard dd = dd_board(b, *dd_query(b), r);
  EXPECT_EQ(parts_of(b, dd).at(2), "9a99999999999");

  for (DdLead& lead : r.leads) lead.declarer_tricks = 11;  // every lead the same: one digit
  EXPECT_EQ(parts_of(b, dd_board(b, *dd_query(b), r)).at(2), "b");
  r.leads.pop_back();  // no value for the two of hearts: none at all
  EXPECT_EQ(parts_of(b, dd_board(b, *dd_query(b), r)).at(2), "");
}

TEST(HtmlDdField, ThePartsThatDoNotApplyAreLeftOut) {
  DdResult r;
  r.leads = heart_leads();
  Board passed_out = test_board::board(Seat::S, kFourSuits);
  passed_out.outcome = Outcome::passed_out;
  const Board no_play = three_notrump({});
  const Board claimed = three_notrump({"HA", "DA", "CA", "S2"}, "+2");
  // East runs the hearts, the others discard: all 52 cards, no claim; declarer takes none.
  std::vector<std::string> all_cards;
  for (const char rank : std::string("AKQJT98765432"))
    for (const char suit : std::string("SHDC")) all_cards.push_back(std::string{suit, rank});
  const Board played = three_notrump(all_cards, "-9");
  const struct {
    const char* what;
    Board board;
    std::vector<int> play_tricks;
    std::size_t parts;
    std::string last;
  } cases[] = {
      {"passed out: the table and the par", passed_out, {}, 2, ""},
      {"no play record: the leads as well", no_play, {}, 3, "a999999999999"},
      {"a whole play in which no card cost a trick", played, std::vector<int>(53, 0), 4, ""},
      {"a play the solver has no answer for", played, {}, 3, "a999999999999"},
      {"a claim after a trick: 11 tricks taken, 10 double dummy",
       claimed,
       {10, 10, 10, 10, 10},
       5,
       "1"},
  };
  for (const auto& c : cases) {
    DdResult with_play = r;
    with_play.play_tricks = c.play_tricks;
    const std::vector<std::string> parts =
        parts_of(c.board, dd_board(c.board, *dd_query(c.board), with_play));
    ASSERT_EQ(parts.size(), c.parts) << c.what;
    EXPECT_EQ(parts.back(), c.last) << c.what;
  }
}

TEST(HtmlDdField, BothDeclarersOfASideShareAParEntry) {
  const struct {
    std::vector<std::string> contracts;
    std::string written;
  } cases[] = {
      {{}, ""},
      {{"3NE+1", "3NW+1"}, "3NEW+1"},
      {{"4SN", "4SS", "5DN", "5DS"}, "4SNS,5DNS"},
      {{"5HXE-2", "5HXW-2"}, "5HXEW-2"},
      {{"2SE", "2HE", "2HW"}, "2SE,2HEW"},
      {{"4SN", "4SS-1"}, "4SN,4SS-1"},  // not the same result
      {{"5CXN-1", "5CS-1"}, "5CXN-1,5CS-1"},
  };
  const Board b = test_board::board(Seat::S, kFourSuits);
  for (const auto& c : cases) {
    DdResult r;
    r.par_contracts = c.contracts;
    EXPECT_EQ(parts_of(b, dd_board(b, *dd_query(b), r)).at(1), c.written) << c.written;
  }
}

namespace {

// A board of the owner (South) with a contract declared by `declarer`, `taken` tricks made
// against `possible` double-dummy, and the lead's cost when the play was analysed.
struct Played {
  Seat declarer;
  int taken, possible;
  std::optional<int> lead_cost;
  int score, par;
  bool in_par;
};

void add(DdPartnershipFigures& figures, const Played& p, const CountedList& counted) {
  Board b = test_board::board(Seat::S, kFourSuits);
  test_board::contract(b, "3NT", p.declarer, "=");
  DdBoard dd;
  dd.contract_tricks = p.possible;
  dd.tricks_taken = p.taken;
  dd.lead_cost = p.lead_cost;
  dd.score_owner = p.score;
  dd.par_score_owner = p.par;
  dd.in_par_contract = p.in_par;
  figures.add(b, dd, counted);
}

}  // namespace

TEST(HtmlDdFigures, EachBoardCountsForThePairAndForItsDeclarerOrItsLeader) {
  // South is the owner, North the partner; East (rho) declares and South leads, West (lho)
  // declares and North leads.
  DdPartnershipFigures f;
  add(f, {Seat::S, 10, 9, std::nullopt, 430, 400, false}, {{0, 0}, {1, 1}});
  add(f, {Seat::S, 9, 9, std::nullopt, 400, 400, true}, {{0, 0}, {1, 1}});
  add(f, {Seat::N, 7, 9, std::nullopt, -100, 400, false}, {{0, 0}, {1, 2}});
  add(f, {Seat::E, 8, 9, 1, 50, -400, false}, {{0, 0}, {2, 1}});
  add(f, {Seat::W, 10, 9, 0, -430, -400, false}, {{0, 0}, {2, 2}});
  add(f, {Seat::W, 9, 9, std::nullopt, -400, -400, true}, {{0, 0}, {2, 2}});

  const DdColumn& pair = f.column(0);
  const DdColumn& owner = f.column(1);
  const DdColumn& partner = f.column(2);
  // As declarer: +1, 0 (South), -2 (North).
  EXPECT_EQ((std::array{pair.declaring.boards, pair.declaring.more, pair.declaring.same,
                        pair.declaring.fewer, pair.declaring.difference}),
            (std::array{3, 1, 1, 1, -1}));
  EXPECT_EQ((std::array{owner.declaring.boards, owner.declaring.difference}), (std::array{2, 1}));
  EXPECT_EQ((std::array{partner.declaring.boards, partner.declaring.difference}),
            (std::array{1, -2}));
  // In defence the defence's tricks: +1 when East went down, -1 and 0 against West.
  EXPECT_EQ((std::array{pair.defending.boards, pair.defending.more, pair.defending.same,
                        pair.defending.fewer, pair.defending.difference}),
            (std::array{3, 1, 1, 1, 0}));
  EXPECT_EQ((std::array{owner.defending.boards, owner.defending.difference}), (std::array{1, 1}));
  EXPECT_EQ((std::array{partner.defending.boards, partner.defending.difference}),
            (std::array{2, -1}));
  // The leads whose cost is known: South's cost a trick, North's did not.
  EXPECT_EQ((std::array{pair.leads, pair.costly_leads, owner.leads, owner.costly_leads,
                        partner.leads, partner.costly_leads}),
            (std::array{2, 1, 1, 1, 1, 0}));
  // Score against par: +30, 0, -500 (ours); +450, -30, 0 (theirs).
  EXPECT_EQ((std::array<long, 3>{pair.par_boards, pair.in_par, pair.against_par}),
            (std::array<long, 3>{6, 2, -50}));
  EXPECT_EQ((std::array<long, 3>{owner.par_boards, owner.in_par, owner.against_par}),
            (std::array<long, 3>{3, 1, 480}));
  EXPECT_EQ((std::array<long, 3>{partner.par_boards, partner.in_par, partner.against_par}),
            (std::array<long, 3>{3, 1, -530}));

  // Each situation's cell: declarer's tricks against double-dummy on its boards.
  EXPECT_EQ(f.situation_cell(0), "<td class=\"dd\" data-boards=\"6\" data-value=\"-1\">-0.17</td>");
  EXPECT_EQ(f.situation_cell(1), "<td class=\"dd\" data-boards=\"3\" data-value=\"-1\">-0.33</td>");
  EXPECT_EQ(f.situation_cell(2), "<td class=\"dd\" data-boards=\"3\" data-value=\"0\">0.00</td>");
  EXPECT_EQ(f.situation_cell(3), "<td class=\"dd\"></td>");

  const std::string table = f.table("jan", "piet");
  EXPECT_NE(table.find("<tr data-figure=\"declaring-more\"><td class=\"label\">meer slagen dan "
                       "dubbeldummy</td><td data-boards=\"3\" data-value=\"1\">33%</td><td "
                       "data-boards=\"2\" data-value=\"1\">50%</td><td data-boards=\"1\" "
                       "data-value=\"0\">0%</td></tr>"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("<tr data-figure=\"par-against-par\"><td class=\"label\">gemiddelde score "
                       "tegen par (punten)</td><td data-boards=\"6\" data-value=\"-50\">-8</td><td "
                       "data-boards=\"3\" data-value=\"480\">+160</td><td data-boards=\"3\" "
                       "data-value=\"-530\">-177</td></tr>"),
            std::string::npos)
      << table;
}

TEST(HtmlDdFigures, ABoardWithoutAContractOrFiguresCountsNowhere) {
  DdPartnershipFigures f;
  Board passed_out = test_board::board(Seat::S, kFourSuits);
  passed_out.outcome = Outcome::passed_out;
  DdBoard dd;
  dd.par_score_owner = 90;
  f.add(passed_out, dd, {{0, 0}, {3, 0}});
  EXPECT_EQ(f.situation_cell(0), "<td class=\"dd\"></td>");
  EXPECT_EQ(f.column(0).par_boards, 0);
  // An empty column shows "-" for every share and average.
  const std::string table = f.table("jan", "piet");
  EXPECT_NE(table.find("<td data-boards=\"0\" data-value=\"0\">-</td>"), std::string::npos);
  EXPECT_EQ(table.find("%"), std::string::npos);
}
