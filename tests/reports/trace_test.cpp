#include "reports/trace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/console.h"
#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"
#include "support/board_builder.h"

using namespace std::string_literals;

namespace {

// Owner South, partner North, West dealer; we play 4H after a five-call auction.
struct TraceBoard {
  std::string file_out;
  Session sessie;
  Board spel;
  Facts f;

  TraceBoard() {
    file_out = "output/Zomerdrive20240611_Jan.pbn";
    sessie.naam_1 = "Jan";
    sessie.naam_2 = "Piet";
    sessie.scoring = Scoring::paren;
    spel.number = 7;
    testbord::zet_rollen(spel, Zetel::S);
    spel.dealer = Zetel::W;
    spel.bod = {"pas", "1H", "pas", "4H", "pas"};
    spel.leider = Zetel::S;
    spel.record.contract = "4H";
    spel.slagen_geboden = 10;
    spel.slagen_gemaakt = 11;
    spel.record.resultaat = "+1";
    spel.score = "450";
    spel.iscoreMP_IMP = 62.5f;
    spel.played = {"CA", "SK", "S2", "S5"};
    f.hcp = {11, 6, 14, 9};
    f.kwetsbaarheid = Kwetsbaarheid::wij;
    f.openaar = Zetel::S;
    f.opening = "1H";
    f.speelsoort = 'H';
  }

  std::string trace() const {
    std::ostringstream con;
    s0010_TestPrint(con, file_out, sessie, spel, f);
    return con.str();
  }
};

std::vector<std::string> regels(const std::string& tekst) {
  std::vector<std::string> r;
  std::istringstream in(tekst);
  for (std::string regel; std::getline(in, regel);) r.push_back(regel);
  return r;
}

std::string opgevuld(std::string s) {
  s.resize(41, ' ');
  return s;
}

const std::string kKoppen =
    "                                                    aantal\n"
    "   nr omschrijving                              sessie     totaal\n";

}  // namespace

TEST(TraceBoard, PlayedBoardWithFiveCalls) {
  TraceBoard b;
  EXPECT_EQ(b.trace(),
            "\n"
            "file_out=output/Zomerdrive20240611_Jan.pbn, board=7, Jan - Piet - paren\n"
            "rondpas=0, stilzit=0, arbitrage=0\n"
            "speler_1=S (14 hcp), speler_2=N (11 hcp), rho=E (6 p), lho=W (9 p)\n"
            "dealer=W (lho), kwetsbaarheid=w \n"
            "openaar=S (speler_1 - Jan), opening=1H (14 p)\n"
            "Aantal biedingen=5\n"
            "bod[1]=pas  bod[2]=1H  bod[3]=pas  bod[4]=4H  \n"
            "bod[5]=pas  \n"
            "leider=S (speler_1 - Jan) \n"
            "Wij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK\n"
            "Resultaat '+1' (11 slagen) =450, score=62.50%\n"
            "\n" +
                kKoppen);
}

