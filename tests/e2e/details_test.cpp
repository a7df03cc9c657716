// The details logs of a batch over the example folder: the lines of six boards, two from
// each page, whose situations were worked out by hand from the page text (hands, auction,
// result and who sits where). The types of the same boards are checked through the session
// overviews in overview_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"

namespace {

struct PageCase {
  const char* file;
  const char* event;  // as it stands in the details lines
};
const PageCase kSunday{"zondagmiddag_20210207.txt", "Zondag_middag_toernooi A"};
const PageCase kCompetition{"competitie_20210311.txt", "Competitie"};
const PageCase kButler{"butler_20210216.txt", "Butler_dinsdagavond"};

struct CountedHand {
  PageCase page;
  int board;
  std::string txt, csv;  // every details line of the board, in order
};

// The lines of `log` that belong to board `board` of the page with event `event`.
std::string lines_of_board(const std::string& log, bool csv, const PageCase& p, int board) {
  char nr[16];
  std::snprintf(nr, sizeof nr, "spel=%4d ", board);
  const std::string key_txt = std::string(nr);
  const std::string event_txt = std::string(" - ") + p.event + " - ";
  const std::string key_csv = std::string(";") + p.event + ";" + std::to_string(board) + ";";
  std::string out;
  for (const std::string& r : lines_of(log)) {
    const bool belongs =
        csv ? r.find(key_csv) != std::string::npos
            : r.find(key_txt) != std::string::npos && r.find(event_txt) != std::string::npos;
    if (belongs) out += r + "\n";
  }
  return out;
}

TEST(Details, HandCheckedBoardsOfEveryExamplePage) {
  const std::vector<CountedHand> boards = {
      // South (jan.b) opens 1S with 16 points; West passes, so no overcall counts. East
      // declares 4D doubled, one down: 4D is a part score, doubled and down. rho declares, so
      // jan.b leads: every count is his (type 1).
      {kSunday, 3,
       R"(07-02-2021 spel=   3  i=   2 =Tegenspel                                 - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   3  i=   6 =Een in een kleur                          - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   3  i=  10 =1S                                        - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   3  i= 106 =Deelscore                                 - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   3  i= 107 =Deelscore (troef)                         - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   3  i= 109 =Gedoubleerde deelscore                    - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   3  i= 110 =Gedoubleerde deelscore (down)             - Zondag_middag_toernooi A - jan.b & mieke - paren
)",
       R"(2;Tegenspel                                ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
6;Een in een kleur                         ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
10;1S                                       ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
106;Deelscore                                ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
107;Deelscore (troef)                        ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
109;Gedoubleerde deelscore                   ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
110;Gedoubleerde deelscore (down)            ;07-02-2021;Zondag_middag_toernooi A;3;jan.b;mieke;paren;
)"},
      // West (lho) opens 1NT with 16 points, North (mieke) overcalls 2C holding four spades
      // but three hearts, so 84 counts and 85 does not; all three are mieke's (type 2). East
      // (rho) declares 2D one down: jan.b's defence (type 1).
      {kSunday, 7,
       R"(07-02-2021 spel=   7  i=   2 =Tegenspel                                 - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   7  i=  64 =1SA                                       - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   7  i=  67 =1SA (15-17)                               - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   7  i=  84 =2K                                        - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   7  i= 106 =Deelscore                                 - Zondag_middag_toernooi A - jan.b & mieke - paren
07-02-2021 spel=   7  i= 107 =Deelscore (troef)                         - Zondag_middag_toernooi A - jan.b & mieke - paren
)",
       R"(2;Tegenspel                                ;07-02-2021;Zondag_middag_toernooi A;7;jan.b;mieke;paren;
64;1SA                                      ;07-02-2021;Zondag_middag_toernooi A;7;jan.b;mieke;paren;
67;1SA (15-17)                              ;07-02-2021;Zondag_middag_toernooi A;7;jan.b;mieke;paren;
84;2K                                       ;07-02-2021;Zondag_middag_toernooi A;7;jan.b;mieke;paren;
106;Deelscore                                ;07-02-2021;Zondag_middag_toernooi A;7;jan.b;mieke;paren;
107;Deelscore (troef)                        ;07-02-2021;Zondag_middag_toernooi A;7;jan.b;mieke;paren;
)"},
      // West (jan.b) opens 1NT with 15 points, nobody vulnerable (no 17); North overcalls
      // 2C: 58, jan.b's (type 1). East (mieke) makes 2D: her part score (type 2).
      {kCompetition, 8,
       R"(11-03-2021 spel=   8  i=   1 =Afspel                                    - Competitie - jan.b & mieke - paren
11-03-2021 spel=   8  i=  11 =1SA                                       - Competitie - jan.b & mieke - paren
11-03-2021 spel=   8  i=  14 =1SA (15-17)                               - Competitie - jan.b & mieke - paren
11-03-2021 spel=   8  i=  58 =1SA-(2K)                                  - Competitie - jan.b & mieke - paren
11-03-2021 spel=   8  i=  90 =Deelscore                                 - Competitie - jan.b & mieke - paren
11-03-2021 spel=   8  i=  91 =Deelscore (troef)                         - Competitie - jan.b & mieke - paren
)",
       R"(1;Afspel                                   ;11-03-2021;Competitie;8;jan.b;mieke;paren;
11;1SA                                      ;11-03-2021;Competitie;8;jan.b;mieke;paren;
14;1SA (15-17)                              ;11-03-2021;Competitie;8;jan.b;mieke;paren;
58;1SA-(2K)                                 ;11-03-2021;Competitie;8;jan.b;mieke;paren;
90;Deelscore                                ;11-03-2021;Competitie;8;jan.b;mieke;paren;
91;Deelscore (troef)                        ;11-03-2021;Competitie;8;jan.b;mieke;paren;
)"},
      // South passes, West (jan.b) opens 1C, North overcalls 1S (49, type 1); East's 3NT is
      // no two-level reply, so no 57. North declares 4S doubled, one down: a doubled game
      // (10 tricks in a major); lho declares, so the defence is mieke's (type 2).
      {kCompetition, 19,
       R"(11-03-2021 spel=  19  i=   2 =Tegenspel                                 - Competitie - jan.b & mieke - paren
11-03-2021 spel=  19  i=   6 =Een in een kleur                          - Competitie - jan.b & mieke - paren
11-03-2021 spel=  19  i=   7 =1K                                        - Competitie - jan.b & mieke - paren
11-03-2021 spel=  19  i=  49 =Volgbod op 1-hoogte                       - Competitie - jan.b & mieke - paren
11-03-2021 spel=  19  i= 112 =Manche                                    - Competitie - jan.b & mieke - paren
11-03-2021 spel=  19  i= 113 =Manche (troef)                            - Competitie - jan.b & mieke - paren
11-03-2021 spel=  19  i= 115 =Gedoubleerde manche                       - Competitie - jan.b & mieke - paren
)",
       R"(2;Tegenspel                                ;11-03-2021;Competitie;19;jan.b;mieke;paren;
