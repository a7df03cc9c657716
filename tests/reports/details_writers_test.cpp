/*
 * Checks the text and CSV details writers from a counted board to the finished lines. The first
 * test drives a writer through a whole batch held in memory: begin_batch, board_counted,
 * end_batch, and then memory() for the result. The second calls the line functions directly, to
 * look at padding without a batch around it.
 */
#include "reports/details_writers.h"

#include <gtest/gtest.h>

#include <string>

#include "counting/board_count.h"
#include "counting/catalogue.h"
#include "page/board.h"
#include "page/session.h"
#include "support/details_lines.h"

namespace {

// A day and month of two digits and a four-digit year fill their columns exactly, so these lines
// show no date padding.
Session zomerdrive() {
  Session s;
  s.owner_name = "Jansen";
  s.partner_name = "Pietersen";
  s.scoring = Scoring::pairs;
  s.event = "Zomerdrive";
  s.day = "03";
  s.month = "07";
  s.year = "2023";
  return s;
}

// The lines a writer makes of one board counted in `counted`.
template <class DetailsWriter>
std::string lines_of(const Session& session, const CountedList& counted) {
  Board board;
  board.number = 7;
  BoardResult result;
  result.counted = counted;
  Tallies tallies;
  const std::string pbn = "output/p.pbn";
  // With memory storage the output can be read back through memory(); the pbn path is only a name
  // in the page context.
  DetailsWriter w(Storage::memory);
  w.begin_batch();
  w.board_counted(PageContext{pbn, session}, CountedBoard{board, result, 1, tallies});
  Tallies none;
  PartnershipTotals totals(none, std::cout);
  w.end_batch(totals);
  return w.memory();
}

}  // namespace

// Three counted entries give two lines, because situation 0 is skipped. The CSV output also starts
// with a line of column names.
TEST(DetailsWriters, OneLinePerSituationInCountingOrderWithoutSituationZero) {
  const CountedList counted = {{0, 0}, {1, 1}, {57, 2}};
  EXPECT_EQ(lines_of<DetailsTextWriter>(zomerdrive(), counted),
            "03-07-2023 spel=   7  i=   1 =Afspel                                    - Zomerdrive "
            "- Jansen & Pietersen - paren\n"
            "03-07-2023 spel=   7  i=  57 =Na volgbod biedt Ah 2 kleur boven opening - "
            "Zomerdrive - Jansen & Pietersen - paren\n");
  EXPECT_EQ(lines_of<DetailsCsvWriter>(zomerdrive(), counted),
            "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n"
            "1;Afspel                                   ;03-07-2023;Zomerdrive;7;Jansen;Pietersen;"
            "paren;\n"
            "57;Na volgbod biedt Ah 2 kleur boven opening;03-07-2023;Zomerdrive;7;Jansen;"
            "Pietersen;paren;\n");
}

// Short date parts are padded on the left in both formats: "3", "7" and "23" become " 3- 7-  23".
// Board 1234 fills its four positions in the text line, and the index 105 is padded there but not
// in the CSV line.
TEST(DetailsWriters, LinesOfAButlerPageWithShortFields) {
  Session session = zomerdrive();
  session.scoring = Scoring::butler;
  session.day = "3";
  session.month = "7";
  session.year = "23";
  session.event = "Competitie";
  Board board;
  board.number = 1234;
  const std::string_view description = Catalogue::padded_description[105];
  EXPECT_EQ(details_line_txt(session, board, description, 105),
            " 3- 7-  23 spel=1234  i= 105 =Niet geboden slem (12+ slagen gehaald)    - "
            "Competitie - Jansen & Pietersen - butler\n");
  EXPECT_EQ(details_line_csv(session, board, description, 105),
            "105;Niet geboden slem (12+ slagen gehaald)   ; 3- 7-  23;Competitie;1234;Jansen;"
            "Pietersen;butler;\n");
}
