// The menu: every input of the table, end of input, the list command and the page list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/expected_files.h"
#include "support/platform.h"

namespace {

const std::map<std::string, std::string> kEmptyFolder = {{"output/", ""}, {"data/", ""}};

const std::string kDetailsHeader =
    "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";

TEST(Menu, EndCommandAndEndOfInputStopAtOnce) {
  for (const char* input : {"e\n", "E\n", "e", ""}) {
    E2eResult r = run_kaartlens(kEmptyFolder, input);
    EXPECT_EQ(r.out, menu_screen() + "\nProgramma beeindigd. \n") << "input [" << input << "]";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.files.count("data/dir.lst"), 0u);
  }
}

TEST(Menu, BatchCommandsInAnEmptyFolder) {
  // b, Enter and the trace command (t, or its number) all start a batch run.
  for (const char* input : {"b\n\n", "B\n", "\n", "t\n", "T\n", "7381\n", "b  \t\n", "b"}) {
    E2eResult r = run_kaartlens(kEmptyFolder, input);
    EXPECT_EQ(r.out, menu_screen() + "\n" + batch_summary(0, 0) + kClose)
        << "input [" << input << "]";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.files["data/dir.lst"], "");
    EXPECT_EQ(r.files["output/details.csv"], kDetailsHeader);
    EXPECT_EQ(r.files["output/details.txt"], "");
    EXPECT_EQ(r.files.count("output/selectie.pbn"), 1u);
  }
}

// After a name that finds no page, Enter shows the menu again.
const std::string kBackToMenu = "\nEnter om terug te gaan naar het menu .... ";
const std::string kNoPages = "Er staan geen pagina's (.txt) in deze map.\n";

TEST(Menu, AnythingElseIsAPageNameAndAMissingOneWaitsAndShowsTheMenuAgain) {
  struct Case {
    const char* input;
    const char* message;
  } cases[] = {
      {"nergens.txt\n", "Bestand nergens.txt niet gevonden"},
      {"NERGENS.TXT\n", "Bestand nergens.txt niet gevonden"},  // lower-cased as typed
      {" b\n", "Bestand  b niet gevonden"},                    // a leading blank: no command
      {"   \n", "Bestand   niet gevonden"},                    // only the first blank stays
      {"bb\n", "Bestand bb niet gevonden"},
  };
  // The message stays on the screen until Enter, or the end of input; the wait takes the whole
  // line, and the menu that follows ends at the end of input.
  for (const Case& c : cases) {
    for (const std::string after : {"", "\n", "e\n"}) {
      E2eResult r = run_kaartlens(kEmptyFolder, c.input + after);
      EXPECT_EQ(r.out, menu_screen() + "\n" + c.message + "\n" + kNoPages + kBackToMenu +
                           menu_screen() + "\nProgramma beeindigd. \n")
          << "input [" << c.input << after << "]";
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.status, 0);
    }
  }
}

