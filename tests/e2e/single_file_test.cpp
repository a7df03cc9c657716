// A single-file run: one page converted, its two session files named in the end messages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"

namespace {

// The whole console text is compared, not fragments, so a change to a message, blank line or their
// order shows up here. Both inputs must give the same output: one types the name in mixed case
// with an Enter after it, the other stops right after the name.
TEST(SingleFile, ConvertsThePageAndNamesBothSessionFiles) {
  const std::string page = fixture("toernooi_paren.txt");
  // The event's spaces and the dot in jan.b become underscores, and the date is written year
  // first: 07-02-2021 gives 20210207.
  const std::string name = "Zondag_middag_toernooi_A20210207_jan_b";
  // The typed name is lower-cased before it is opened; the run also ends at end of input.
  for (const char* input : {"Toernooi_Paren.TXT\n\n", "toernooi_paren.txt"}) {
    // A key that ends in a slash makes a folder, so output and data are already there when the run
    // starts.
    E2eResult r =
        run_kaartlens({{"output/", ""}, {"data/", ""}, {"toernooi_paren.txt", page}}, input);
    // No settings file is supplied, so the default minimum of 24 applies. The 2 boards fall short
    // of it, which is why the line about overzicht.txt is expected.
    EXPECT_EQ(r.out, menu_screen() + "\n" + "\n\nBestand geconverteerd - 2 spellen.\n" +
                         "Geteld voor jan.b - piet (paren): de partnertelling heeft nu 2 spellen.\n"
                         "Voor overzicht.txt zijn 24 spellen nodig (parameter 1 in "
                         "Init_Kaartlens.csv).\n"
                         "Alleen een batch (B) maakt overzicht.txt en overzicht.html, van alle "
                         "pagina's.\n" +
                         "\nIn de folder output: \n" + "- Bestand " +
                         printed_path("output", name + ".pbn") + " met spellen in PBN formaat.\n" +
                         "- Bestand " + printed_path("output", name + ".txt") +
                         " met een overzicht frequentie en scores van bijzonderheden.\n\n\n" +
                         kClose)
        << "input [" << input << "]";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.files.count("output/" + name + ".pbn"), 1u);
    EXPECT_EQ(r.files.count("output/" + name + ".txt"), 1u);
    // The batch-wide files belong to batch runs only.
    EXPECT_EQ(r.files.count("output/details.csv"), 0u);
    EXPECT_EQ(r.files.count("output/selectie.pbn"), 0u);
  }
}

// After the conversion line, a single page says what became of its boards for its partnership,
// and that the overviews of all pages come from a batch.
TEST(SingleFile, SaysForWhichPartnershipItCountedTheBoardsOrWhyNot) {
  const std::string page = fixture("toernooi_paren.txt");
  // Only a score differs. Event, date and players stay the same, so this counts as another version
  // of the same session and not as a new one.
  const std::string changed = replace(page, "Score 25,00%", "Score 75,00%");
  const std::string below =
      "Voor overzicht.txt zijn 24 spellen nodig (parameter 1 in Init_Kaartlens.csv).\n";
  // The expected lines are those between the conversion line and the closing remark about the
  // batch, which is the same in each case and is added in the comparison.
  const struct Case {
    const char* what;
    std::string settings;            // "" for the default
    std::vector<std::string> pages;  // p.txt converted in turn; the last run's lines count
    std::string lines;
  } cases[] = {
      {"counted, below the minimum",
       "",
       {page},
       "Geteld voor jan.b - piet (paren): de partnertelling heeft nu 2 spellen.\n" + below},
      {"counted, at the minimum",
       settings_with_minimum(2),
       {page},
       "Geteld voor jan.b - piet (paren): de partnertelling heeft nu 2 spellen.\n"},
      {"counted before",
       "",
       {page, page},
       "Bestand p.txt is al eerder geteld voor jan.b - piet; de partnertelling is niet nog eens "
       "opgehoogd.\n"},
      {"a changed version",
       settings_with_minimum(3),
       {page, changed},
       "Bestand p.txt vervangt de eerder getelde versie van deze sessie voor jan.b - piet.\n"
       "De partnertelling van jan.b - piet (paren) heeft nu 2 spellen.\n"
       "Voor overzicht.txt zijn 3 spellen nodig (parameter 1 in Init_Kaartlens.csv).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkFolder folder;
    if (!c.settings.empty()) folder.write("Init_Kaartlens.csv", on_disk(c.settings));
    E2eResult r;
    // The versions share one folder, so what an earlier run counted is still stored when the next
    // one starts. That is how page followed by changed ends at 2 boards and not 4: the second
    // replaces the first.
    for (const std::string& version : c.pages) {
      folder.write("p.txt", version);
      r = start_program(folder, "p.txt\n\n");
    }
    EXPECT_EQ(r.status, 0);
    const std::string start = "Bestand geconverteerd - 2 spellen.\n";
    const std::size_t at = r.out.find(start);
    ASSERT_NE(at, std::string::npos) << r.out;
    // The end marker starts with the line feed of the blank line, so the slice keeps the last
    // message's own line feed. If the marker is missing, the length becomes huge, substr runs to
    // the end of the output and the comparison fails with that text shown.
    EXPECT_EQ(
        r.out.substr(at + start.size(), r.out.find("\nIn de folder output") - at - start.size()),
        c.lines +
            "Alleen een batch (B) maakt overzicht.txt en overzicht.html, van alle "
            "pagina's.\n");
  }
}

// A page without a personal result is no error: the notice goes to standard output, standard error
// stays empty and the status is 0.
TEST(SingleFile, PassedOverPageIsReportedAsNotConverted) {
  E2eResult r = run_kaartlens(
      {{"output/", ""}, {"data/", ""}, {"cijfers.txt", "Cijfermatig overzicht van de club\n"}},
      "cijfers.txt\n\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" +
                       "\n\nBestand cijfers.txt niet geconverteerd: geen pagina met een "
                       "persoonlijk resultaat.\n" +
                       kClose);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // The prefix "output/" is seven characters long; substr simply returns less for a shorter name.
  // Files outside that folder are allowed.
  for (const auto& [name, content] : r.files) EXPECT_NE(name.substr(0, 7), "output/") << name;
}

}  // namespace
