// The two spreadsheet files of a batch keep their columns when a text of the page holds the
// separator: such a field is written between double quotes.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_harness.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

// Runs a batch over the same page once per event and compares both files in full, so a shifted
// column, a missing quote or an extra row fails the test.
TEST(CsvFields, AnEventWithTheSeparatorStaysOneColumnInBothFiles) {
  // Lives until the test ends, so every batch of the loop runs with the variable set.
  ScopedEnvironment on("KAARTLENS_DD", "1");
  // Quoting comes on top of the underscores that replace spaces, and one pair of quotes encloses
  // the whole field however many separators it holds, as in the third case.
  const struct Case {
    const char* event;      // as the page writes it
    const char* csv_event;  // its field in both files
  } cases[] = {
      {"Zondag middag toernooi A", "Zondag_middag_toernooi A"},
      {"Kwartet;finale", "\"Kwartet;finale\""},
      {"Kwartet;finale ronde;2", "\"Kwartet;finale_ronde;2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const std::string page =
        replace(fixture("toernooi_paren.txt"), "Toernooi Zondag middag toernooi A",
                std::string("Toernooi ") + c.event);
    const E2eResult r = run_kaartlens({{"toernooi_paren.txt", page}}, "b\n\n");
    // Stops the whole test at a failed batch, before at() would throw on a file that was not made.
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string e = c.csv_event;
    // Board 2 has no contract, so its play columns stay empty but keep their separators: four
    // empty fields before the par contract and five after the score 90.
    EXPECT_EQ(r.files.at("output/dubbeldummy.csv"),
              "datum;event;spel nr;naam(1);naam2;contract;leider;slagen;slagen dubbeldummy;par "
              "contract;par score;uitkomst;kosten uitkomst;verloren door leider;verloren door "
              "tegenspel;claim tegen dubbeldummy;\n"
              "07-02-2021;" +
                  e +
                  ";1;jan.b;piet;3SA;O;9;9;3SA O, 3SA W;-400;KV;0;0;0;0;\n"
                  "07-02-2021;" +
                  e + ";2;jan.b;piet;;;;;2C N, 2C Z, 1SA N, 1SA Z;90;;;;;;\n");
    // A board gets one row per situation, four for board 1 and one for board 2, so the event must
    // be quoted in each. Rows follow the boards, which puts number 3 after 114.
    EXPECT_EQ(r.files.at("output/details.csv"),
              "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n"
              "2;Tegenspel                                ;07-02-2021;" +
                  e +
                  ";1;jan.b;piet;paren;\n"
                  "73;Preemptief op 3-hoogte                   ;07-02-2021;" +
                  e +
                  ";1;jan.b;piet;paren;\n"
                  "112;Manche                                   ;07-02-2021;" +
                  e +
                  ";1;jan.b;piet;paren;\n"
                  "114;Manche (SA)                              ;07-02-2021;" +
                  e +
                  ";1;jan.b;piet;paren;\n"
                  "3;Rondpas                                  ;07-02-2021;" +
                  e + ";2;jan.b;piet;paren;\n");
  }
}

}  // namespace
