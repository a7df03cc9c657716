// Hostile and broken pages: whatever a page holds, a run ends normally (status 0) or in the
// error stop with a code (status 255); it never crashes, hangs, or writes a file outside the
// folders output and data of its working folder.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_harness.h"

namespace {

#ifndef _WIN32

// The tournament fixture as lines, to be changed one line at a time.
struct Pagina {
  std::vector<std::string> regels;

  Pagina() {
    std::istringstream in(fixture("toernooi_paren.txt"));
    for (std::string r; std::getline(in, r);) regels.push_back(r);
  }
  Pagina& zet(std::size_t i, const std::string& tekst) {
    regels.at(i) = tekst;
    return *this;
  }
  std::string tekst(std::size_t aantal = std::string::npos) const {
    std::string uit;
    for (std::size_t i = 0; i < regels.size() && i < aantal; ++i) uit += regels[i] + "\n";
    return uit;
  }
};

// Line numbers in the fixture.
constexpr std::size_t kEigenaar = 0, kEvent = 4, kEersteSpel = 8, kBovenNaam = 9,
                      kBovenSchoppen = 10, kMiddenRegel = 13, kLinksSchoppen = 14, kZijHarten = 15,
                      kOnderKlaveren = 21, kBieding = 26, kSlag = 32, kTweedeSpel = 36;

struct Afloop {
  E2eResult uitkomst;
  std::map<std::string, std::string> bestanden;
  std::vector<std::string> buiten;
};

Afloop verwerk(const std::string& pagina, const std::optional<std::string>& invoer = "p.txt\n\n") {
  Werkmap w;
  w.schrijf("p.txt", pagina);
  Afloop r;
  r.uitkomst = start_programma(w, invoer);
  r.bestanden = r.uitkomst.bytes;
  r.buiten = w.bestanden_buiten_werkmap();
  return r;
}

std::set<std::string> namen(const std::map<std::string, std::string>& bestanden) {
  std::set<std::string> uit;
  for (const auto& [naam, inhoud] : bestanden) uit.insert(naam);
  return uit;
}

std::string gestopt(int code) {
  return menu_scherm() + "\n" + fout_einde(code);
}

// A status of 0 or 255 with the ending that belongs to it; anything else is a crash.
void verwacht_nette_afloop(const Afloop& r, const std::string& wat) {
  const std::string& out = r.uitkomst.out;
  if (r.uitkomst.status == 0) {
    EXPECT_EQ(out.substr(out.size() - std::string(kAfsluiten).size()), kAfsluiten) << wat;
  } else {
    EXPECT_EQ(r.uitkomst.status, 255) << wat << "\n" << out << r.uitkomst.err;
    EXPECT_NE(out.find("\nError("), std::string::npos) << wat;
    EXPECT_EQ(out.substr(out.size() - kFoutEinde.size()), kFoutEinde) << wat;
  }
  EXPECT_TRUE(r.buiten.empty()) << wat;
}

TEST(HostilePage, NamesThatLookLikePathsStayInsideOutputAndData) {
  struct Geval {
    std::string eigenaar, event, partner;
    std::string sessie, partnership;  // file names without folder and extension
  } gevallen[] = {
      {"../../buiten", "../../x", "..\\..\\y", "______x20210207_______buiten",
       "..-..-buiten_..-..-y_p"},
      {"/etc/passwd", "/tmp/x y", "/root", "_tmp_x_y20210207__etc_passwd", "-etc-passwd_-root_p"},
      {"C:\\Windows\\win", "a:b\\c", "c:\\x", "a_b_c20210207_C__Windows_win",
       "C--Windows-win_c--x_p"},
      {"jan\tde\x01vries\x1b[0m",
       "ev\x7f"
       "ent",
       "p\x02q", "ev_ent20210207_jan_de_vries__0m", "jan-de-vries-[0m_p-q_p"},
  };
  for (const Geval& g : gevallen) {
    Pagina p;
    p.zet(kEigenaar, "Toernooiresultaat " + g.eigenaar)
        .zet(kEvent, "Toernooi " + g.event)
        .zet(kBovenNaam, "N Niemand      N - " + g.partner);
    const Afloop r = verwerk(p.tekst());
    const std::string sessie = "output/" + g.sessie;
    EXPECT_EQ(r.uitkomst.status, 0) << g.sessie << "\n" << r.uitkomst.out;
    EXPECT_EQ(
        namen(r.bestanden),
        (std::set<std::string>{"p.txt", "Init_Kaartlens.csv", sessie + ".pbn", sessie + ".txt",
                               "data/" + g.partnership + ".dat", "data/geteld.txt"}))
        << g.sessie;
    EXPECT_TRUE(r.buiten.empty()) << g.sessie;
    // Inside the files the names stay as the page wrote them.
    EXPECT_NE(r.bestanden.at(sessie + ".pbn").find("[North \"" + g.partner + "\"]"),
              std::string::npos)
        << g.sessie;
  }
}

TEST(HostilePage, NulAndFfBytesInsideLines) {
  struct Geval {
    const char* wat;
    std::size_t regel;
    std::string tekst;
    int code;  // -1: the run completes
  } gevallen[] = {
      {"owner name", kEigenaar, std::string("Toernooiresultaat ja\0n\xff", 22), -1},
      {"partner name", kBovenNaam, std::string("N Niemand      N - p\0i\xff", 24), -1},
      {"auction", kBieding, std::string("- pas\0 3SA \xff", 12), -1},
      {"holding", kBovenSchoppen, "               S AH3\xff ", 6},
      {"played card", kSlag, std::string(" 1: KV K\0 K2 KA", 15), 1},
      {"first line", kEigenaar, std::string("\0Toernooiresultaat jan.b", 24), 0},
  };
  for (const Geval& g : gevallen) {
    Pagina p;
    p.zet(g.regel, g.tekst);
    const Afloop r = verwerk(p.tekst());
    verwacht_nette_afloop(r, g.wat);
    EXPECT_EQ(r.uitkomst.status, g.code < 0 ? 0 : 255) << g.wat;
    if (g.code > 0) {
      EXPECT_EQ(r.uitkomst.out, gestopt(g.code)) << g.wat;
    }
  }
}

TEST(HostilePage, HandOfFourteenCardsStopsWithTheCodeOfTheLineItOverflowsOn) {
  // One card moves from a hand to another, so the deal still holds 52 different cards.
  struct Geval {
    const char* wat;
    std::vector<std::pair<std::size_t, std::string>> wijzigingen;
    int code;
  } gevallen[] = {
      {"bottom hand, 14th card in clubs",
       {{kMiddenRegel, "W - kees       C 43           O - klaas"},
        {kOnderKlaveren, "               C VBT982 "}},
       27},
      {"top hand, 14th card with its clubs",
       {{kBovenSchoppen, "               S AH432 "}, {kLinksSchoppen, "S 65           S BT97"}},
       13},
      {"right hand, 14th card with its clubs",
       {{kZijHarten, "H BT98         H AH32"}, {kBovenSchoppen + 1, "               H V "}},
       19},
  };
  for (const Geval& g : gevallen) {
    Pagina p;
    for (const auto& [regel, tekst] : g.wijzigingen) p.zet(regel, tekst);
    const Afloop r = verwerk(p.tekst());
    EXPECT_EQ(r.uitkomst.out, gestopt(g.code)) << g.wat;
    EXPECT_EQ(r.uitkomst.status, 255) << g.wat;
  }
}

TEST(HostilePage, PageCutOffAnywhereInABoardEndsCleanly) {
  const Pagina p;
  for (std::size_t n = kEersteSpel; n <= kTweedeSpel; ++n) {
    // Cut after a whole line, and in the middle of the next one.
    verwacht_nette_afloop(verwerk(p.tekst(n)), "cut after line " + std::to_string(n));
    const std::string& volgende = p.regels[n];
    verwacht_nette_afloop(verwerk(p.tekst(n) + volgende.substr(0, volgende.size() / 2)),
                          "cut inside line " + std::to_string(n));
  }
}

TEST(HostilePage, LinesOfSeveralMegabytes) {
  const std::string lang(4 << 20, 'x');
  std::string passen;
  for (int i = 0; i < (1 << 20); ++i) passen += "pas ";
  passen += "pas";
  struct Geval {
    const char* wat;
    std::size_t regel;
    std::string tekst;
    int code;  // -1: the run completes
  } gevallen[] = {
      {"page furniture", 1, "Club: " + lang, -1},
      {"a million calls", kBieding + 1, passen, -1},
      {"played cards", kSlag, " 1: " + passen, 1},
      {"partner name", kBovenNaam, "N Niemand      N - " + lang, 40},  // no such file name
      {"owner name", kEigenaar, "Toernooiresultaat " + lang, 40},
  };
  for (const Geval& g : gevallen) {
    Pagina p;
    p.zet(g.regel, g.tekst);
    const Afloop r = verwerk(p.tekst());
    verwacht_nette_afloop(r, g.wat);
    EXPECT_EQ(r.uitkomst.status, g.code < 0 ? 0 : 255) << g.wat;
    if (g.code > 0) {
      const std::string stop = fout_einde(g.code);
      EXPECT_EQ(r.uitkomst.out.substr(r.uitkomst.out.size() - stop.size()), stop) << g.wat;
    }
  }
}

TEST(HostilePage, MillionLinePageIsReadWhole) {
  Pagina p;
  std::vector<std::string> vulsel;
  for (int i = 0; i < 1000000; ++i) vulsel.push_back(i % 3 == 0 ? "" : "Club: regel");
  p.regels.insert(p.regels.begin() + kEersteSpel, vulsel.begin(), vulsel.end());
  const Afloop r = verwerk(p.tekst());
  EXPECT_EQ(r.uitkomst.status, 0);
  EXPECT_NE(r.uitkomst.out.find("Bestand geconverteerd - 2 spellen."), std::string::npos)
      << r.uitkomst.out.substr(0, 2000);
}

TEST(NoHang, EveryModeEndsWhenStandardInputEnds) {
  const std::string pagina = Pagina().tekst();
  struct Geval {
    const char* wat;
    std::optional<std::string> invoer;  // nullopt: standard input closed
    std::map<std::string, std::string> bestanden;
    int status;
  } gevallen[] = {
      {"menu, input closed", std::nullopt, {}, 0},
      {"single file", "p.txt", {{"p.txt", pagina}}, 0},
      {"batch", "b", {{"p.txt", pagina}}, 0},
      {"batch with trace", "t", {{"p.txt", pagina}}, 0},
      {"list", "l", {}, 0},
      {"settings rebuilt", "e", {{"Init_Kaartlens.csv", "kapot\n"}}, 0},
      {"error stop", "p.txt", {{"p.txt", "Toernooiresultaat x\n"}}, 255},
  };
  for (const Geval& g : gevallen) {
    Werkmap w;
    w.schrijf(g.bestanden);
    const E2eResult u = start_programma(w, g.invoer, 20);
    EXPECT_EQ(u.status, g.status) << g.wat << " (124: it hung)";
  }
}

#else

TEST(HostilePage, NeedsPosix) {
  GTEST_SKIP() << "these tests look under the working folder's parent and use timeout";
}

#endif

}  // namespace
