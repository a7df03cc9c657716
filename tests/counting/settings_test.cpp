#include "counting/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/fatal.h"
#include "counting/catalogue.h"
#include "counting/expected_files.h"
#include "counting/work_folder.h"

namespace {

const char* const kMelding =
    "\nLet op.\n"
    "Parameter bestand is niet correct en wordt opnieuw opgebouwd.\n"
    "Instellingen voor de type spellen waarvoor frequenties en score moeten worden geteld en de "
    "keuze welke\n"
    "type spellen in een selectie bestand moeten worden verzameld, worden teruggezet op de "
    "standaard instelling\n"
    "\nEigen voorkeuren kunnen worden ingesteld in 'Init_Kaartlens.csv'.\n"
    "\n<Enter> om door te gaan ... \n";

const char* const kFoutRegel = "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";

// The lines of a fresh settings file, without line ends.
std::vector<std::string> standaard_regels() {
  std::vector<std::string> regels;
  std::istringstream in(kVerwachteInstellingen);
  for (std::string r; std::getline(in, r);) regels.push_back(r);
  return regels;
}

std::string samen(const std::vector<std::string>& regels, const char* einde = "\n") {
  std::string s;
  for (const auto& r : regels) s += r + einde;
  return s;
}

// Index of the line that starts with `begin`.
size_t regel_met(const std::vector<std::string>& regels, const std::string& begin) {
  for (size_t i = 0; i < regels.size(); ++i)
    if (regels[i].rfind(begin, 0) == 0) return i;
  ADD_FAILURE() << "no line starts with " << begin;
  return 0;
}

struct Start {
  Catalogue cat;
  Console con;
  std::ostringstream console;
  std::istringstream toetsen{"\nvolgende"};
  Start() {
    con.out = &console;
    con.in = &toetsen;
  }
  void initialiseer() { s0090_initialiseer(cat, con); }
};

}  // namespace

TEST(SettingsFile, MissingFileIsCreatedWithDefaultsSilently) {
  WorkFolder map;
  Start s;
  s.initialiseer();
  EXPECT_EQ(lees_tekst(kInstellingenBestand), kVerwachteInstellingen);
  EXPECT_TRUE(std::filesystem::is_directory("output"));
  EXPECT_TRUE(std::filesystem::is_directory("data"));
  EXPECT_EQ(s.console.str(), "");
  EXPECT_EQ(s.toetsen.tellg(), 0) << "no wait for Enter";
  EXPECT_EQ(s.cat.minimum_partnership, 24);
  EXPECT_EQ(s.cat.minimum_situatie, 1);
  for (int n = 0; n <= 122; ++n) {
    EXPECT_EQ(s.cat.sel_print[n], 1) << n;
    EXPECT_EQ(s.cat.sel_pbn[n], 0) << n;
  }
  EXPECT_EQ(s.cat.sel_print[123], 0);
}

TEST(SettingsFile, WrongLineCountRebuildsKeepsBackupAndWaits) {
  auto korter = standaard_regels();
  korter.pop_back();
  auto langer = standaard_regels();
  langer.insert(langer.begin() + 20, "- eigen notitie");
  auto lange_regel = standaard_regels();  // 135 lines, but one of them counts twice
  lange_regel[0] += std::string(1000, '.');
  const struct {
    const char* naam;
    std::string inhoud;
  } gevallen[] = {{"134 lines", samen(korter)},
                  {"136 lines", samen(langer)},
                  {"line over 999 characters", samen(lange_regel)}};
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    WorkFolder map;
    schrijf_bytes(kInstellingenBestand, geval.inhoud);
    schrijf_bytes("Init_Kaartlens.csv.bak", "oude backup");
    Start s;
    s.initialiseer();
    EXPECT_EQ(lees_tekst(kInstellingenBestand), kVerwachteInstellingen);
    EXPECT_EQ(lees_bytes("Init_Kaartlens.csv.bak"), geval.inhoud);
    EXPECT_EQ(s.console.str(), kMelding);
    EXPECT_EQ(s.toetsen.tellg(), 1) << "one character read for Enter";
    EXPECT_EQ(s.cat.minimum_partnership, 24);
    EXPECT_EQ(s.cat.sel_print[122], 1);
  }
}

