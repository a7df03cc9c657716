// The settings file Init_Kaartlens.csv at start-up (created, rebuilt, refused, read) and the
// situation list of the menu's L command, through the real program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/expected_files.h"
#include "support/platform.h"

namespace {

const char* const kSettings = "Init_Kaartlens.csv";

const std::string kEnd = "\nProgramma beeindigd. \n";

// The whole line of `text` that begins with `begin`, without its line feed.
std::string line_of(const std::string& text, const std::string& begin) {
  const size_t start = ("\n" + text).find("\n" + begin);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no line begins with " << begin;
    return begin;
  }
  return text.substr(start, text.find('\n', start) - start);
}

TEST(SettingsFile, MissingFileIsWrittenWithTheDefaultsSilently) {
  E2eResult r = run_kaartlens({}, "e\n");
  EXPECT_EQ(r.out, menu_screen() + kEnd);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(text_file(r, kSettings), kExpectedSettings);
  EXPECT_EQ(r.files.count("Init_Kaartlens.csv.bak"), 0u);
}

TEST(SettingsFile, WrongLineCountIsRebuiltAfterKeepingABackupAndWaitsForEnter) {
  const std::string without_last = kExpectedSettings.substr(0, kExpectedSettings.rfind("122;"));
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"134 lines", without_last},
      {"136 lines", replace(kExpectedSettings, "\n6;x; ;", "\n- eigen notitie\n6;x;x;")},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.name);
    // The Enter after the notice is taken by the wait, so "e" reaches the menu.
    E2eResult r =
        run_kaartlens({{kSettings, g.content}, {"Init_Kaartlens.csv.bak", "oud"}}, "\ne\n");
    EXPECT_EQ(r.out, kRebuildMessage + menu_screen() + kEnd);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(text_file(r, kSettings), kExpectedSettings);
    EXPECT_EQ(r.bytes["Init_Kaartlens.csv.bak"], g.content);  // a byte copy
  }
}

TEST(SettingsFile, SituationLinesOutOfOrderStopWithoutTouchingTheFile) {
  const std::string six = line_of(kExpectedSettings, "6;");
  const std::string seven = line_of(kExpectedSettings, "7;");
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"renumbered", replace(kExpectedSettings, "\n6;x; ;", "\n7;x; ;")},
      {"swapped", replace(kExpectedSettings, six + "\n" + seven + "\n", seven + "\n" + six + "\n")},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.name);
    E2eResult r = run_kaartlens({{kSettings, g.content}}, "\n");
    EXPECT_EQ(r.out,
              "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n" + error_tail(0));
    EXPECT_EQ(r.err,
              " - Bestand Init_Kaartlens.csv, regel 11: hier hoort situatie 6 (de situaties "
              "staan op volgorde, van 0 tot en met 122)\n");
    EXPECT_EQ(r.status, kErrorStatus);
    EXPECT_EQ(r.bytes[kSettings], g.content);  // not a byte changed
    EXPECT_EQ(r.files.count("Init_Kaartlens.csv.bak"), 0u);
  }
}

TEST(SettingsFile, OnlyALowerCaseXAloneSwitchesOn) {
  // The selection switch of situation 1, which the pairs board counts.
  const struct {
    const char* field;
    bool on;
  } cases[] = {{"x", true}, {"X", false}, {" x", false}, {"xx", false}, {"", false}};
  for (const auto& g : cases) {
    SCOPED_TRACE(std::string("[") + g.field + "]");
    const std::string settings =
        replace(kExpectedSettings, "\n1;x; ;", "\n1;x;" + std::string(g.field) + ";");
    E2eResult r = run_kaartlens(
        {{kSettings, settings}, {"zomerdrive_paren.txt", fixture("zomerdrive_paren.txt")}},
        "b\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(text_file(r, "output/selectie.pbn").empty(), !g.on);
  }
}

TEST(SettingsFile, ALaterParameterLineWins) {
  // Two boards of one partnership; the partnership totals need parameter 1 boards.
  const struct {
    const char* first;
    const char* later;
    bool in_totals;
  } cases[] = {{"24", "2", true}, {"2", "3", false}};
  for (const auto& g : cases) {
    SCOPED_TRACE(std::string(g.first) + " then " + g.later);
    std::string settings = replace(kExpectedSettings, line_of(kExpectedSettings, "parameter 1;"),
                                   std::string("parameter 1;") + g.first + ";;");
    settings = replace(settings, line_of(settings, "- Overig:"),
                       std::string("parameter 1;") + g.later + ";;");
    E2eResult r = run_kaartlens(
        {{kSettings, settings}, {"p.txt", fixture("competitie_gedoubleerd.txt")}}, "b\n\n");
    EXPECT_EQ(r.status, 0);
    // The totals block is the one the session overview shows below its two title lines.
    const std::string session = text_file(r, "output/Competitie20210114_Jan_de_Vries.txt");
    const std::string block = session.substr(session.find('\n', session.find('\n') + 1) + 1);
    ASSERT_NE(block, "");
    EXPECT_EQ(text_file(r, "output/overzicht.txt"), g.in_totals ? block : "");
  }
}

TEST(SettingsFile, ListCommandWritesTheSituationList) {
  E2eResult r = run_kaartlens({}, "l\n\ne\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(text_file(r, "output/lijst.txt"), kExpectedList);
}

}  // namespace