6;Een in een kleur                         ;11-03-2021;Competitie;19;jan.b;mieke;paren;
7;1K                                       ;11-03-2021;Competitie;19;jan.b;mieke;paren;
49;Volgbod op 1-hoogte                      ;11-03-2021;Competitie;19;jan.b;mieke;paren;
112;Manche                                   ;11-03-2021;Competitie;19;jan.b;mieke;paren;
113;Manche (troef)                           ;11-03-2021;Competitie;19;jan.b;mieke;paren;
115;Gedoubleerde manche                      ;11-03-2021;Competitie;19;jan.b;mieke;paren;
)"},
      // North (anneke) opens 2S with six spades and 8 points, nobody vulnerable: 26 and 32
      // (6-card, 8 or more), no Muiderberg (not five spades). West (rho) makes 4C doubled:
      // a part score (a minor needs 11 tricks), doubled and made. All type 1.
      {kButler, 1,
       R"(16-02-2021 spel=   1  i=   2 =Tegenspel                                 - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   1  i=  26 =2S                                        - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   1  i=  32 =zwakke 2H/S - 6-krt (8-11)                - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   1  i= 106 =Deelscore                                 - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   1  i= 107 =Deelscore (troef)                         - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   1  i= 109 =Gedoubleerde deelscore                    - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   1  i= 111 =Gedoubleerde deelscore (gehaald)          - Butler_dinsdagavond - anneke & pdekker - butler
)",
       R"(2;Tegenspel                                ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
26;2S                                       ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
32;zwakke 2H/S - 6-krt (8-11)               ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
106;Deelscore                                ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
107;Deelscore (troef)                        ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
109;Gedoubleerde deelscore                   ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
111;Gedoubleerde deelscore (gehaald)         ;16-02-2021;Butler_dinsdagavond;1;anneke;pdekker;butler;
)"},
      // South (pdekker) opens 1C in third seat, West passes; South makes 3C+1 (part score).
      // pdekker holds eight clubs: 120. All type 2.
      {kButler, 9,
       R"(16-02-2021 spel=   9  i=   1 =Afspel                                    - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   9  i=   6 =Een in een kleur                          - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   9  i=   7 =1K                                        - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   9  i=  90 =Deelscore                                 - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   9  i=  91 =Deelscore (troef)                         - Butler_dinsdagavond - anneke & pdekker - butler
16-02-2021 spel=   9  i= 120 =Wij hebben een 8-kaart  of langer         - Butler_dinsdagavond - anneke & pdekker - butler
)",
       R"(1;Afspel                                   ;16-02-2021;Butler_dinsdagavond;9;anneke;pdekker;butler;
6;Een in een kleur                         ;16-02-2021;Butler_dinsdagavond;9;anneke;pdekker;butler;
7;1K                                       ;16-02-2021;Butler_dinsdagavond;9;anneke;pdekker;butler;
90;Deelscore                                ;16-02-2021;Butler_dinsdagavond;9;anneke;pdekker;butler;
91;Deelscore (troef)                        ;16-02-2021;Butler_dinsdagavond;9;anneke;pdekker;butler;
120;Wij hebben een 8-kaart  of langer        ;16-02-2021;Butler_dinsdagavond;9;anneke;pdekker;butler;
)"},
  };
  std::map<std::string, std::string> folder = {{"output/", ""}, {"data/", ""}};
  for (const PageCase& p : {kSunday, kCompetition, kButler}) folder[p.file] = example(p.file);
  E2eResult r = run_kaartlens(folder, "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string& txt = r.files["output/details.txt"];
  const std::string& csv = r.files["output/details.csv"];
  for (const CountedHand& s : boards) {
    EXPECT_EQ(lines_of_board(txt, false, s.page, s.board), s.txt) << s.page.file << " " << s.board;
    EXPECT_EQ(lines_of_board(csv, true, s.page, s.board), s.csv) << s.page.file << " " << s.board;
  }
  // Situation 0 is tallied but never logged.
  EXPECT_EQ(txt.find("i=   0 "), std::string::npos);
  EXPECT_EQ(csv.find("\n0;"), std::string::npos);
}

}  // namespace
