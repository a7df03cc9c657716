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
struct PageCase {
  // Line texts without their line ends; text() puts a newline after each. The index counts from 0,
  // as the line constants below do.
  std::vector<std::string> lines;

  PageCase() {
    std::istringstream in(fixture("toernooi_paren.txt"));
    for (std::string r; std::getline(in, r);) lines.push_back(r);
  }
  // Replaces one whole line and returns the page, so changes can be chained. An index past the end
  // throws through at() instead of quietly leaving the page as it was.
  PageCase& set(std::size_t i, const std::string& text) {
    lines.at(i) = text;
    return *this;
  }
  std::string text(std::size_t count = std::string::npos) const {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) out += lines[i] + "\n";
    return out;
  }
};

// Line numbers in the fixture.
constexpr std::size_t kOwner = 0, kEvent = 4, kFirstBoard = 8, kTopName = 9, kTopSpades = 10,
                      kMiddleLine = 13, kLeftSpades = 14, kSidesHearts = 15, kBottomClubs = 21,
                      kAuction = 26, kTrick = 32, kSecondBoard = 36;

// What one run left behind: its result, the contents of its work folder by name, and the paths
// found outside that folder, which the tests want to be empty.
struct Outcome {
  E2eResult outcome;
  std::map<std::string, std::string> files;
  std::vector<std::string> outside;
};

// Runs the program once on `page`, stored as p.txt in a work folder of its own, so no settings or
// output of an earlier case can influence the next. The default input names that page; nullopt
// closes standard input.
Outcome process(const std::string& page, const std::optional<std::string>& input = "p.txt\n\n") {
  WorkFolder w;
  w.write("p.txt", page);
  Outcome r;
  r.outcome = start_program(w, input);
  r.files = r.outcome.bytes;
  // Gathered here because the work folder object is local and ends with this function.
  r.outside = w.files_outside_work_folder();
  return r;
}

// File names only, as a set, so that a comparison fails on an extra file as well as on a missing
// one.
std::set<std::string> names(const std::map<std::string, std::string>& files) {
  std::set<std::string> out;
  for (const auto& [name, content] : files) out.insert(name);
  return out;
}

// The complete output of a run that stops right after the menu; compared as a whole, it also shows
// that nothing was printed in between.
std::string stopped(int code) {
  return menu_screen() + "\n" + error_tail(code);
}

// A status of 0 or 255 with the ending that belongs to it; anything else is a crash.
void expect_clean_end(const Outcome& r, const std::string& what) {
  const std::string& out = r.outcome.out;
  if (r.outcome.status == 0) {
    EXPECT_EQ(out.substr(out.size() - std::string(kClose).size()), kClose) << what;
  } else {
    EXPECT_EQ(r.outcome.status, 255) << what << "\n" << out << r.outcome.err;
    // Only the presence of some error code is checked here; a test that expects a particular code
    // compares it itself.
    EXPECT_NE(out.find("\nError("), std::string::npos) << what;
    EXPECT_EQ(out.substr(out.size() - kErrorEnd.size()), kErrorEnd) << what;
  }
  EXPECT_TRUE(r.outside.empty()) << what;
}

