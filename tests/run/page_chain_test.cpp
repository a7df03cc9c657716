// The chain of one page run in memory, as the page fuzz target runs it: it writes what the
// file run writes, and pages with absurd numbers or odd lines end normally or with their
// stop code.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "counting/catalogue.h"
#include "counting/settings_file.h"
#include "run/page_loop.h"
#include "run/programma.h"
#include "support/bestanden.h"
#include "support/stop.h"
#include "support/werkmap.h"

namespace {

std::unique_ptr<Programma> nieuw_programma(std::ostream& console) {
  auto prog = std::make_unique<Programma>();
  std::ostringstream standaard;
  s0150_print_lijst('p', standaard);
  lees_instellingen(standaard.str(), prog->cat, console);
  prog->run.con.out = &console;
  return prog;
}

// The fixture with one line replaced.
std::string fixture_met(const std::string& oud, const std::string& nieuw) {
  std::string pagina = fixture("toernooi_paren.txt");
  const std::size_t pos = pagina.find(oud);
  EXPECT_NE(pos, std::string::npos) << oud;
  if (pos != std::string::npos) pagina.replace(pos, oud.size(), nieuw);
  return pagina;
}

TEST(PageChain, InMemoryRunWritesWhatTheFileRunWrites) {
  Werkmap map;
  map.schrijf({{"output/", ""}, {"data/", ""}, {"p.txt", fixture("toernooi_paren.txt")}});
  map.maak_huidig();

  std::ostringstream console_bestand;
  auto bestand = nieuw_programma(console_bestand);
  bestand->run.file_in = "p.txt";
  s0200_sessie(*bestand);
  bestand->grootboek.bestand.close();  // open for the whole run; Windows removes no open file
  std::filesystem::remove_all("data");
  std::filesystem::create_directories("data");

  std::ostringstream console_geheugen, pbn, overzicht;
  auto geheugen = nieuw_programma(console_geheugen);
  geheugen->run.file_in = "p.txt";
  verwerk_pagina_tekst(*geheugen, fixture("toernooi_paren.txt"), pbn, overzicht);

  const std::string naam = "output/Zondag_middag_toernooi_A20210207_jan_b";
  EXPECT_EQ(pbn.str(), lees_tekst(naam + ".pbn"));
  EXPECT_EQ(overzicht.str(), lees_tekst(naam + ".txt"));
  EXPECT_EQ(geheugen->run.file_out, bestand->run.file_out);
  EXPECT_EQ(console_geheugen.str(), console_bestand.str());
  EXPECT_EQ(geheugen->run.totaal_spel, 2);
}

TEST(PageChain, PageCountersStartAgainOnEveryPage) {
  Werkmap map;
  map.schrijf({{"data/", ""}});
  map.maak_huidig();
  std::ostringstream console, pbn, overzicht;
  auto prog = nieuw_programma(console);
  prog->run.spelnummer = prog->run.aant_spellen = 5;
  // A header without boards: nothing raises the counters again.
  const std::string pagina = fixture("toernooi_paren.txt");
  verwerk_pagina_tekst(*prog, pagina.substr(0, pagina.find("Spel ")), pbn, overzicht);
  EXPECT_EQ(prog->run.spelnummer, 0);
  EXPECT_EQ(prog->run.aant_spellen, 0);
}

TEST(PageChainRegression, FormerFindingsEndNormallyOrWithTheirCode) {
  struct Geval {
    const char* wat;
    std::string pagina;
    int code;  // -1: the page completes
  } gevallen[] = {
      // The contract's level plus six would pass the range of int: the trick count stays
      // absurd and the analysis rejects it.
      {"contract level beyond int",
       fixture_met("*Resultaat : 3SA = door O -400", "*Resultaat : 2147483647SA = door O -400"),
       56},
      {"result beyond int",
       fixture_met("*Resultaat : 3SA = door O -400", "*Resultaat : 3SA +2147483647 door O -400"),
       -1},
      {"result below int",
       fixture_met("*Resultaat : 3SA = door O -400", "*Resultaat : -2147483648SA -9 door O -400"),
       -1},
  };
  for (const Geval& g : gevallen) {
    Werkmap map;
    map.schrijf("data/");
    map.maak_huidig();
    std::ostringstream console, pbn, overzicht;
    auto prog = nieuw_programma(console);
    EXPECT_EQ(stop_code([&] { verwerk_pagina_tekst(*prog, g.pagina, pbn, overzicht); }), g.code)
        << g.wat;
  }
}

}  // namespace