// What a player types for a page, as Explorer shows its name: without ".txt", in other case,
// with blanks around it. The page found is named by the message of a page that is passed over.
TEST(Menu, TypedNameFindsItsPageWithoutTheExtensionInAnyCaseAndWithBlanks) {
  auto files = kEmptyFolder;
  for (const char* page : {"Sessie.TXT", "zondagmiddag_20210207.txt", "jan.b_20210207.txt"})
    files[page] = "Cijfermatig overzicht\n";
  files["zondagmiddag_20210207/"] = "";  // a folder of the same name is no page
  const struct Case {
    const char* input;
    std::string page;  // the name the program goes on with
  } cases[] = {
      {"zondagmiddag_20210207", "zondagmiddag_20210207.txt"},
      {"  zondagmiddag_20210207.txt \t", "zondagmiddag_20210207.txt"},
      {"ZondagMiddag_20210207", "zondagmiddag_20210207.txt"},
      {"jan.b_20210207", "jan.b_20210207.txt"},  // a point in the name: still no extension
      {"Sessie.TXT", std::string("Sessie.TXT")},
      {"sessie", std::string("Sessie.TXT")},
      {" SESSIE ", std::string("Sessie.TXT")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const E2eResult r = run_kaartlens(files, std::string(c.input) + "\n\n");
    EXPECT_EQ(r.out, menu_screen() + "\n\n\nBestand " + c.page +
                         " niet geconverteerd: geen pagina met een persoonlijk resultaat.\n" +
                         kClose);
    EXPECT_EQ(r.status, 0);
  }
}

// A name that finds no page names the folder's pages nearest to it (up to three, by the edit
// distance of the names lower-cased, without ".txt"), then the menu comes back and takes the
// name the player meant.
TEST(Menu, MissingNameSuggestsTheNearestPagesAndTheMenuTakesTheNextTry) {
  std::map<std::string, std::string> four = kEmptyFolder;
  for (const char* page :
       {"Sessie.TXT", "zondagmiddag_20210207.txt", "jan.b_20210207.txt", "competitie_20210311.txt"})
    four[page] = "Cijfermatig overzicht\n";
  const std::map<std::string, std::string> one = {{"Sessie.TXT", "Cijfermatig overzicht\n"}};
  const struct Case {
    const std::map<std::string, std::string>* files;
    const char* typed;
    std::string shown;  // the message's name and the suggestions
  } cases[] = {
      {&four, "zondagmidag_20210207",
       "Bestand zondagmidag_20210207 niet gevonden\n"
       "Bedoel je misschien een van deze pagina's?\n"
       "  zondagmiddag_20210207.txt\n"
       "  jan.b_20210207.txt\n"
       "  competitie_20210311.txt\n"},
      {&four, "Jan_20210207.txt",
       "Bestand jan_20210207.txt niet gevonden\n"
       "Bedoel je misschien een van deze pagina's?\n"
       "  jan.b_20210207.txt\n"
       "  zondagmiddag_20210207.txt\n"
       "  Sessie.TXT\n"},
      {&four, "sesie",
       "Bestand sesie niet gevonden\n"
       "Bedoel je misschien een van deze pagina's?\n"
       "  Sessie.TXT\n"
       "  jan.b_20210207.txt\n"
       "  competitie_20210311.txt\n"},
      {&one, "x",
       "Bestand x niet gevonden\n"
       "Bedoel je misschien deze pagina?\n"
       "  Sessie.TXT\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const E2eResult r = run_kaartlens(*c.files, std::string(c.typed) + "\n\nsessie\n\n");
    EXPECT_EQ(r.out, menu_screen() + "\n" + c.shown + kBackToMenu + menu_screen() +
                         "\n\n\nBestand " + std::string("Sessie.TXT") +
                         " niet geconverteerd: geen pagina met een persoonlijk resultaat.\n" +
                         kClose);
    EXPECT_EQ(r.status, 0);
  }
}

TEST(Menu, ListCommandWritesTheListWaitsAndShowsTheMenuAgain) {
  const std::string list =
      "\nOverzicht in de output folder in het bestand 'lijst.txt.'\n"
      "\n\nEnter om door te gaan....";
  // The wait takes a line: here the empty line after "l", or the end of input.
  for (const char* input : {"l\n\nL\n\ne\n", "l\n\nL"}) {
    E2eResult r = run_kaartlens(kEmptyFolder, input);
    EXPECT_EQ(r.out, menu_screen() + "\n" + list + menu_screen() + "\n" + list + menu_screen() +
                         "\nProgramma beeindigd. \n")
        << "input [" << input << "]";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.files.count("output/lijst.txt"), 1u);
  }
}

TEST(Menu, AWaitTakesTheWholeLineSoNothingTypedBeforeEnterReachesTheMenu) {
  // Text typed at a wait must not reach the menu: its line end alone would start a batch,
  // which clears the partnership files, those of pages missing from the folder among them.
  const std::string list =
      "\nOverzicht in de output folder in het bestand 'lijst.txt.'\n"
      "\n\nEnter om door te gaan....";
  const std::string end = "\nProgramma beeindigd. \n";
  const std::string tally = "data/jan.b_mieke_p.dat";
  const struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    const char* input;
    std::string out;
  } cases[] = {
      {"the L command's wait", {}, "l\ne\n", menu_screen() + "\n" + list + menu_screen() + end},
      {"the L command's wait, then a name",
       {},
       "l\ne b\nx.txt\n",
       menu_screen() + "\n" + list + menu_screen() + "\nBestand x.txt niet gevonden\n" + kNoPages +
           kBackToMenu + menu_screen() + end},
      {"the wait after the settings file is rebuilt",
       {{"Init_Kaartlens.csv", "parameter 1;24;;\n"}},
       "ok\ne\n",
       kRebuildMessage + menu_screen() + end},
  };
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    auto files = g.files;
    files[tally] = "tellingen van een eerdere pagina";
    const E2eResult r = run_kaartlens(files, g.input);
    EXPECT_EQ(r.out, g.out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.bytes.at(tally), "tellingen van een eerdere pagina");
    EXPECT_EQ(r.files.count("data/dir.lst"), 0u) << "no batch ran";
  }
}

TEST(Menu, BatchWithoutAWritablePageListStopsWith40) {
  // A folder stands at data/dir.lst, so the list cannot be made.
  E2eResult r = run_kaartlens({{"output/", ""}, {"data/dir.lst/", ""}, {"a.txt", "x\n"}}, "b\n");
  EXPECT_EQ(r.out, menu_screen() + "\n" + error_tail(40));
  EXPECT_EQ(r.err, " - Uitvoer bestand kan niet worden geopened.\n - Bestand " +
                       printed_path("data", "dir.lst") + ": is een map\n");
  EXPECT_EQ(r.status, kErrorStatus);
  EXPECT_EQ(r.files.count("output/details.txt"), 0u) << "stopped before the batch began";
}

}  // namespace