TEST(SettingsFile, BadSituationLinesStopWithMessageAndLeaveFileAlone) {
  const auto goed = standaard_regels();
  const size_t zes = regel_met(goed, "6;");
  const size_t overig = regel_met(goed, "- Overig");
  const struct {
    const char* naam;
    std::vector<std::string> regels;
  } gevallen[] = {
      {"swapped",
       [&] {
         auto r = goed;
         std::swap(r[zes], r[zes + 1]);
         return r;
       }()},
      {"renumbered",
       [&] {
         auto r = goed;
         r[zes] = "7;x; ;1K";
         return r;
       }()},
      {"situation past the last",
       [&] {
         auto r = goed;
         r.erase(r.begin() + static_cast<long>(overig));
         r.push_back("123;x; ;extra");
         return r;
       }()},
      {"situation without separators",
       [&] {
         auto r = goed;
         r[zes] = "6 x Een in een kleur";
         return r;
       }()},
      {"situation without its selection field",
       [&] {
         auto r = goed;
         r[zes] = "6;x";
         return r;
       }()},
      {"parameter without separators",
       [&] {
         auto r = goed;
         r[0] = "parameter 1 24";
         return r;
       }()},
      {"empty line",
       [&] {
         auto r = goed;
         r[overig] = "";
         return r;
       }()},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    WorkFolder map;
    const std::string inhoud = samen(geval.regels);
    schrijf_bytes(kInstellingenBestand, inhoud);
    Start s;
    try {
      s.initialiseer();
      ADD_FAILURE() << "no stop";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.code(), 0);
    }
    EXPECT_EQ(s.console.str(), kFoutRegel);
    EXPECT_EQ(lees_bytes(kInstellingenBestand), inhoud);
    EXPECT_FALSE(std::filesystem::exists("Init_Kaartlens.csv.bak"));
  }
}

TEST(SettingsFile, SwitchesParametersAndDescriptionsAsRead) {
  WorkFolder map;
  auto r = standaard_regels();
  r[regel_met(r, "1;")] = "1;X;x;Afspel";
  r[regel_met(r, "2;")] = "2; x;xx;Tegenspel";
  r[regel_met(r, "3;")] = "3;xx;X;Rondpas";
  r[regel_met(r, "4;")] = "4;;x;";
  r[regel_met(r, "5;")] = "5;x;x;Eigen tekst";
  r[regel_met(r, "- Wij openen")] = "parameter 1;  30;;later in het bestand";
  r[regel_met(r, "- Overig")] = "parameter 2;0";
  schrijf_bytes(kInstellingenBestand, samen(r, "\r\n"));  // CR LF line ends read the same
  Start s;
  s.initialiseer();
  EXPECT_EQ(s.console.str(), "");
  EXPECT_EQ(s.cat.minimum_partnership, 30) << "the later parameter line wins";
  EXPECT_EQ(s.cat.minimum_situatie, 0);
  const int print[] = {1, 0, 0, 0, 0, 1, 1};
  const int pbn[] = {0, 1, 0, 0, 1, 1, 0};
  for (int n = 0; n < 7; ++n) {
    EXPECT_EQ(s.cat.sel_print[n], print[n]) << n;
    EXPECT_EQ(s.cat.sel_pbn[n], pbn[n]) << n;
  }
  EXPECT_EQ(s.cat.stat_type[5], "Arbitrage                                ");
}

TEST(SettingsFile, SituationsWithoutLinesAreOff) {
  WorkFolder map;
  auto r = standaard_regels();
  r[regel_met(r, "121;")] = "- weg";
  r[regel_met(r, "122;")] = "nr weg";
  schrijf_bytes(kInstellingenBestand, samen(r));
  Start s;
  s.initialiseer();
  EXPECT_EQ(s.cat.sel_print[120], 1);
  EXPECT_EQ(s.cat.sel_print[121], 0);
  EXPECT_EQ(s.cat.sel_print[122], 0);
}

TEST(SettingsFile, LinesAreCountedInPiecesOf999Characters) {
  const std::string a998(998, 'a'), a999(999, 'a');
  const struct {
    std::string inhoud;
    int regels;
  } gevallen[] = {
      {"", 0},          {"a", 1},           {"a\n", 1},       {"\n\n", 2}, {"a\r\nb\rc\n", 3},
      {a998 + "\n", 1}, {a998 + "\r\n", 1}, {a999 + "\n", 2}, {a999, 1},   {a999 + a999 + "a", 3},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(tel_instellingen_regels(g.inhoud), g.regels) << "length " << g.inhoud.size();
}
