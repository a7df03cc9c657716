#include "page/page_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "page/board.h"
#include "page/session.h"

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
    EXPECT_EQ(t.regelnum, static_cast<int>(c.regels.size()));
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
  ASSERT_EQ(t.regelnum, 40001);
  EXPECT_EQ(t.line.back(), lang);
}

struct Pagina {
  std::string file_in;
  LineTable regels;
  Session sessie;
  Board spel;
  std::ostringstream con;
};

TEST(PageReader, ReadsTheFileAndResetsThePageState) {
  auto pad = std::filesystem::temp_directory_path() / "kaartlens_page_reader_test.txt";
  std::ofstream(pad, std::ios::binary) << "Toernooiresultaat jan\r\nDatum : 07-02-2021\r\n";
  Pagina p;
  p.file_in = pad.string();
  p.spel.biedingen = 12;
  p.sessie = {"oud", "partner", "MP", 1, 0, 1, 0, 0, 1};
  s0300_sessie_lees_regels(p.file_in, p.con, p.regels, p.sessie, p.spel);
  std::filesystem::remove(pad);

  EXPECT_EQ(p.regels.line,
            (std::vector<std::string>{"Toernooiresultaat jan", "Datum : 07-02-2021"}));
  EXPECT_EQ(p.spel.biedingen, 0);
  EXPECT_EQ(p.sessie.naam_1, "");
  EXPECT_EQ(p.sessie.naam_2, "");
  EXPECT_EQ(p.sessie.totaal_telling, 0);
  EXPECT_EQ(p.con.str(), "");
}

TEST(PageReader, MissingFileSaysSoAndStopsWithCode0) {
  Pagina p;
  p.file_in = (std::filesystem::temp_directory_path() / "kaartlens_bestaat_niet.txt").string();
  try {
    s0300_sessie_lees_regels(p.file_in, p.con, p.regels, p.sessie, p.spel);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.code(), 0);
  }
  EXPECT_EQ(p.con.str(), "Error bestand niet gevonden\n");
}

}  // namespace
