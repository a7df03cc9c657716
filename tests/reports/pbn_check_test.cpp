/*
 * Feeds the PBN checker one sound game and a set of damaged copies, and compares the complete list
 * of problems that comes back. Each damaged copy differs from kGame by a single text replacement,
 * so an expected message can be traced to one change. The comparison covers number, wording and
 * order of the messages, so an extra problem fails a case too.
 */
#include "support/pbn_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text.h"

namespace {

const std::string kGame =
    "[Event \"Zomerdrive\"]\n"
    "[Board \"7\"]\n"
    "[Dealer \"N\"]\n"
    "[Deal \"N:AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32\"]\n"
    "[Declarer \"S\"]\n"
    "[Contract \"4H\"]\n"
    "{Score NZ = 56.25%}\n"
    "[Auction \"N\"]\n"
    "1S pass 2H\n"
    "pass 3H pass 4H\n"
    "pass pass pass \n"
    "[Play \"W\"]\n"
    "CQ C4 C7 CA  \n"
    "H3 H4 H2 HA  \n"
    "S3 SK  -  -  \n"
    "\n"
    "\n";

}  // namespace

TEST(PbnCheck, AcceptsWellFormedGames) {
  EXPECT_EQ(pbn_problems(kGame), std::vector<std::string>{});
  // Several games, a deal given from another seat, and line ends of a text-mode file.
  const std::string from_east = replace(
      replace(kGame, "N:AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32",
              "E:T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32 AKQ2.J94.T87.654"),
      "[Board \"7\"]", "[Board \"8\"]");
  std::string crlf;
  // Turns each line feed into carriage return plus line feed, over both games in one text.
  for (char c : kGame + from_east) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(pbn_problems(crlf), std::vector<std::string>{});
}

TEST(PbnCheck, FindsBadDealsAndPlay) {
  struct Case {
    const char* error;
    // `old` has to be text that occurs in kGame. With A98 for T98 East also gets the spade ace
    // that North holds and the spade ten is gone: 52 cards, 51 distinct. A hand without four suits
    // is not counted at all, which leaves 3 x 13 = 39.
    std::string old, fresh;
    std::vector<std::string> problems;
  } cases[] = {
      {"card dealt twice",
       "T98.KQ2",
       "A98.KQ2",
       {"Board 7: Deal: card SA is dealt twice", "Board 7: Deal holds 51 distinct cards"}},
      {"short hand",
       "543.T3",
       "54.T3",
       {"Board 7: Deal: hand W holds 12 cards", "Board 7: Deal holds 51 distinct cards"}},
      {"hand of three suits",
       "J76.A8765.432.AK",
       "J76.A8765432.AK",
       {"Board 7: Deal: hand S is no hand of four suits", "Board 7: Deal holds 39 distinct cards"}},
      {"three hands", " 543.T3.J965.QJ32\"", "\"", {"Board 7: Deal holds 3 hands"}},
      {"column of another seat",
       "CQ C4 C7 CA",
       "C4 CQ C7 CA",
       {"Board 7: Play: C4 in the column of W was not dealt to W",
        "Board 7: Play: CQ in the column of N was not dealt to N"}},
      {"card played twice", "H3 H4 H2 HA", "H3 C4 H2 HA", {"Board 7: Play: C4 is played twice"}},
      {"line of three entries",
       "S3 SK  -  -",
       "S3 SK  -",
       {"Board 7: Play line \"S3 SK  -  \" holds 3 entries"}},
      {"leader not after declarer",
       "[Declarer \"S\"]",
       "[Declarer \"E\"]",
       {"Board 7: Play starts with W, not with the seat after declarer E"}},
      {"no card", "S3 SK", "S3 S1", {"Board 7: Play: S1 is no card"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pbn_problems(replace(kGame, c.old, c.fresh)), c.problems) << c.error;
}