// Session names turn each separator into an underscore: event "../../x" becomes "______x", then
// come the date, an underscore and the owner "______buiten". Partnership names use a hyphen
// instead and keep the dots, giving "..-..-buiten".
TEST(HostilePage, NamesThatLookLikePathsStayInsideOutputAndData) {
  struct Case {
    std::string owner, event, partner;
    std::string session, partnership;  // file names without folder and extension
  } cases[] = {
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
  for (const Case& g : cases) {
    PageCase p;
    // The three names that end up in file names: owner and event in the session files, owner and
    // partner in the partnership file. The partner sits North, which the PBN check below relies
    // on.
    p.set(kOwner, "Toernooiresultaat " + g.owner)
        .set(kEvent, "Toernooi " + g.event)
        .set(kTopName, "N Niemand      N - " + g.partner);
    const Outcome r = process(p.text());
    const std::string session = "output/" + g.session;
    EXPECT_EQ(r.outcome.status, 0) << g.session << "\n" << r.outcome.out;
    // The exact set of files, so a name that slipped into another subfolder or a leftover file
    // fails too.
    EXPECT_EQ(names(r.files), (std::set<std::string>{
                                  "p.txt", "Init_Kaartlens.csv", session + ".pbn", session + ".txt",
                                  "data/" + g.partnership + ".dat", "data/geteld.txt"}))
        << g.session;
    EXPECT_TRUE(r.outside.empty()) << g.session;
    // Inside the files the names stay as the page wrote them.
    EXPECT_NE(r.files.at(session + ".pbn").find("[North \"" + g.partner + "\"]"), std::string::npos)
        << g.session;
  }
}

// Session files whose names are as long as a name may be (252 to 255 bytes, Linux's limit)
// are written through temporaries of names that fit, in a single-file run and in a batch.
TEST(HostilePage, SessionFileNamesOfTheLongestLengthAreWritten) {
  // "<event>20210207_jan_b.pbn": the event and 18 bytes.
  for (const std::size_t length : {252u, 255u}) {
    for (const std::string input : {"p.txt\n\n", "b\n\n"}) {
      PageCase p;
      // The 18 bytes are the date (8), "_jan_b" (6) and the extension (4), so 255 leaves an event
      // of 237 letters.
      const std::string event(length - 18, 'e');
      p.set(kEvent, "Toernooi " + event);
      const Outcome r = process(p.text(), input);
      const std::string session = "output/" + event + "20210207_jan_b";
      EXPECT_EQ(r.outcome.status, 0) << length << input << r.outcome.err;
      EXPECT_EQ(r.files.count(session + ".pbn"), 1u) << length << input;
      EXPECT_EQ(r.files.count(session + ".txt"), 1u) << length << input;
      for (const auto& [name, bytes] : r.files) EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
  }
}

TEST(HostilePage, NulAndFfBytesInsideLines) {
  struct Case {
    const char* what;
    std::size_t line;
    // Texts with a NUL are built with an explicit length, since a plain literal would end at the
    // first NUL.
    std::string text;
    int code;  // -1: the run completes
  } cases[] = {
      {"owner name", kOwner, std::string("Toernooiresultaat ja\0n\xff", 22), -1},
      {"partner name", kTopName, std::string("N Niemand      N - p\0i\xff", 24), -1},
      {"auction", kAuction, std::string("- pas\0 3SA \xff", 12), -1},
      {"holding", kTopSpades, "               S AH3\xff ", 6},
      {"played card", kTrick, std::string(" 1: KV K\0 K2 KA", 15), 1},
      {"first line", kOwner, std::string("\0Toernooiresultaat jan.b", 24), 0},
  };
  for (const Case& g : cases) {
    PageCase p;
    p.set(g.line, g.text);
    const Outcome r = process(p.text());
    expect_clean_end(r, g.what);
    EXPECT_EQ(r.outcome.status, g.code < 0 ? 0 : 255) << g.what;
    // Code 0 asks for an error stop without comparing its code; expect_clean_end has already
    // checked the ending.
    if (g.code > 0) {
      EXPECT_EQ(r.outcome.out, stopped(g.code)) << g.what;
    }
  }
}

TEST(HostilePage, HandOfFourteenCardsStopsWithTheCodeOfTheLineItOverflowsOn) {
  // One card moves from a hand to another, so the deal still holds 52 different cards.
  struct Case {
    const char* what;
    // Line index and new text. Each case changes two lines, one for the hand that gains the card
    // and one for the hand that loses it.
    std::vector<std::pair<std::size_t, std::string>> changes;
    int code;
  } cases[] = {
      {"bottom hand, 14th card in clubs",
       {{kMiddleLine, "W - kees       C 43           O - klaas"},
        {kBottomClubs, "               C VBT982 "}},
       27},
      {"top hand, 14th card with its clubs",
       {{kTopSpades, "               S AH432 "}, {kLeftSpades, "S 65           S BT97"}},
       13},
      {"right hand, 14th card with its clubs",
       {{kSidesHearts, "H BT98         H AH32"}, {kTopSpades + 1, "               H V "}},
       19},
  };
  for (const Case& g : cases) {
    PageCase p;
    for (const auto& [line, text] : g.changes) p.set(line, text);
    const Outcome r = process(p.text());
    EXPECT_EQ(r.outcome.out, stopped(g.code)) << g.what;
    EXPECT_EQ(r.outcome.status, 255) << g.what;
  }
}

TEST(HostilePage, PageCutOffAnywhereInABoardEndsCleanly) {
  const PageCase p;
  // From just before the first board marker (8 lines kept) up to the complete first board (36
  // lines kept), two runs for each length.
  for (std::size_t n = kFirstBoard; n <= kSecondBoard; ++n) {
    // Cut after a whole line, and in the middle of the next one.
    expect_clean_end(process(p.text(n)), "cut after line " + std::to_string(n));
    const std::string& next = p.lines[n];
    expect_clean_end(process(p.text(n) + next.substr(0, next.size() / 2)),
                     "cut inside line " + std::to_string(n));
  }
}

TEST(HostilePage, LinesOfSeveralMegabytes) {
  // 4 << 20 is 4,194,304 characters on one line.
  const std::string lengthy(4 << 20, 'x');
  std::string fit;
  // With the last "pas" added below, 1,048,577 calls and no trailing space.
  for (int i = 0; i < (1 << 20); ++i) fit += "pas ";
  fit += "pas";
  struct Case {
    const char* what;
    std::size_t line;
    std::string text;
    int code;  // -1: the run completes
  } cases[] = {
      {"page furniture", 1, "Club: " + lengthy, -1},
      {"a million calls", kAuction + 1, fit, -1},
      {"played cards", kTrick, " 1: " + fit, 1},
      {"partner name", kTopName, "N Niemand      N - " + lengthy, 40},  // no such file name
      {"owner name", kOwner, "Toernooiresultaat " + lengthy, 40},
  };
  for (const Case& g : cases) {
    PageCase p;
    p.set(g.line, g.text);
    const Outcome r = process(p.text());
    expect_clean_end(r, g.what);
    EXPECT_EQ(r.outcome.status, g.code < 0 ? 0 : 255) << g.what;
    if (g.code > 0) {
      // Only the ending is compared, which leaves open what the run prints before it stops.
      const std::string stop = error_tail(g.code);
      EXPECT_EQ(r.outcome.out.substr(r.outcome.out.size() - stop.size()), stop) << g.what;
    }
  }
}

TEST(HostilePage, MillionLinePageIsReadWhole) {
  PageCase p;
  std::vector<std::string> filler;
  for (int i = 0; i < 1000000; ++i) filler.push_back(i % 3 == 0 ? "" : "Club: regel");
  // The filler goes in front of the first board, so from here on the constants for board lines no
  // longer fit this page.
  p.lines.insert(p.lines.begin() + kFirstBoard, filler.begin(), filler.end());
  const Outcome r = process(p.text());
  EXPECT_EQ(r.outcome.status, 0);
  // Both boards stand after the filler, so a count of 2 shows that reading went on past the
  // million lines.
  EXPECT_NE(r.outcome.out.find("Bestand geconverteerd - 2 spellen."), std::string::npos)
      << r.outcome.out.substr(0, 2000);
}

// The inputs lack their final newline and any later answers, so each mode meets the end of input
// at a prompt or in the middle of a line.
TEST(NoHang, EveryModeEndsWhenStandardInputEnds) {
  const std::string page = PageCase().text();
  struct Case {
    const char* what;
    std::optional<std::string> input;  // nullopt: standard input closed
    std::map<std::string, std::string> files;
    int status;
  } cases[] = {
      {"menu, input closed", std::nullopt, {}, 0},
      {"single file", "p.txt", {{"p.txt", page}}, 0},
      {"batch", "b", {{"p.txt", page}}, 0},
      {"batch with trace", "t", {{"p.txt", page}}, 0},
      {"list", "l", {}, 0},
      {"settings rebuilt", "e", {{"Init_Kaartlens.csv", "kapot\n"}}, 0},
      {"error stop", "p.txt", {{"p.txt", "Toernooiresultaat x\n"}}, 255},
  };
  for (const Case& g : cases) {
    WorkFolder w;
    w.write(g.files);
    // The last argument limits the run time, so a hang becomes a failed status instead of blocking
    // the suite.
    const E2eResult u = start_program(w, g.input, 20);
    EXPECT_EQ(u.status, g.status) << g.what << " (124: it hung)";
  }
}

#else

// Keeps the suite visible as skipped on Windows, where the tests above are not compiled.
TEST(HostilePage, NeedsPosix) {
  GTEST_SKIP() << "these tests look under the working folder's parent and use timeout";
}

#endif

}  // namespace
