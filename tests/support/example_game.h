// The example game of a session PBN file: 4H by South made exactly on a pairs page, the owner
// Zuid at South, a play record of two tricks. kHeader is what only the first game of a page has.
#pragma once

#include <string>

#include "text.h"

inline const std::string kHeader = "[Event \"Zomerdrive\"]\n[Date \"2020.11.05\"]\n";

inline const std::string kExampleRest =
    "[Board \"1\"]\n"
    "[North \"Noord\"]\n"
    "[East \"Oost\"]\n"
    "[South \"Zuid\"]\n"
    "[West \"West\"]\n"
    "[Dealer \"N\"]\n"
    "[Vulnerable \"-\"]\n"
    "[Deal \"N:AKQ2.J94.T87.654 T98.KQ2.AKQ.T987 J76.A8765.432.AK 543.T3.J965.QJ32\"]\n"
    "[Scoring \"MP\"]\n"
    "[Declarer \"S\"]\n"
    "[Contract \"4H\"]\n"
    "[Result \"10\"]\n"
    "{Score NZ = 56.25%}\n"
    "[Score \"420\"]\n"
    "[Auction \"N\"]\n"
    "1S pass 2H\n"
    "pass 3H pass 4H\n"
    "pass pass pass \n"
    "[Play \"W\"]\n"
    "CQ C4 C7 CA  \n"
    "H3 H4 H2 HA  \n"
    "\n"
    "\n";

// The same game on a butler page whose owner sits East-West: IMP scoring and the score
// comment with the date line.
inline std::string example_rest_butler() {
  return replace(replace(kExampleRest, "[Scoring \"MP\"]", "[Scoring \"IMP\"]"),
                 "{Score NZ = 56.25%}\n[Score", "{Score OW = -3 IMP}{ (datumscore 1.50)\n}[Score");
}