TEST(TraceBoard, RolesOfDealerOpenerAndDeclarer) {
  struct Geval {
    Zetel zit;
    const char *dealer, *openaar, *leider, *speelt;
  };
  const Geval gevallen[] = {
      {Zetel::S, "dealer=S (speler_1), kwetsbaarheid=w ",
       "openaar=S (speler_1 - Jan), opening=1H (14 p)", "leider=S (speler_1 - Jan) ",
       "Wij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
      {Zetel::W, "dealer=W (lho), kwetsbaarheid=w ", "openaar=W (lho), opening=1H (9 p)",
       "leider=W (lho) ", "Zij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
      {Zetel::E, "dealer=E (rho), kwetsbaarheid=w ", "openaar=E (rho), opening=1H (6 p)",
       "leider=E (rho) ", "Zij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
      {Zetel::N, "dealer=N (speler_2), kwetsbaarheid=w ",
       "openaar=N (speler_2 - Piet), opening=1H (11 p)", "leider=N (speler_2 - Piet) ",
       "Wij spelen 4H (10 slagen), speelsoort=H, uitkomst=SK"},
  };
  for (const Geval& g : gevallen) {
    TraceBoard b;
    b.spel.dealer = b.f.openaar = g.zit;
    b.spel.leider = g.zit;
    const std::vector<std::string> r = regels(b.trace());
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(r[4], g.dealer);
    EXPECT_EQ(r[5], g.openaar);
    EXPECT_EQ(r[9], g.leider);
    EXPECT_EQ(r[10], g.speelt);
  }
}

// Passed out at butler: four calls fill exactly one line, the board has no declarer (shown
// as '-', labelled as the partner), no contract, strain or lead, and the opener is the seat
// the analysis leaves (North).
TEST(TraceBoard, PassedOutBoardWithFourCalls) {
  TraceBoard b;
  b.sessie.scoring = Scoring::butler;
  b.spel.bod = {"pas", "pas", "pas", "pas"};
  b.spel.afloop = Afloop::rondpas;
  b.spel.leider.reset();
  b.spel.record.contract.clear();
  b.spel.record.resultaat.clear();
  b.spel.slagen_geboden = 0;
  b.spel.slagen_gemaakt = 0;
  b.spel.score = "0";
  b.spel.iscoreMP_IMP = -0.4f;
  b.spel.played.clear();
  b.f.openaar = Zetel::N;
  b.f.opening.clear();
  b.f.speelsoort = 0;
  EXPECT_EQ(b.trace(),
            "\n"
            "file_out=output/Zomerdrive20240611_Jan.pbn, board=7, Jan - Piet - butler\n"
            "rondpas=1, stilzit=0, arbitrage=0\n"
            "speler_1=S (14 hcp), speler_2=N (11 hcp), rho=E (6 p), lho=W (9 p)\n"
            "dealer=W (lho), kwetsbaarheid=w \n"
            "openaar=N (speler_2 - Piet), opening= (11 p)\n"
            "Aantal biedingen=4\n"
            "bod[1]=pas  bod[2]=pas  bod[3]=pas  bod[4]=pas  \n"
            "leider=- (speler_2 - Piet) \n"
            "Zij spelen  (0 slagen), speelsoort=-, uitkomst=\n"
            "Resultaat '' (0 slagen) =0, score=-0.40\n"
            "\n"s +
                kKoppen);
}

TEST(TraceBoard, EmptyAuctionStillShowsItsFirstEntry) {
  TraceBoard b;
  b.spel.bod.clear();
  const std::vector<std::string> r = regels(b.trace());
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[6], "Aantal biedingen=0");
  EXPECT_EQ(r[7], "bod[1]=  ");
  EXPECT_EQ(r[8], "leider=S (speler_1 - Jan) ");
}

TEST(TraceBoard, UnknownVulnerabilityShowsADash) {
  TraceBoard b;
  b.f.kwetsbaarheid.reset();
  EXPECT_EQ(regels(b.trace())[4], "dealer=W (lho), kwetsbaarheid=- ");
}

TEST(TraceSituation, OneLineWithSessionAndPartnershipCounts) {
  Tallies tal;
  tal.pagina.lijst.emplace_back();
  tal.session[33].count = 2;
  tal.stat_tot()[33].count = 15;
  tal.session[0].count = 1;
  tal.stat_tot()[0].count = 123456;
  std::ostringstream con;
  for (int n : {0, 33}) {
    trace_situatie_begin(con, n);
    trace_situatie_eind(con, tal, n);
  }
  const std::string verwacht = "   0 " + opgevuld("Totaal") + "     1     123456\n" + "  33 " +
                               opgevuld("Muiderberg (0-11)") + "     2         15\n";
  EXPECT_EQ(con.str(), verwacht);
  EXPECT_EQ(verwacht.find('\n'), 63u);
}

TEST(TracePause, PromptsAndReadsOneCharacter) {
  Console run;
  std::ostringstream con;
  std::istringstream toetsen("\n\n");
  run.out = &con;
  run.in = &toetsen;
  trace_pauze(run);
  EXPECT_EQ(con.str(), "\nEnter om door te gaan....");
  EXPECT_EQ(toetsen.tellg(), 1);

  std::istringstream leeg;
  run.in = &leeg;
  trace_pauze(run);  // returns at end of input
  EXPECT_EQ(con.str(), "\nEnter om door te gaan....\nEnter om door te gaan....");
}
