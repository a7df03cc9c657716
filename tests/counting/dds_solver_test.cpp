// The real double-dummy solver (DDS behind counting/double_dummy.h) on a few deals whose
// answers follow from their construction. Every solve costs DDS time, so the deals are few and
// built so that DDS is quick on them.
#include "counting/double_dummy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "counting/dd_board.h"
#include "page/board.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "page/session.h"
#include "tools/page_generator/page_generator.h"
#include "tools/page_generator/page_plan.h"

namespace {

// The seats and the notrump strain as the solver's tables index them.
constexpr int N = 0, E = 1;
constexpr int kNotrump = 4;

int rank_of(char c) {
  const std::string ranks = "23456789TJQKA";
  return static_cast<int>(ranks.find(c)) + 2;
}

int suit_of(char c) {
  return static_cast<int>(std::string("SHDC").find(c));
}

// Four hands from North, clockwise, each as spades.hearts.diamonds.clubs:
// "AKQ.J2.. ..." (PBN without the leading seat).
DdDeal deal_of(const std::string& hands, int dealer = N, int vulnerable = 0) {
  DdDeal deal;
  deal.dealer = dealer;
  deal.vulnerable = vulnerable;
  std::istringstream in(hands);
  for (int seat = 0; seat < 4; ++seat) {
    std::string hand;
    in >> hand;
    int suit = 0;
    for (char c : hand) {
      if (c == '.') {
        ++suit;
      } else {
        deal.holdings[seat][suit] |= static_cast<std::uint16_t>(1u << rank_of(c));
      }
    }
  }
  return deal;
}

DdCard card(const std::string& text) {
  return {static_cast<std::uint8_t>(suit_of(text[0])), static_cast<std::uint8_t>(rank_of(text[1]))};
}

std::vector<DdCard> cards_of(const std::string& text) {
  std::vector<DdCard> cards;
  std::istringstream in(text);
  for (std::string word; in >> word;) cards.push_back(card(word));
  return cards;
}

using Table = std::array<std::array<int, 4>, 5>;  // [strain][declarer]

Table table_of(const DdResult& result) {
  Table table{};
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat) table[strain][seat] = result.tricks[strain][seat];
  }
  return table;
}

std::string leads_text(const DdResult& result) {
  std::string text;
  for (const DdLead& lead : result.leads) {
    if (!text.empty()) text += ' ';
    text += std::string(1, "SHDC"[lead.card.suit]) + "??23456789TJQKA"[lead.card.rank] + ":" +
            std::to_string(lead.declarer_tricks);
  }
  return text;
}

std::unique_ptr<DoubleDummySolver>& solver() {
  static auto dds = make_dds_solver(0, 400);
  return dds;
}

std::vector<DdResult> solve(const std::vector<DdQuery>& queries) {
  std::vector<DdResult> out(queries.size());
  solver()->solve(queries, out);
  return out;
}

// Each hand holds one whole suit. In a suit contract the side holding the trump suit takes
// every trick (its trumps win whatever is led); at notrump the opening leader runs his suit,
// so declarer takes none.
const std::string kFourSuits =
    "AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

}  // namespace

