// Synthetic session pages: the text of one saved personal-results page, with real deals,
// legal auctions, results that fit the contract, duplicate scores and legal play.
// Seeded: the same options always give the same text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/page_generator/bidding.h"
#include "tools/page_generator/deal.h"
#include "tools/page_generator/play.h"

namespace genpage {

enum class PageKind { tournament, competition };
enum class Scoring { pairs, butler };

struct PageOptions {
  std::uint64_t seed = 1;
  PageKind kind = PageKind::tournament;
  Scoring scoring = Scoring::pairs;
  int boards = 24;
  int first_board = 1;
  // Names are written as given; the pages use one word of at most 8 characters.
  std::string owner = "jan.b";
  std::string partner = "mieke";
  int owner_seat = -1;                 // 0-3 for the whole page; -1 chooses from the seed
  std::vector<std::string> opponents;  // two per round, in turn; empty: built-in names
  int boards_per_round = 3;
  std::string event = "Zondag middag toernooi A";  // tournament pages only
  std::string club = "BC De Troefkaart";
  int club_number = 4711;  // only in the links of the page
  int day = 7, month = 2, year = 2021;
  int tables = 7;  // size of the field, for the match points of a pairs page
  int not_played_percent = 3;
  int artificial_percent = 2;
  int claim_percent = 30;  // played boards whose play stops before trick 13
};

enum class Outcome { played, passed_out, not_played, artificial };

// Everything one board of a page shows.
struct BoardData {
  int number = 1;
  Deal deal;
  std::vector<std::string> names;  // by seat N, E, S, W
  int owner_seat = 2;
  Outcome outcome = Outcome::played;
  Auction auction;
  int tricks_made = 0;                       // by the declarer, played boards
  int score = 0;                             // declarer's score, played boards
  std::vector<std::vector<int>> shown_play;  // tricks as the page lists them (last may be short)
  std::string owner_score;                   // "56,25%" or "+3 IMP"
  std::string date;                          // butler pages: the date score, North-South view
  int round = 1, table = 1;
};

// The lines of one board, from its marker line to the empty line and the table line that
// close it; each line ends in "\n".
std::string board_text(const BoardData& board, Scoring scoring);

// A whole page.
std::string generate_page(const PageOptions& options);

// The page's texts of calls, contracts and cards: "pas", "1SA", "3H*"; "4HX"; "RB".
std::string call_text(const Call& call);
std::string contract_text(int level, int strain, int doubled);
std::string card_text(int card);

}  // namespace genpage
