#include "page/page_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "page/board.h"
#include "page/session.h"
#include "support/stop.h"
#include "support/werkmap.h"

namespace {

TEST(PageReader, SplitsAtFirstCarriageReturnElseLineFeed) {
  struct Case {
    std::string tekst;
    std::vector<std::string> regels;
  } cases[] = {
      {"", {}},
      {"a\nb", {"a", "b"}},  // the last line needs no line break
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"Datum\rverloren\n\nx", {"Datum", "", "x"}},  // text after a CR is lost
      {"\n\n", {"", ""}},
      {"a\r", {"a"}},
      {"a\rb\rc\nd", {"a", "d"}},
  };
  for (const Case& c : cases) {
    LineTable t;
    t.lnum = 7;
    lees_regels_uit_tekst(t, c.tekst);
    EXPECT_EQ(t.line, c.regels) << "[" << c.tekst << "]";
    EXPECT_EQ(t.regelnum(), static_cast<int>(c.regels.size()));
    EXPECT_EQ(t.lnum, 0);
  }
}

TEST(PageReader, KeepsLongLinesAndManyLinesWhole) {
  std::string lang(100000, 'x');
  std::string tekst;
  for (int i = 0; i < 40000; ++i) tekst += "r\n";
  tekst += lang;
  LineTable t;
  lees_regels_uit_tekst(t, tekst);
  ASSERT_EQ(t.regelnum(), 40001);
  EXPECT_EQ(t.line.back(), lang);
}

struct Pagina {
  std::string file_in;
  bool batch = false;
  LineTable regels;
  Session sessie;
  Board spel;
  std::ostringstream con;

  void lees() { s0300_sessie_lees_regels(PaginaBron{con, file_in, batch}, regels, sessie, spel); }
};

TEST(PageReader, ReadsTheFileAndResetsThePageState) {
  Werkmap map;
  map.schrijf("p.txt", "Toernooiresultaat jan\r\nDatum : 07-02-2021\r\n");
  Pagina p;
  p.file_in = map.pad("p.txt").string();
  p.spel.bod.assign(12, "pas");
  p.sessie = {"oud", "partner", PageKind::toernooi, Scoring::paren, false, true};
  p.lees();

  EXPECT_EQ(p.regels.line,
            (std::vector<std::string>{"Toernooiresultaat jan", "Datum : 07-02-2021"}));
  EXPECT_EQ(p.spel.biedingen(), 0);
  EXPECT_EQ(p.sessie.naam_1, "");
  EXPECT_EQ(p.sessie.naam_2, "");
  EXPECT_EQ(p.sessie.totaal_telling, 0);
  EXPECT_EQ(p.con.str(), "");
}

TEST(PageReader, FileThatCannotBeReadStopsAtThatFile) {
  // A folder stands where the page should be: opened it cannot be read, on every platform.
  Werkmap map;
  map.schrijf("map.txt/");
  const struct {
    std::string naam;
    bool batch;
    int code;
    std::string console, reden;
  } gevallen[] = {
      {"bestaat_niet.txt", true, 0, "Error bestand niet gevonden\n", ""},
      {"map.txt", true, 0, "Error bestand niet gevonden\n", "is een map"},
      {"map.txt", false, 9, "", "is een map"},
  };
  for (const auto& g : gevallen) {
    Pagina p;
    p.file_in = map.pad(g.naam).string();
    p.batch = g.batch;
    try {
      p.lees();
      ADD_FAILURE() << g.naam << " was read";
    } catch (const FatalError& fout) {
      EXPECT_EQ(fout.code(), g.code) << g.naam;
      EXPECT_EQ(fout.plaats.bestand, p.file_in);
      if (!g.reden.empty()) {
        EXPECT_EQ(fout.plaats.reden, g.reden) << g.naam;
      }
      EXPECT_FALSE(fout.plaats.regel);
    }
    EXPECT_EQ(p.con.str(), g.console) << g.naam;
  }
}

TEST(PageReader, ByteOrderMarksReadAsThePageWithout) {
  const std::string pagina = "Toernooiresultaat Ren\xc3\xa9\r\nDatum : 07-02-2021\r\n";
  std::string le = "\xff\xfe", be = "\xfe\xff";
  for (char c : std::string("Toernooiresultaat Ren\xe9\r\nDatum : 07-02-2021\r\n")) {
    le += c;
    le += '\0';
    be += '\0';
    be += c;
  }
  for (const std::string& inhoud : {pagina, "\xef\xbb\xbf" + pagina, le, be}) {
    Pagina p;
    lees_pagina_uit_tekst(p.regels, p.sessie, p.spel, inhoud);
    EXPECT_EQ(p.regels.line,
              (std::vector<std::string>{"Toernooiresultaat Ren\xc3\xa9", "Datum : 07-02-2021"}));
    EXPECT_FALSE(p.regels.onleesbaar);
  }
}

TEST(PageReader, Utf16CharacterThatCannotBeReadMarksItsLine) {
  const struct {
    std::string inhoud;
    int regel;
  } gevallen[] = {
      {std::string("\xff\xfe"
                   "a\0\n\0\x00\xdc\n\0",
                   10),
       1},                                          // a lone low surrogate
      {std::string("\xfe\xff\0a\0\n\0b\0", 9), 1},  // odd byte count
      {std::string("\xfe\xff\0a\0\n\0", 7), 0},     // ... after the last line end
      {std::string("\xfe\xff\0", 3), 0},            // nothing else
  };
  for (const auto& g : gevallen) {
    Pagina p;
    lees_pagina_uit_tekst(p.regels, p.sessie, p.spel, g.inhoud);
    EXPECT_EQ(p.regels.onleesbaar, g.regel) << g.regel;
  }
}

}  // namespace
