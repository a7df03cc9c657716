// The details lines are assembled by appending; printf's conversions of the formats in
// details_lines.h are the reference they must match byte for byte, odd fields included.
#include "reports/details_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "base/strings.h"
#include "page/board.h"
#include "page/session.h"
#include "support/details_lines.h"

namespace {

// The texts are std::string rather than char pointers, so that a case can hold bytes beyond a NUL.
struct DetailsFields {
  const char* name;
  std::string day, month, year, event, owner_name, partner_name;
  int board;
  int index;
  Scoring scoring;
};

// The c_str() calls make the reference stop at the first NUL: a day of '0', NUL, '9' prints as "
// 0". The widths are minimums, so day "123" is printed whole and board -7 becomes "  -7".
std::string printf_txt(const DetailsFields& v, const std::string& description) {
  std::string line =
      strprintf("%2s-%2s-%4s spel=%4d  i=%4d =%s - %s - %s & %s", v.day.c_str(), v.month.c_str(),
                v.year.c_str(), v.board, v.index, description.c_str(), v.event.c_str(),
                v.owner_name.c_str(), v.partner_name.c_str());
  line += v.scoring == Scoring::pairs ? " - paren" : " - butler";
  return line + "\n";
}

// Only the date parts have a width here; the index and board number are written bare. An empty
// date still yields its blanks and both dashes.
std::string printf_csv(const DetailsFields& v, const std::string& description) {
  std::string line = strprintf("%d;%s;%2s-%2s-%4s;%s;%d;%s;%s;", v.index, description.c_str(),
                               v.day.c_str(), v.month.c_str(), v.year.c_str(), v.event.c_str(),
                               v.board, v.owner_name.c_str(), v.partner_name.c_str());
  line += v.scoring == Scoring::pairs ? "paren;" : "butler;";
  return line + "\n";
}

// Both line functions get the same odd fields as the printf versions, so a difference in padding,
// cutting or sign shows up as unequal text. The description is passed on as it stands, trailing
// blanks included.
TEST(DetailsLog, LinesMatchThePrintfConversionsForOddFields) {
  const std::string description = "Wij openen 1SA                           ";
  const DetailsFields cases[] = {
      {"ordinary pairs line", "07", "02", "2021", "Zondag middag", "jan.b", "mieke", 12, 6,
       Scoring::pairs},
      {"fields wider than their columns", "123", "4567", "202122", "E", "a", "b", 123456, 1234,
       Scoring::butler},
      {"empty fields", "", "", "", "", "", "", 0, 1, Scoring::butler},
      {"negative board number", "1", "2", "3", "x", "y", "z", -7, 5, Scoring::pairs},
      {"text ends at a NUL byte",
       std::string("0\0"
                   "9",
                   3),
       "1", "2021", std::string("Drive\0rest", 10), std::string("an\0na", 5), "kees", 3, 99,
       Scoring::pairs},
  };
  for (const DetailsFields& v : cases) {
    // A new session and board for each case keep fields of the previous one from leaking in.
    Session session;
    session.owner_name = v.owner_name;
    session.partner_name = v.partner_name;
    session.scoring = v.scoring;
    Board board;
    board.number = v.board;
    session.day = v.day;
    session.month = v.month;
    session.year = v.year;
    session.event = v.event;
    EXPECT_EQ(details_line_txt(session, board, description, v.index), printf_txt(v, description))
        << v.name;
    EXPECT_EQ(details_line_csv(session, board, description, v.index), printf_csv(v, description))
        << v.name;
  }
}

}  // namespace
