// A small PBN reader for tests: reads PBN text back and checks that every game is one a
// bridge program can load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The problems found in `pbn`, one text each, "Board B: ..." with the value of the game's
// Board tag; empty when the text is well-formed. Checked per game:
// - the Deal tag ("F:" and four hands clockwise from seat F, suits joined by ".") holds
//   13 cards per hand and 52 distinct cards;
// - the Play tag names the seat after the Declarer;
// - every line of the Play section holds four entries, each "-" or a card that the seat of
//   its column (the leader's first, then clockwise) held in the deal, no card twice.
std::vector<std::string> pbn_problems(std::string_view pbn);
