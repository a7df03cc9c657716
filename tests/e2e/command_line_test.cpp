// The command line: the habits --help, -h, /? and --version, and any other argument, are
// answered with the text about the program, in a folder that stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/version.h"
#include "support/e2e_harness.h"

namespace {

// Compared whole with what the program prints, so a changed word, space or line end in the
// program's text has to be changed here too. The version and its date are macros joined to the
// literals around them at compile time, so a new version needs no edit here.
const std::string kAbout =
    "Kaartlens - versie " KAARTLENS_VERSION " - d.d. " KAARTLENS_VERSION_DATE
    "\n"
    "\n"
    "Kaartlens zet de pagina's met persoonlijke resultaten die je uit Kwintaal hebt\n"
    "opgeslagen om in PBN-bestanden (een per pagina) en telt per spel welke situaties\n"
    "erin voorkwamen (openingen, volgbiedingen, contracten en hun afloop, lange\n"
    "kleuren, troefstart), hoe vaak en met welke score, per sessie en per partnership.\n"
    "\n"
    "Het werkt in de map waarin het gestart wordt: het leest de pagina's (*.txt) in\n"
    "die map, maakt daar de instellingen Init_Kaartlens.csv en de mappen output en\n"
    "data, en zet alles wat het maakt in de map output.\n"
    "\n"
    "Start het zonder argumenten; het menu vraagt wat het moet doen: een bestandsnaam\n"
    "voor een pagina, B (of alleen Enter) voor alle pagina's van de map, L voor de\n"
    "lijst met situaties, E om te stoppen.\n"
    "\n"
    "  kaartlens --help, -h of /?   deze tekst\n"
    "  kaartlens --version          deze tekst\n";

TEST(CommandLine, EveryArgumentIsAnsweredWithoutTouchingTheFolder) {
  // An argument counts only when it stands alone and matches exactly: --HELP is unknown, and
  // --help with -h is refused with the plural message. A refusal leaves standard output empty and
  // ends with 2.
  const struct Case {
    std::vector<std::string> arguments;
    std::string out, err;
    int status;
  } cases[] = {
      {{"--help"}, kAbout, "", 0},
      {{"-h"}, kAbout, "", 0},
      {{"/?"}, kAbout, "", 0},
      {{"--version"}, kAbout, "", 0},
      {{"b"}, "", "Onbekend argument: b\n\n" + kAbout, 2},
      {{"--HELP"}, "", "Onbekend argument: --HELP\n\n" + kAbout, 2},
      {{"zondagmiddag_20210207.txt"},
       "",
       "Onbekend argument: zondagmiddag_20210207.txt\n\n" + kAbout,
       2},
      {{"--help", "-h"}, "", "Onbekende argumenten: --help -h\n\n" + kAbout, 2},
  };
  for (const Case& c : cases) {
    // The dots tell the case of --help with -h from that of --help alone. Every case needs at
    // least one argument, because front() of an empty vector is undefined.
    SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " ..." : ""));
    WorkFolder folder;
    // One case passes this very name, so even a page that exists is not converted when named as an
    // argument.
    folder.write("zondagmiddag_20210207.txt", "een pagina\n");
    const E2eResult r = start_program_with_arguments(folder, c.arguments);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
    // The one file is the page written above.
    EXPECT_EQ(r.files.size(), 1u) << "no settings file, no output";
    EXPECT_FALSE(std::filesystem::exists(folder.path("data")));
    EXPECT_FALSE(std::filesystem::exists(folder.path("output")));
  }
}

}  // namespace
