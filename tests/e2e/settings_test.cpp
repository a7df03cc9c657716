// The settings file Init_Kaartlens.csv at start-up (created, rebuilt, refused, read) and the
// situation list of the menu's L command, through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/expected_files.h"
#include "support/platform.h"

#ifdef _WIN32
#include "base/windows_api.h"
#endif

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
    EXPECT_EQ(r.bytes["Init_Kaartlens.csv.bak2"], "oud");     // the earlier backup moves on
  }
}

// Each rebuild keeps the player's file as the newest backup and moves the earlier ones on:
// three are kept, the oldest of them dropped when a fourth comes.
TEST(SettingsFile, EachRebuildKeepsThePlayersFileAsTheNewestOfThreeBackups) {
  const std::string damaged = kExpectedSettings.substr(0, kExpectedSettings.rfind("122;"));
  WorkFolder w;
  std::vector<std::string> own;  // the player's files, oldest first
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    own.push_back(
        replace(damaged, "parameter 1;24;", "parameter 1;" + std::to_string(round) + ";"));
    w.write(kSettings, own.back());
    const E2eResult r = start_program(w, "\ne\n");
    EXPECT_EQ(r.out, kRebuildMessage + menu_screen() + kEnd);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(text_file(r, kSettings), kExpectedSettings);
    std::map<std::string, std::string> backups;
    for (const auto& [name, bytes] : r.bytes)
      if (name.starts_with("Init_Kaartlens.csv.")) backups[name] = bytes;
    std::map<std::string, std::string> expected;
    const char* const names[] = {"Init_Kaartlens.csv.bak", "Init_Kaartlens.csv.bak2",
                                 "Init_Kaartlens.csv.bak3"};
    for (std::size_t k = 0; k < 3 && k < own.size(); ++k)
      expected[names[k]] = own[own.size() - 1 - k];
    EXPECT_EQ(backups, expected);
  }
}

// A spreadsheet adds empty lines, or lines of ";" alone, at the end of a file it saves: the
// file reads as without them, is not rebuilt and stays as it is.
TEST(SettingsFile, EmptyLinesAtTheEndReadAsTheFileWithoutThem) {
  const std::string own = settings_with_selection({1});
  const std::map<std::string, std::string> page = {{"p.txt", fixture("zomerdrive_paren.txt")}};
  auto with = [&](const std::string& settings) {
    auto files = page;
    files[kSettings] = settings;
    return run_kaartlens(files, "b\n\n");
  };
  const E2eResult original = with(own);
  ASSERT_EQ(original.status, 0);
  ASSERT_NE(text_file(original, "output/selectie.pbn"), "");
  for (const std::string& end : {std::string("\n"), std::string("\n\n\n"),
                                 std::string(";;;\n;;;\n"), std::string("\r\n;;;\r\n")}) {
    SCOPED_TRACE(end);
    const E2eResult r = with(own + end);
    EXPECT_EQ(r.out, original.out);
    EXPECT_EQ(r.status, 0);
    auto files = r.bytes;
    EXPECT_EQ(files[kSettings], own + end);
    files[kSettings] = own;
    EXPECT_EQ(files, original.bytes);
  }
}

// A settings file that is there but cannot be read stops with 40 at that file and changes
// nothing: no backup, no defaults, no folders. Unreadable for lack of permission as a user
// (root reads every file), for a folder in its place, and on Windows for another program that
// holds the file open without letting others read it.
TEST(SettingsFile, AFileThatCannotBeReadStopsWith40AndChangesNothing) {
  const std::string own = settings_with_minimum(2);
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string reason;
    std::function<std::optional<E2eResult>(WorkFolder&)> run;
  };
  std::vector<Case> cases = {
      {"a folder in its place",
       {{"Init_Kaartlens.csv/", ""}},
       "is een map",
       [](WorkFolder& w) { return start_program(w, "b\n\n"); }},
  };
#ifdef _WIN32
  cases.push_back(
      {"held by another program", {{kSettings, own}}, "geen toegang", [](WorkFolder& w) {
         const HANDLE held = CreateFileW(w.path(kSettings).c_str(), GENERIC_READ, 0, nullptr,
                                         OPEN_EXISTING, 0, nullptr);
         EXPECT_NE(held, INVALID_HANDLE_VALUE);
         E2eResult r = start_without_files(w, "b\n\n");
         CloseHandle(held);
         r.bytes = w.files();
         return std::optional<E2eResult>(r);
       }});
#else
  cases.push_back(
      {"no permission to read it", {{kSettings, own}}, "geen toegang", [](WorkFolder& w) {
         std::filesystem::permissions(w.path(kSettings), std::filesystem::perms::none);
         return start_program_unprivileged(w, "b\n\n");
       }});
#endif
  bool unprivileged_left_out = false;
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    WorkFolder w;
    w.write(g.files);
    w.write("p.txt", fixture("toernooi_paren.txt"));
    const std::optional<E2eResult> r = g.run(w);
    if (!r) {
      unprivileged_left_out = true;
      continue;
    }
    EXPECT_EQ(r->out, error_tail(40));
    EXPECT_EQ(r->err,
              " - Uitvoer bestand kan niet worden geopened.\n - Bestand Init_Kaartlens.csv: " +
                  g.reason + "\n");
    EXPECT_EQ(r->status, kErrorStatus);
    std::map<std::string, std::string> expected = {{"p.txt", fixture("toernooi_paren.txt")}};
    if (g.files.count(kSettings)) expected[kSettings] = own;
    EXPECT_EQ(r->bytes, expected);
  }
  if (unprivileged_left_out)
    GTEST_SKIP() << "the unreadable file: no unprivileged user who can run the program";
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
    const std::string totals = text_file(r, "output/overzicht.txt");
    if (g.in_totals) {
      EXPECT_EQ(totals, block);
    } else {
      EXPECT_EQ(totals.substr(0, totals.find('\n') + 1),
                "Dit overzicht is leeg: geen enkel partnership heeft 3 spellen of meer.\n");
    }
  }
}

TEST(SettingsFile, ListCommandWritesTheSituationList) {
  E2eResult r = run_kaartlens({}, "l\n\ne\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(text_file(r, "output/lijst.txt"), kExpectedList);
}

}  // namespace
