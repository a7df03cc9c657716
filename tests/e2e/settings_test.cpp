// The settings file Init_Kaartlens.csv at start-up (created, rebuilt, refused, read) and the
// situation list of the menu's L command, through the real program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/expected_files.h"
#include "support/platform.h"

namespace {

const char* const kInstellingen = "Init_Kaartlens.csv";

const std::string kEinde = "\nProgramma beeindigd. \n";

// The whole line of `tekst` that begins with `begin`, without its line feed.
std::string regel_van(const std::string& tekst, const std::string& begin) {
  const size_t start = ("\n" + tekst).find("\n" + begin);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no line begins with " << begin;
    return begin;
  }
  return tekst.substr(start, tekst.find('\n', start) - start);
}

TEST(SettingsFile, MissingFileIsWrittenWithTheDefaultsSilently) {
  E2eResult r = run_kaartlens({}, "e\n");
  EXPECT_EQ(r.out, menu_scherm() + kEinde);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(tekst_bestand(r, kInstellingen), kVerwachteInstellingen);
  EXPECT_EQ(r.files.count("Init_Kaartlens.csv.bak"), 0u);
}

TEST(SettingsFile, WrongLineCountIsRebuiltAfterKeepingABackupAndWaitsForEnter) {
  const std::string zonder_laatste =
      kVerwachteInstellingen.substr(0, kVerwachteInstellingen.rfind("122;"));
  const struct {
    const char* naam;
    std::string inhoud;
  } gevallen[] = {
      {"134 lines", zonder_laatste},
      {"136 lines", vervang(kVerwachteInstellingen, "\n6;x; ;", "\n- eigen notitie\n6;x;x;")},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The Enter after the notice is taken by the wait, so "e" reaches the menu.
    E2eResult r =
        run_kaartlens({{kInstellingen, g.inhoud}, {"Init_Kaartlens.csv.bak", "oud"}}, "\ne\n");
    EXPECT_EQ(r.out, kHerbouwMelding + menu_scherm() + kEinde);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(tekst_bestand(r, kInstellingen), kVerwachteInstellingen);
    EXPECT_EQ(r.bytes["Init_Kaartlens.csv.bak"], g.inhoud);  // a byte copy
  }
}

TEST(SettingsFile, SituationLinesOutOfOrderStopWithoutTouchingTheFile) {
  const std::string zes = regel_van(kVerwachteInstellingen, "6;");
  const std::string zeven = regel_van(kVerwachteInstellingen, "7;");
  const struct {
    const char* naam;
    std::string inhoud;
  } gevallen[] = {
      {"renumbered", vervang(kVerwachteInstellingen, "\n6;x; ;", "\n7;x; ;")},
      {"swapped",
       vervang(kVerwachteInstellingen, zes + "\n" + zeven + "\n", zeven + "\n" + zes + "\n")},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    E2eResult r = run_kaartlens({{kInstellingen, g.inhoud}}, "\n");
    EXPECT_EQ(r.out,
              "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n" + fout_einde(0));
    EXPECT_EQ(r.err,
              " - Bestand Init_Kaartlens.csv, regel 11: hier hoort situatie 6 (de situaties "
              "staan op volgorde, van 0 tot en met 122)\n");
    EXPECT_EQ(r.status, kFoutStatus);
    EXPECT_EQ(r.bytes[kInstellingen], g.inhoud);  // not a byte changed
    EXPECT_EQ(r.files.count("Init_Kaartlens.csv.bak"), 0u);
  }
}

TEST(SettingsFile, OnlyALowerCaseXAloneSwitchesOn) {
  // The selection switch of situation 1, which the pairs board counts.
  const struct {
    const char* veld;
    bool aan;
  } gevallen[] = {{"x", true}, {"X", false}, {" x", false}, {"xx", false}, {"", false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string("[") + g.veld + "]");
    const std::string instellingen =
        vervang(kVerwachteInstellingen, "\n1;x; ;", "\n1;x;" + std::string(g.veld) + ";");
    E2eResult r = run_kaartlens(
        {{kInstellingen, instellingen}, {"zomerdrive_paren.txt", fixture("zomerdrive_paren.txt")}},
        "b\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(tekst_bestand(r, "output/selectie.pbn").empty(), !g.aan);
  }
}

TEST(SettingsFile, ALaterParameterLineWins) {
  // Two boards of one partnership; the partnership totals need parameter 1 boards.
  const struct {
    const char* eerste;
    const char* later;
    bool in_totalen;
  } gevallen[] = {{"24", "2", true}, {"2", "3", false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.eerste) + " then " + g.later);
    std::string instellingen =
        vervang(kVerwachteInstellingen, regel_van(kVerwachteInstellingen, "parameter 1;"),
                std::string("parameter 1;") + g.eerste + ";;");
    instellingen = vervang(instellingen, regel_van(instellingen, "- Overig:"),
                           std::string("parameter 1;") + g.later + ";;");
    E2eResult r = run_kaartlens(
        {{kInstellingen, instellingen}, {"p.txt", fixture("competitie_gedoubleerd.txt")}}, "b\n\n");
    EXPECT_EQ(r.status, 0);
    // The totals block is the one the session overview shows below its two title lines.
    const std::string sessie = tekst_bestand(r, "output/Competitie20210114_Jan_de_Vries.txt");
    const std::string blok = sessie.substr(sessie.find('\n', sessie.find('\n') + 1) + 1);
    ASSERT_NE(blok, "");
    EXPECT_EQ(tekst_bestand(r, "output/overzicht.txt"), g.in_totalen ? blok : "");
  }
}

TEST(SettingsFile, ListCommandWritesTheSituationList) {
  E2eResult r = run_kaartlens({}, "l\n\ne\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(tekst_bestand(r, "output/lijst.txt"), kVerwachteLijst);
}

}  // namespace