TEST(DdsSolver, EachHandOneSuitTableParLeadsAndAWholePlay) {
  DdQuery played;
  played.deal = deal_of(kFourSuits, N, 0);
  played.contract = DdContract{7, DdStrain::spades, N};
  // East leads a heart and North ruffs; then North leads his spades and everyone else
  // discards, each trick from its leader (North from trick 2 on).
  std::string play = "HA DA CA S2";
  const std::string rest = "AKQJT98765432";
  const std::string ranks = "23456789TJQKA";
  for (int trick = 1; trick < 13; ++trick) {
    const char spade = rest[static_cast<std::size_t>(trick - 1)];
    const char other = ranks[static_cast<std::size_t>(12 - trick)];  // K, Q, ... 2
    play += std::string(" S") + spade + " H" + other + " D" + other + " C" + other;
  }
  played.play = cards_of(play);
  ASSERT_EQ(played.play.size(), 52u);

  // The same deal passed out, East dealer, both vulnerable: table and par only.
  DdQuery passed;
  passed.deal = deal_of(kFourSuits, E, 1);

  const std::vector<DdResult> out = solve({played, passed});
  const Table expected = {{{13, 0, 13, 0},  // spades: North's
                           {0, 13, 0, 13},  // hearts: East's
                           {13, 0, 13, 0},  // diamonds: South's
                           {0, 13, 0, 13},  // clubs: West's
                           {0, 0, 0, 0}}};  // notrump: the opening leader's
  EXPECT_EQ(table_of(out[0]), expected);
  EXPECT_EQ(table_of(out[1]), expected);

  // Both sides make a grand slam; North-South's spades outrank East-West's hearts, and
  // East-West's only higher contract, 7NT, takes no trick. Not vulnerable: 210 + 300 + 1000.
  EXPECT_EQ(out[0].par_score_ns, 1510);
  EXPECT_EQ(out[0].par_contracts, (std::vector<std::string>{"7SN", "7SS"}));
  // Vulnerable: 210 + 500 + 1500.
  EXPECT_EQ(out[1].par_score_ns, 2210);
  EXPECT_EQ(out[1].par_contracts, (std::vector<std::string>{"7SN", "7SS"}));

  // East holds thirteen equal hearts: each is listed, and after each North takes all 13.
  EXPECT_EQ(leads_text(out[0]),
            "HA:13 HK:13 HQ:13 HJ:13 HT:13 H9:13 H8:13 H7:13 H6:13 H5:13 H4:13 H3:13 H2:13");
  // Before the first card and after each of the 52: 13 (the last trick's values too, which
  // DDS does not analyse).
  EXPECT_EQ(out[0].play_tricks, std::vector<int>(53, 13));

  EXPECT_TRUE(out[1].leads.empty());
  EXPECT_TRUE(out[1].play_tricks.empty());
}

// North:  S AKQJT98765432 minus the 2, H 2        East: S 2, H AKQJT9876543
// South:  D AKQJT98765432                          West: C AKQJT98765432
// North's twelve top spades win every trick they are played to, North's heart 2 loses to
// East's hearts; East's twelve hearts likewise. South's and West's thirteen trumps win every
// trick. So North-South make 7D and East-West 7C; over 7D East-West's cheapest sacrifice is 7H,
// one down (twelve tricks, by East or West), and North-South can outbid it only with 7S or
// 7NT, which go down. Par: 7H doubled by East-West, one down, for North-South. At notrump the
// opening leader's side runs its suit; a lone 2 of North or East makes the one trick of the
// other side when North or West declares.
TEST(DdsSolver, ParIsASacrificeAndFollowsTheVulnerability) {
  const std::string hands = "AKQJT9876543.2.. 2.AKQJT9876543.. ..AKQJT98765432. ...AKQJT98765432";
  DdQuery ns_vulnerable;
  ns_vulnerable.deal = deal_of(hands, N, 2);
  DdQuery ew_vulnerable;
  ew_vulnerable.deal = deal_of(hands, N, 3);

  const std::vector<DdResult> out = solve({ns_vulnerable, ew_vulnerable});
  const Table expected = {{{12, 1, 12, 1},  // spades
                           {1, 12, 1, 12},  // hearts
                           {13, 0, 13, 0},  // diamonds
                           {0, 13, 0, 13},  // clubs
                           {1, 0, 0, 1}}};  // notrump
  EXPECT_EQ(table_of(out[0]), expected);
  // East-West not vulnerable: one down doubled is 100; vulnerable, 200.
  EXPECT_EQ(out[0].par_score_ns, 100);
  EXPECT_EQ(out[0].par_contracts, (std::vector<std::string>{"7HXE-1", "7HXW-1"}));
  EXPECT_EQ(out[1].par_score_ns, 200);
  EXPECT_EQ(out[1].par_contracts, (std::vector<std::string>{"7HXE-1", "7HXW-1"}));
}

