// The details lines are assembled by appending; printf's conversions of the formats in
// details_log.h are the reference they must match byte for byte, odd fields included.
#include "counting/details_log.h"

#include <gtest/gtest.h>

#include <string>

#include "base/strings.h"
#include "page/board.h"
#include "page/session.h"
#include "support/details_regels.h"

namespace {

// One line's worth of fields, kept as plain values so that the printf reference and the code under
// test start from the same input. naam only labels a failing case and takes no part in either
// line.
struct Velden {
  const char* naam;
  std::string dag, maand, jaar, event, naam_1, naam_2;
  int board;
  int index;
  Scoring scoring;
};

// The widths in %2s and %4s are minimums: an empty dag becomes two blanks, while "123" is kept
// whole and pushes the rest to the right. A board of -7 gives "spel=  -7". Since c_str() is read
// up to the first NUL, "Drive\0rest" counts as "Drive" here.
std::string printf_txt(const Velden& v, const std::string& omschrijving) {
  std::string regel =
      strprintf("%2s-%2s-%4s spel=%4d  i=%4d =%s - %s - %s & %s", v.dag.c_str(), v.maand.c_str(),
                v.jaar.c_str(), v.board, v.index, omschrijving.c_str(), v.event.c_str(),
                v.naam_1.c_str(), v.naam_2.c_str());
  regel += v.scoring == Scoring::paren ? " - paren" : " - butler";
  return regel + "\n";
}

// Index and board are unpadded in this form, but the date keeps its minimum widths, so empty date
// fields still leave blanks between the dashes. The scoring word also ends in a semicolon.
std::string printf_csv(const Velden& v, const std::string& omschrijving) {
  std::string regel = strprintf("%d;%s;%2s-%2s-%4s;%s;%d;%s;%s;", v.index, omschrijving.c_str(),
                                v.dag.c_str(), v.maand.c_str(), v.jaar.c_str(), v.event.c_str(),
                                v.board, v.naam_1.c_str(), v.naam_2.c_str());
  regel += v.scoring == Scoring::paren ? "paren;" : "butler;";
  return regel + "\n";
}

TEST(DetailsLog, LinesMatchThePrintfConversionsForOddFields) {
  const std::string omschrijving = "Wij openen 1SA                           ";
  const Velden cases[] = {
      {"ordinary pairs line", "07", "02", "2021", "Zondag middag", "jan.b", "mieke", 12, 6,
       Scoring::paren},
      {"fields wider than their columns", "123", "4567", "202122", "E", "a", "b", 123456, 1234,
       Scoring::butler},
      {"empty fields", "", "", "", "", "", "", 0, 1, Scoring::butler},
      {"negative board number", "1", "2", "3", "x", "y", "z", -7, 5, Scoring::paren},
      {"text ends at a NUL byte",
       std::string("0\0"
                   "9",
                   3),
       "1", "2021", std::string("Drive\0rest", 10), std::string("an\0na", 5), "kees", 3, 99,
       Scoring::paren},
  };
  // The names and the scoring travel in the session, the board number, date and event in the
  // board. Both lines are compared with their line end included.
  for (const Velden& v : cases) {
    Session sessie;
    sessie.naam_1 = v.naam_1;
    sessie.naam_2 = v.naam_2;
    sessie.scoring = v.scoring;
    Board spel;
    spel.number = v.board;
    spel.record.dag = v.dag;
    spel.record.maand = v.maand;
    spel.record.jaar = v.jaar;
    spel.record.event = v.event;
    EXPECT_EQ(details_regel_txt(sessie, spel, omschrijving, v.index), printf_txt(v, omschrijving))
        << v.naam;
    EXPECT_EQ(details_regel_csv(sessie, spel, omschrijving, v.index), printf_csv(v, omschrijving))
        << v.naam;
  }
}

}  // namespace
