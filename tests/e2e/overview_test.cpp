// The overview report end to end: the session overview file of a page, and the partnership
// blocks of overzicht.txt at the end of a batch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/unicode.h"
#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"

namespace {

// Expected texts mark every line end with '|' so that trailing spaces stay visible; the
// block's closing "\n\f\n" is added in code.
std::string without_dash(const std::string& text) {
  // Every '|' is dropped, wherever it stands in a line, so an expected text cannot hold a literal
  // '|'. A line of only "|" becomes an empty line, and "|    4 Stilzit ... |" style endings keep
  // the blanks before the mark.
  std::string out;
  for (char c : text)
    if (c != '|') out += c;
  return out;
}

// One page to build and the overview it must give. The page is cut from an example by board
// number, run as the only page of a batch, and the file at the overview path is compared as a
// whole.
struct SessionCase {
  const char* example;
  // The numbers of the boards to keep, passed to page_with_boards. Their count can exceed the one
  // in "Totaal": boards 4, 8 and 19 of the second case give a total of 2, because the "Stilzit"
  // board is counted only in its own row.
  std::vector<int> boards;
  const char* overview;  // path of the session overview file
  std::string expect;
};

// Small pages cut from the example folder out of boards whose situations were worked out by
// hand (details_test.cpp); the player columns show the type of every count. They also hold a
// passed-out board (type 0 when our side dealt), a board not played (not in "Totaal"; no
// percentage at pairs, its IMPs at butler) and, at butler, an eight-card suit.
TEST(SessionOverview, SmallPagesByteForByte) {
  // The figures can be checked by hand. In the first case the two "Tegenspel" boards score 50.00
  // and 43.75, whose average 46.875 is shown as 46.88. In the second, 67.86 and 53.57 average
  // 60.715, shown as 60.72. In the butler case +5 and +1 give +6, and over the two boards played
  // that is +3.00; the "Stilzit" board does not lower the average.
  const std::vector<SessionCase> cases = {
      {"zondagmiddag_20210207.txt",
       {1, 3, 7},
       "output/Zondag_middag_toernooi_A20210207_jan_b.txt",
       R"(Overzicht resultaten toernooi Zondag_middag_toernooi A|
Datum : 07-02-2021|
Totalen jan.b - mieke (paren)                      score          jan.b         mieke|
Totaal                                            3  (51.04%)|
   2 Tegenspel                                    2  (46.88%)    2  (46.88%)    0          |
   3 Rondpas                                      1  (59.38%)    0              0          |
|
Wij openen:                                        |
   6 Een in een kleur                             1  (50.00%)    1  (50.00%)    0          |
  10 1S                                           1  (50.00%)    1  (50.00%)    0          |
|
Zij bieden na opening van 1 in kleur               |
|
Zij bieden na 1sa                                  |
|
Zij openen:                                        |
  64 1SA                                          1  (43.75%)    0              1  (43.75%)|
  67 1SA (15-17)                                  1  (43.75%)    0              1  (43.75%)|
|
Wij bieden na opening van 1 in een kleur:          |
|
Wij bieden na 1SA                                  |
  84 2K                                           1  (43.75%)    0              1  (43.75%)|
|
Wij spelen:                                        |
|
Zij spelen:                                        |
 106 Deelscore                                    2  (46.88%)    2  (46.88%)    0          |
 107 Deelscore (troef)                            2  (46.88%)    2  (46.88%)    0          |
 109 Gedoubleerde deelscore                       1  (50.00%)    1  (50.00%)    0          |
 110 Gedoubleerde deelscore (down)                1  (50.00%)    1  (50.00%)    0          |
|
Overig:                                            |
)"},
      {"competitie_20210311.txt",
       {4, 8, 19},
       "output/Competitie20210311_jan_b.txt",
       R"(Overzicht competitieresultaten jan.b|
Datum : 11-03-2021|
Totalen jan.b - mieke (paren)                      score          jan.b         mieke|
Totaal                                            2  (60.72%)|
   1 Afspel                                       1  (67.86%)    0              1  (67.86%)|
   2 Tegenspel                                    1  (53.57%)    0              1  (53.57%)|
   4 Stilzit                                      1          |
|
Wij openen:                                        |
   6 Een in een kleur                             1  (53.57%)    1  (53.57%)    0          |
   7 1K                                           1  (53.57%)    1  (53.57%)    0          |
  11 1SA                                          1  (67.86%)    1  (67.86%)    0          |
  14 1SA (15-17)                                  1  (67.86%)    1  (67.86%)    0          |
|
Zij bieden na opening van 1 in kleur               |
  49 Volgbod op 1-hoogte                          1  (53.57%)    1  (53.57%)    0          |
|
Zij bieden na 1sa                                  |
  58 1SA-(2K)                                     1  (67.86%)    1  (67.86%)    0          |
|
Zij openen:                                        |
|
Wij bieden na opening van 1 in een kleur:          |
|
Wij bieden na 1SA                                  |
|
Wij spelen:                                        |
  90 Deelscore                                    1  (67.86%)    0              1  (67.86%)|
  91 Deelscore (troef)                            1  (67.86%)    0              1  (67.86%)|
|
Zij spelen:                                        |
 112 Manche                                       1  (53.57%)    0              1  (53.57%)|
 113 Manche (troef)                               1  (53.57%)    0              1  (53.57%)|
 115 Gedoubleerde manche                          1  (53.57%)    0              1  (53.57%)|
|
Overig:                                            |
)"},
      {"butler_20210216.txt",
       {1, 3, 9},
       "output/Butler_dinsdagavond20210216_anneke.txt",
       R"(Overzicht resultaten toernooi Butler_dinsdagavond|
Datum : 16-02-2021|
Totalen anneke - pdekker (butler)                      score               anneke               pdekker|
Totaal                                            2     +6 (+3.00) |
   1 Afspel                                       1     +5 (+5.00)     0                    1     +5 (+5.00) |
   2 Tegenspel                                    1     +1 (+1.00)     1     +1 (+1.00)     0                |
   4 Stilzit                                      1     +0 (+0.00) |
|
Wij openen:                                        |
   6 Een in een kleur                             1     +5 (+5.00)     0                    1     +5 (+5.00) |
   7 1K                                           1     +5 (+5.00)     0                    1     +5 (+5.00) |
  26 2S                                           1     +1 (+1.00)     1     +1 (+1.00)     0                |
  32 zwakke 2H/S - 6-krt (8-11)                   1     +1 (+1.00)     1     +1 (+1.00)     0                |
|
Zij bieden na opening van 1 in kleur               |
|
Zij bieden na 1sa                                  |
|
Zij openen:                                        |
|
Wij bieden na opening van 1 in een kleur:          |
|
Wij bieden na 1SA                                  |
|
Wij spelen:                                        |
  90 Deelscore                                    1     +5 (+5.00)     0                    1     +5 (+5.00) |
  91 Deelscore (troef)                            1     +5 (+5.00)     0                    1     +5 (+5.00) |
|
Zij spelen:                                        |
 106 Deelscore                                    1     +1 (+1.00)     1     +1 (+1.00)     0                |
 107 Deelscore (troef)                            1     +1 (+1.00)     1     +1 (+1.00)     0                |
 109 Gedoubleerde deelscore                       1     +1 (+1.00)     1     +1 (+1.00)     0                |
 111 Gedoubleerde deelscore (gehaald)             1     +1 (+1.00)     1     +1 (+1.00)     0                |
|
Overig:                                            |
 120 Wij hebben een 8-kaart  of langer            1     +5 (+5.00)     0                    1     +5 (+5.00) |
)"},
  };
  // These pages hold three boards each, far below the default minimum of 24 for overzicht.txt. The
  // session overview is still expected in full, so that minimum does not apply to it.
  for (const SessionCase& g : cases) {
    const std::string small = page_with_boards(example(g.example), g.boards);
    // The "b" line starts the batch, and the line end after it leaves an empty line as further
    // input.
    E2eResult r = run_kaartlens({{"output/", ""}, {"data/", ""}, {"pagina.txt", small}}, "b\n\n");
    // ASSERT_EQ leaves the whole test, so after a failed run the later cases are not tried. The
    // program's output is printed as the reason.
    ASSERT_EQ(r.status, 0) << r.out;
    // Looking the file up with [] gives an empty text when it was not written, so a missing file
    // shows up as a difference in the comparison. The raw texts already end with a line end, so
    // the added "\n\f\n" stands for an empty line and then a line with the form feed.
    EXPECT_EQ(r.files[g.overview], without_dash(g.expect) + "\n\f\n") << g.example;
  }
}

// With 13 boards a page stays below the default minimum of 24 by itself, while this page and the
// next together reach 26. The tests on the minimum depend on these counts, so a fixture with
// another number of boards changes what they prove.
const std::string kPairsA = "ria_paren_toernooi.txt";    // 13 boards, all played
const std::string kPairsB = "ria_paren_competitie.txt";  // 13 boards, all played
const std::string kButler = "ria_butler_toernooi.txt";   // 13 boards, all played
// The first line of this partnership's block in pairs, with its line end. Tests also use its size
// to cut the overview just behind it, so the blanks between the columns have to match exactly.
const std::string kHeaderPairs =
    "Totalen ria - bert (paren)                         score          ria           bert\n";

// Adds the two folders to a set of pages; a key that ends in '/' stands for a folder. The map is
// taken by value, so the caller's own map, such as the one in a const test case, stays as it was.
std::map<std::string, std::string> work_folder(std::map<std::string, std::string> pages) {
  pages["output/"] = "";
  pages["data/"] = "";
  return pages;
}

// The merge is checked twice: first against fixed figures, then against a single page that holds
// the same 26 boards. The second check covers the rows that the first does not spell out.
TEST(PartnershipTotals, TwoPagesOfOnePairAddUpToOneBlock) {
  E2eResult r = run_kaartlens(
      work_folder({{"a.txt", fixture(kPairsA)}, {"b.txt", fixture(kPairsB)}}), "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string& overview = r.files["output/overzicht.txt"];
  // The search for a line end starts behind the header, so it finds the end of the "Totaal" line
  // and the cut keeps exactly two lines. If there is no such line end, npos + 1 wraps to 0, the
  // cut is empty and the comparison fails.
  EXPECT_EQ(overview.substr(0, overview.find('\n', kHeaderPairs.size()) + 1),
            kHeaderPairs + "Totaal                                           26  (48.88%)\n");
  // Each block closes with this separator, so one occurrence means that the pages were added
  // together and did not give a block each.
  EXPECT_EQ(count(overview, "\n\f\n"), 1u);
  EXPECT_EQ(r.files["data/dir.lst"], "ria_bert_p.dat\n");

  // Every row, the player columns included, equals the session block of one page that holds
  // the boards of both pages.
  const std::string together = fixture(kPairsA) + boards_of(fixture(kPairsB));
  // The joined page keeps the head of the first fixture, which is why its session overview carries
  // the name and date of the Monday page.
  E2eResult one = run_kaartlens(work_folder({{"a.txt", together}}), "b\n\n");
  // A session overview has title lines above its "Totalen" line, which a block in overzicht.txt
  // lacks; they are taken off before the two are compared.
  EXPECT_EQ(overview, without_titles(one.files["output/Maandag_paren20210301_ria.txt"]));
}

// A batch in which partnerships were counted but none reached the minimum explains in
// overzicht.txt which partnerships it counted and how to let them in, and its summary says so
// in one line; a batch with a block keeps the file and the summary as they are.
TEST(PartnershipTotals, NoPartnershipAtTheMinimumIsExplained) {
  // The text begins with the end of the summary line before it and ends with the start of the one
  // after it. Finding it therefore also proves that the explanation is one line and stands in the
  // right place.
  const std::string summary_line =
      "'overzicht.txt'.\n  Geen enkel partnership heeft 24 spellen of meer; in overzicht.txt "
      "staat hoe je dat verandert.\n- Overzicht van alle";
  // The second case shows that scoring forms are not added up: ria and bert have 13 boards in
  // pairs and 13 at butler, and although 26 would reach 24, they are listed as two entries of 13.
  // The advice names the highest count, 13. In the third case both pages are pairs, so 13 + 13 =
  // 26 gives a block, and then jan.b and piet with their 2 boards get no explanation.
  const struct Case {
    const char* what;
    std::map<std::string, std::string> pages;
    std::string overview;  // empty: blocks, no explanation
  } cases[] = {
      {"one partnership",
       {{"a.txt", fixture(kPairsA)}},
       "Dit overzicht is leeg: geen enkel partnership heeft 24 spellen of meer.\n"
       "\n"
       "Een partnership komt in dit overzicht vanaf 24 spellen; dat minimum is\n"
       "parameter 1 in Init_Kaartlens.csv. In deze batch:\n"
       "\n"
       "  ria - bert (paren): 13 spellen\n"
       "\n"
       "Verwerk meer pagina's van dit partnership in een batch, of zet parameter 1\n"
       "lager; bij 13 komt het erin.\n"
       "Open daarvoor Init_Kaartlens.csv in Kladblok of in een spreadsheetprogramma,\n"
       "verander in de regel \"parameter 1;24;...\" het getal 24, sla het bestand op\n"
       "en start opnieuw een batch (B).\n"},
      {"two partnerships, one of them in two scoring forms",
       {{"a.txt", fixture(kPairsA)},
        {"b.txt", fixture(kButler)},
        {"c.txt", fixture("toernooi_paren.txt")}},
       "Dit overzicht is leeg: geen enkel partnership heeft 24 spellen of meer.\n"
       "\n"
       "Een partnership komt in dit overzicht vanaf 24 spellen; dat minimum is\n"
       "parameter 1 in Init_Kaartlens.csv. In deze batch:\n"
       "\n"
       "  jan.b - piet (paren): 2 spellen\n"
       "  ria - bert (butler): 13 spellen\n"
       "  ria - bert (paren): 13 spellen\n"
       "\n"
       "Verwerk meer pagina's van deze partnerships in een batch, of zet parameter 1\n"
       "lager; bij 13 komt het partnership met de meeste spellen erin.\n"
       "Open daarvoor Init_Kaartlens.csv in Kladblok of in een spreadsheetprogramma,\n"
       "verander in de regel \"parameter 1;24;...\" het getal 24, sla het bestand op\n"
       "en start opnieuw een batch (B).\n"},
      {"one partnership at the minimum",
       {{"a.txt", fixture(kPairsA)},
        {"b.txt", fixture(kPairsB)},
        {"c.txt", fixture("toernooi_paren.txt")}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const E2eResult r = run_kaartlens(work_folder(c.pages), "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;
    // The result is const here, so the file is fetched with at(), which throws when it is missing
    // and so fails the test.
    const std::string& overview = r.files.at("output/overzicht.txt");
    // An empty expected text selects the opposite checks: the file must open with a block, and
    // neither the file nor the summary may hold the explanation.
    if (c.overview.empty()) {
      EXPECT_EQ(overview.substr(0, kHeaderPairs.size()), kHeaderPairs);
      EXPECT_EQ(overview.find("Dit overzicht is leeg"), std::string::npos);
      EXPECT_EQ(r.out.find(summary_line), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(overview, c.overview);
      EXPECT_NE(r.out.find(summary_line), std::string::npos) << r.out;
    }
  }
}

// The two cases lie on either side of the limit, so a change from "at least" to "more than" the
// minimum would fail the second one.
TEST(PartnershipTotals, APairIsReportedFromTheMinimumNumberOfBoards) {
  struct Case {
    int boards_of_b;
    size_t expected_blocks;
  };
  // Default minimum 24: 13 + 10 boards stay out, 13 + 11 qualify.
  for (const Case& g : {Case{10, 0}, Case{11, 1}}) {
    std::vector<int> numbers;
    // Keeps boards 1 up to and including boards_of_b of the second page, so the total is 13 plus
    // that number.
    for (int nr = 1; nr <= g.boards_of_b; ++nr) numbers.push_back(nr);
    E2eResult r =
        run_kaartlens(work_folder({{"a.txt", fixture(kPairsA)},
                                   {"b.txt", page_with_boards(fixture(kPairsB), numbers)}}),
                      "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;
    // The file must exist in both cases, also when no partnership gets a block. Checking this
    // first keeps the lookup with [] below from passing off a missing file as an empty one.
    ASSERT_EQ(r.files.count("output/overzicht.txt"), 1u);
    const std::string& overview = r.files["output/overzicht.txt"];
    EXPECT_EQ(count(overview, "\n\f\n"), g.expected_blocks) << g.boards_of_b;
    if (g.expected_blocks == 0) {
      // The total is 13 + 10 = 23. The line ends on both sides make this match a whole line of the
      // explanation.
      EXPECT_NE(overview.find("\n  ria - bert (paren): 23 spellen\n"), std::string::npos)
          << overview;
    } else {
      // The 52 characters behind the header run up to the blank after the count, so the number of
      // boards is compared and the percentage is left out.
      EXPECT_EQ(overview.substr(0, kHeaderPairs.size() + 52),
                kHeaderPairs + "Totaal                                           24 ");
    }
  }
}

// Setting the minimum to 13 lets each page in by itself, since a count equal to the minimum is
// enough. The blocks then differ only in scoring form, which shows that this keeps them apart even
// for the same two players.
TEST(PartnershipTotals, PairsAndButlerOfOnePairGiveTwoBlocks) {
  E2eResult r = run_kaartlens(work_folder({{"Init_Kaartlens.csv", settings_with_minimum(13)},
                                           {"a.txt", fixture(kPairsA)},
                                           {"c.txt", fixture(kButler)}}),
                              "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  // One page per partnership, so each block equals that page's session block; the blocks
  // follow the sorted list of partnership files.
  EXPECT_EQ(r.files["data/dir.lst"], "ria_bert_b.dat\nria_bert_p.dat\n");
  // The butler block comes first although its page is c.txt, because "ria_bert_b.dat" sorts before
  // "ria_bert_p.dat". The order of the pages in the folder does not decide it.
  EXPECT_EQ(r.files["output/overzicht.txt"],
            without_titles(r.files["output/Butler_vrijdag20210312_ria.txt"]) +
                without_titles(r.files["output/Maandag_paren20210301_ria.txt"]));
  const std::string& overview = r.files["output/overzicht.txt"];
  EXPECT_EQ(count(overview, "\n\f\n"), 2u);
  EXPECT_EQ(overview.substr(0, overview.find('\n') + 1),
            "Totalen ria - bert (butler)                            score               ria    "
            "              bert\n");
  // The separator directly followed by the pairs header shows that the second block starts right
  // behind the first, with no title or empty line between them.
  EXPECT_NE(overview.find("\n\f\n" + kHeaderPairs), std::string::npos);
}

// Names in UTF-8 fill their columns by characters, as the same names in Windows-1252 do: the
// two pages give the same overviews, the Windows-1252 ones read as UTF-8.
TEST(SessionOverview, NamesInUtf8FillTheirColumnsAsInWindows1252) {
  // Builds the same page with other player names. The partner is matched together with the "N - "
  // before it, so that the name is replaced where it stands at its seat.
  const auto page = [](const std::string& owner, const std::string& partner) {
    return replace(replace(fixture("toernooi_paren.txt"), "jan.b", owner), "N - piet",
                   "N - " + partner);
  };
  // The same two names in both encodings. "René" takes five bytes in UTF-8 and four in
  // Windows-1252, so padding counted in bytes would shift the columns behind it by one place
  // between the two forms.
  const struct Form {
    const char* name;
    std::string owner, partner;
  } forms[] = {
      {"UTF-8", "Ren\xc3\xa9", "Mi\xc3\xabke"},
      {"Windows-1252", "Ren\xe9", "Mi\xebke"},
  };
  std::vector<std::string> overviews;
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    // This partnership has only 2 boards in the fixture, so the minimum is set to 0 to get its
    // block into overzicht.txt. The output/ and data/ folders are not supplied here.
    const E2eResult r = run_kaartlens(
        {{"p.txt", page(f.owner, f.partner)}, {"Init_Kaartlens.csv", settings_with_minimum(0)}},
        "b\n\n");
    ASSERT_EQ(r.status, 0);
    // The session overview, whose name holds the owner's (on Windows always as UTF-8).
    std::string session;
    // The file is found by the fixed parts of its name, because the part in between holds the
    // owner's name and can differ in bytes between the two forms.
    for (const auto& [name, text] : r.files)
      if (name.starts_with("output/Zondag_middag_toernooi_A20210207_") && name.ends_with(".txt"))
        session = text;
    const std::string totals = text_file(r, "output/overzicht.txt");
    // An empty text means that no file name matched. Without this check the comparison below would
    // only report a difference, not its cause.
    ASSERT_NE(session, "");
    // With a single page the session block and the partnership block hold the same boards. Both
    // are compared in the encoding in which they were written, before any conversion.
    EXPECT_EQ(without_titles(session), totals);
    // Converting to UTF-8 removes the difference in encoding, so what can still differ between the
    // two forms is the layout.
    overviews.push_back(to_utf8(totals));
  }
  // Both entries exist at this point, because a failed ASSERT in the loop would have left the
  // test. The fixed first line below is needed as well: two overviews with the same wrong padding
  // would still be equal to each other.
  EXPECT_EQ(overviews[0], overviews[1]);
  EXPECT_EQ(overviews[0].substr(0, overviews[0].find('\n')),
            "Totalen Ren\xc3\xa9 - Mi\xc3\xabke (paren)                       score          "
            "Ren\xc3\xa9          Mi\xc3\xabke");
}

}  // namespace