// North declares notrump with twelve top tricks (nine spades, the ace and king of hearts, the
// ace of clubs) and the queen of clubs; East holds the king of clubs and leads. South holds
// every diamond and never gets the lead. A club lead runs into North's ace-queen and gives the
// thirteenth trick; any other lead leaves East's king for the last trick.
const std::string kTenace = "AKQJT9876.AK..AQ 5432.QJT9876..K2 ..AKQJT98765432. .5432..JT9876543";

TEST(DdsSolver, ALeadIntoTheTenaceCostsATrickAndAClaimEndsThePlay) {
  DdQuery query;
  query.deal = deal_of(kTenace);
  query.contract = DdContract{3, DdStrain::notrump, N};
  // East leads the club 2 (a present), South discards, West plays low, and North wins with the
  // ace instead of the queen (giving it back); North leads a spade and claims.
  query.play = cards_of("C2 D2 C3 CA SA");

  const std::vector<DdResult> out = solve({query});
  EXPECT_EQ(out[0].tricks[kNotrump][N], 12);
  EXPECT_EQ(leads_text(out[0]),
            "S5:12 S4:12 S3:12 S2:12 HQ:12 HJ:12 HT:12 H9:12 H8:12 H7:12 H6:12 CK:13 C2:13");
  EXPECT_EQ(out[0].play_tricks, (std::vector<int>{12, 13, 13, 13, 12, 12}));
}

TEST(DdsSolver, AnImpossibleDealOrAnIllegalPlayThrowsWithDdsText) {
  // North and East both hold the spade ace, and nobody the club 2; 13 cards each.
  DdQuery twice;
  twice.deal = deal_of("AKQJT98765432... A.AKQJT9876543.. ..AKQJT98765432. .2..AKQJT9876543");
  DdQuery fine;
  fine.deal = deal_of(kFourSuits);
  try {
    solve({fine, twice});
    ADD_FAILURE() << "no error for a card held twice";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Cards duplicated"), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("query 1"), std::string::npos) << error.what();
  }

  // West discards a club while holding hearts: DDS itself lets that pass.
  DdQuery revoke;
  revoke.deal = deal_of(kTenace);
  revoke.contract = DdContract{3, DdStrain::notrump, N};
  revoke.play = cards_of("HQ D2 C3");
  try {
    solve({revoke});
    ADD_FAILURE() << "no error for a card that does not follow suit";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("AnalysePlay input error"), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("does not follow suit"), std::string::npos)
        << error.what();
  }
}

// More deals than DDS takes in one call (MAXNOOFTABLES tables, MAXNOOFBOARDS boards): the
// solver splits them. Each hand holds one whole suit, in each of the 24 ways, over and over.
TEST(DdsSolver, MoreDealsThanOneDdsCallTakes) {
  std::array<int, 4> suit_of_seat = {0, 1, 2, 3};
  std::vector<std::array<int, 4>> ways;
  do {
    ways.push_back(suit_of_seat);
  } while (std::next_permutation(suit_of_seat.begin(), suit_of_seat.end()));
  std::vector<DdQuery> queries;
  for (int i = 0; i < 201; ++i) {
    const std::array<int, 4>& way = ways[static_cast<std::size_t>(i) % ways.size()];
    DdQuery query;
    for (int seat = 0; seat < 4; ++seat) {
      query.deal.holdings[seat][way[static_cast<std::size_t>(seat)]] = 0x7ffc;
    }
    const int declarer = i % 4;
    const int strain = i % 5;
    query.contract = DdContract{1, static_cast<DdStrain>(strain), declarer};
    // The opening leader leads the ace of his suit.
    const int leader = (declarer + 1) % 4;
    query.play = {DdCard{static_cast<std::uint8_t>(way[static_cast<std::size_t>(leader)]), 14}};
    queries.push_back(query);
  }
  const std::vector<DdResult> out = solve(queries);
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const std::array<int, 4>& way = ways[i % ways.size()];
    for (int strain = 0; strain < 5; ++strain) {
      for (int seat = 0; seat < 4; ++seat) {
        const bool ours = strain < 4 && (way[static_cast<std::size_t>(seat)] == strain ||
                                         way[static_cast<std::size_t>((seat + 2) % 4)] == strain);
        ASSERT_EQ(out[i].tricks[strain][seat], ours ? 13 : 0)
            << "deal " << i << " strain " << strain << " seat " << seat;
      }
    }
    const int declarer = static_cast<int>(i % 4);
    const int expected = out[i].tricks[i % 5][static_cast<std::size_t>(declarer)];
    ASSERT_EQ(out[i].leads.size(), 13u) << "deal " << i;
    for (const DdLead& lead : out[i].leads) ASSERT_EQ(lead.declarer_tricks, expected) << i;
    ASSERT_EQ(out[i].play_tricks, (std::vector<int>{expected, expected})) << "deal " << i;
  }
}

