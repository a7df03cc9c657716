#include "counting/ledger.h"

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
#include "support/platform.h"
#include "support/tekst.h"
#include "support/werkmap.h"

namespace {

// The digest of a page as the page chain makes it, from the page's text.
std::uint64_t digest_van(const std::string& pagina) {
  Werkmap map;
  map.schrijf("data/");
  map.maak_huidig();
  auto prog = std::make_unique<Programma>();
  std::ostringstream console, pbn, overzicht, standaard;
  s0150_print_lijst('p', standaard);
  lees_instellingen(standaard.str(), prog->cat, console);
  prog->run.con.out = &console;
  prog->run.file_in = "p.txt";
  verwerk_pagina_tekst(*prog, pagina, pbn, overzicht);
  return prog->tal.pagina.digest;
}

}  // namespace

TEST(PageDigest, SameBoardsGiveTheSameDigestWhateverSurroundsThem) {
  const std::string pagina = fixture("ria_paren_toernooi.txt");
  const std::uint64_t digest = digest_van(pagina);
  EXPECT_NE(digest, kDigestBegin);
  const struct {
    const char* wat;
    std::string pagina;
  } gevallen[] = {
      {"CR LF line ends", met_crlf(pagina)},
      {"furniture between boards",
       vervang(pagina, "Spel 5 (N/NZ)", "Vorig toernooi\n\nhttps://kwintaal.nl/x\nSpel 5 (N/NZ)")},
      {"another club line", vervang(pagina, "Club: BC De Troefkaart", "Club: BC Troefkaart")},
      {"trailing lines", pagina + "\n\nNieuw toernooi\n"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(digest_van(g.pagina), digest) << g.wat;
}

TEST(PageDigest, OneCardResultScoreOrBoardChangedGivesAnotherDigest) {
  const std::string pagina = fixture("toernooi_paren.txt");
  const std::uint64_t digest = digest_van(pagina);
  const struct {
    const char* wat;
    std::string pagina;
  } gevallen[] = {
      // North's two of spades changes places with West's four.
      {"one card", vervang(vervang(pagina, "S AH32 ", "S AH34 "), "S 654 ", "S 652 ")},
      {"result", vervang(pagina, "3SA = door O -400", "3SA +1 door O -430")},
      {"contract", vervang(pagina, "3SA = door O -400", "4SA = door O -400")},
      {"score", vervang(pagina, "Score 25,00%", "Score 26,00%")},
      {"board number", vervang(pagina, "Spel 2 (O/NZ)", "Spel 3 (O/NZ)")},
      {"a board less", pagina.substr(0, pagina.find("Spel 2 (O/NZ)"))},
  };
  for (const auto& g : gevallen) EXPECT_NE(digest_van(g.pagina), digest) << g.wat;
}

TEST(Ledger, LinesAndTheirLookUp) {
  EXPECT_EQ(grootboek_regel({"a_b_p.dat", "pagina 1.txt", "0123456789abcdef"}),
            "a_b_p.dat\tpagina 1.txt\t0123456789abcdef\n");
  EXPECT_EQ(grootboek_regel({"a_b_p.dat", "x\ny\rz\tw.txt", "0000000000000001"}),
            "a_b_p.dat\tx?y?z\tw.txt\t0000000000000001\n");
  EXPECT_EQ(digest_tekst(0xab), "00000000000000ab");

  const std::string grootboek =
      "a_b_p.dat\tp.txt\t00000000000000aa\n"
      "c_d_b.dat\tmet\ttab.txt\t00000000000000bb\r\n"
      "e_f_p.dat\tkort.txt\t00000000000000";  // cut short by a killed run
  const struct {
    const char* partnership;
    const char* digest;
    bool gevonden;
  } gevallen[] = {
      {"a_b_p.dat", "00000000000000aa", true},  {"c_d_b.dat", "00000000000000bb", true},
      {"a_b_p.dat", "00000000000000bb", false}, {"a_b_b.dat", "00000000000000aa", false},
      {"e_f_p.dat", "00000000000000ff", false}, {"p.txt", "00000000000000aa", false},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(staat_in_grootboek(grootboek, g.partnership, g.digest), g.gevonden)
        << g.partnership << " " << g.digest;
}

TEST(Ledger, ARecordAfterALineCutShortStartsOnALineOfItsOwn) {
  Werkmap map;
  map.maak_huidig();
  schrijf_bestand(grootboek_pad(), op_schijf("a_b_p.dat\tp.txt\t00000000000000aa\ne_f_p.dat\tkor"));
  Grootboek boek;
  noteer(boek, "g_h_p.dat\tq.txt\t00000000000000cc\n");
  noteer(boek, "i_j_p.dat\tr.txt\t00000000000000dd\n");
  EXPECT_EQ(lees_tekst(grootboek_pad()),
            "a_b_p.dat\tp.txt\t00000000000000aa\ne_f_p.dat\tkor\n"
            "g_h_p.dat\tq.txt\t00000000000000cc\ni_j_p.dat\tr.txt\t00000000000000dd\n");
  EXPECT_TRUE(al_geteld("g_h_p.dat", "00000000000000cc"));
  EXPECT_FALSE(al_geteld("e_f_p.dat", "00000000000000cc"));

  begin_grootboek_opnieuw(boek);
  EXPECT_FALSE(std::filesystem::exists(grootboek_pad()));
  noteer(boek, "k_l_p.dat\ts.txt\t00000000000000ee\n");
  EXPECT_EQ(lees_tekst(grootboek_pad()), "k_l_p.dat\ts.txt\t00000000000000ee\n");
}