namespace {

// Boards as a batch asks for them: the generated pages' deals, contracts and plays.
std::vector<DdQuery> generated_queries(std::size_t wanted) {
  std::vector<DdQuery> queries;
  std::ostringstream quiet;
  for (const genpage::PlannedPage& p :
       genpage::plan_pages(23, static_cast<int>(wanted / 10 + 1), 10)) {
    LineTable lines;
    Session session;
    std::string session_file;
    read_page_from_text(lines, session, genpage::generate_page(p.options));
    parse_header(PageSource{quiet, p.file_name, true}, lines, session, session_file);
    PageBoards page(lines, session, quiet);
    Board board;
    while (page.next(board) && queries.size() < wanted)
      if (auto query = dd_query(board)) queries.push_back(std::move(*query));
  }
  return queries;
}

}  // namespace

// A board on one thread, its leads and play after its table, against DDS's batch calls one
// kind of question at a time, on boards with and without a contract, with whole plays and
// claims: every figure the same, and every board reported done once.
TEST(DdsSolver, BoardByBoardGivesTheFiguresOfTheLibrarysBatchCalls) {
  const std::vector<DdQuery> queries = generated_queries(48);
  ASSERT_EQ(queries.size(), 48u);
  std::vector<DdResult> batch(queries.size()), each(queries.size());
  make_dds_batch_solver(0, 400)->solve(queries, batch);
  std::vector<int> done(queries.size(), 0);
  solver()->solve_each(queries, each, [&](std::size_t i, bool solved) {
    EXPECT_TRUE(solved) << i;
    ++done[i];
  });
  EXPECT_EQ(done, std::vector<int>(queries.size(), 1));
  std::size_t with_play = 0;
  for (std::size_t i = 0; i < queries.size(); ++i) {
    EXPECT_EQ(table_of(each[i]), table_of(batch[i])) << "board " << i;
    EXPECT_EQ(each[i].par_score_ns, batch[i].par_score_ns) << "board " << i;
    EXPECT_EQ(each[i].par_contracts, batch[i].par_contracts) << "board " << i;
    EXPECT_EQ(leads_text(each[i]), leads_text(batch[i])) << "board " << i;
    EXPECT_EQ(each[i].play_tricks, batch[i].play_tricks) << "board " << i;
    with_play += !queries[i].play.empty();
  }
  EXPECT_GT(with_play, 24u);
}

// A board the solver refuses costs the others nothing: it is reported unsolved, the others
// answered.
TEST(DdsSolver, OneRefusedBoardLeavesTheOthersAnswered) {
  std::vector<DdQuery> queries = generated_queries(6);
  ASSERT_EQ(queries.size(), 6u);
  queries[2].deal.holdings[0][0] |= queries[2].deal.holdings[1][0];  // cards held twice
  std::vector<DdResult> out(queries.size());
  std::vector<int> solved(queries.size(), -1);
  solver()->solve_each(queries, out, [&](std::size_t i, bool ok) { solved[i] = ok; });
  EXPECT_EQ(solved, (std::vector<int>{1, 1, 0, 1, 1, 1}));
  EXPECT_TRUE(out[2].leads.empty());
  EXPECT_FALSE(out[3].leads.empty() && queries[3].contract);
}
