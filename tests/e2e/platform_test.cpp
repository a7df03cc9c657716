// What the program leaves on disk is in the platform's own form: text files through text
// mode (CR LF line ends on Windows), the partnership files binary. On Linux both forms are
// the bytes themselves; these checks have their teeth on Windows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "counting/partnership_file.h"
#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/platform.h"

namespace {

TEST(Platform, TextFilesUseTextModeAndPartnershipFilesAreBinary) {
  const std::map<std::string, std::string> pages = {
      {"competitie_butler.txt", fixture("competitie_butler.txt")},
      {"toernooi_paren.txt", fixture("toernooi_paren.txt")},
  };
  E2eResult r = run_kaartlens(pages, "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  int text_files = 0, partnership_files = 0;
  for (const auto& [name, bytes] : r.bytes) {
    if (pages.count(name)) continue;
    if (is_binary_file(name)) {
      ++partnership_files;
      EXPECT_EQ(bytes.size(), kPartnershipFileSize) << name;
    } else {
      ++text_files;
      EXPECT_EQ(bytes, on_disk(r.files.at(name))) << name;
    }
  }
  EXPECT_EQ(partnership_files, 2);
  // settings, dir.lst, the ledger, two session files per page, details.txt/.csv, selectie.pbn,
  // overview .txt and .html
  EXPECT_EQ(text_files, 12);
}

// Names with accents, in a page's file name and in the players' names that name the
// partnership file, are found again when the batch lists its folders. The page's file name
// is printed as the listing gives it: on Windows in the ANSI code page (Windows-1252 under
// Wine), the bytes that the narrow file functions give it.
TEST(Platform, NamesWithAccentsAreFoundAgain) {
  std::string page = fixture("toernooi_paren.txt");
  const std::string owner = "jan.b";
  page.replace(page.find(owner), owner.size(), "H\xc3\xa9l\xc3\xa8ne");
  E2eResult r = run_kaartlens({{"caf\xc3\xa9.txt", page}}, "b\n\n");
  const std::string listed = kOnWindows ? "caf\xe9.txt" : "caf\xc3\xa9.txt";
  EXPECT_EQ(r.out, menu_screen() + "\n" + "Bestand " + listed +
                       "  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  "
                       "H\xc3\xa9l\xc3\xa8ne-piet (paren)\n" +
                       batch_summary(1, 2, false, 24) + kClose);
  EXPECT_EQ(r.status, 0);
}

// The players' names of a page, in UTF-8 or in Windows-1252, name the session files and the
// partnership file, and the partnership totals find that file again. File names show as
// Wine maps Windows names to the Linux side (UTF-8): on Windows both pages give the files
// René and Miëke; on Linux the session files' names are the page's bytes, the partnership
// file's the names read as text (UTF-8), as on Windows. Inside the files the names keep
// the page's bytes on both.
TEST(Platform, PlayersNamesInUtf8OrWindows1252NameTheFiles) {
  const struct {
    const char* encoding;
    std::string rene, mieke;  // as the page spells them
    std::string rene_name;    // in the names of the session files
  } cases[] = {
      {"UTF-8", "Ren\xc3\xa9", "Mi\xc3\xabke", "Ren\xc3\xa9"},
      {"Windows-1252", "Ren\xe9", "Mi\xebke", kOnWindows ? "Ren\xc3\xa9" : "Ren\xe9"},
  };
  for (const auto& g : cases) {
    SCOPED_TRACE(g.encoding);
    std::string page = fixture("toernooi_paren.txt");
    for (const auto& [old, fresh] : {std::pair<std::string, std::string>{"jan.b", g.rene},
                                     std::pair<std::string, std::string>{"piet", g.mieke}})
      for (size_t place; (place = page.find(old)) != std::string::npos;)
        page.replace(place, old.size(), fresh);
    E2eResult r = run_kaartlens(
        {{"zondag.txt", page}, {"Init_Kaartlens.csv", settings_with_minimum(1)}}, "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;

    const std::string session = "output/Zondag_middag_toernooi_A20210207_" + g.rene_name;
    // The partnership file's name is made from the names read as text, on both.
    const std::string partnership = "Ren\xc3\xa9_Mi\xc3\xabke_p.dat";
    std::set<std::string> names;
    for (const auto& [name, content] : r.files) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{
                         "Init_Kaartlens.csv", "zondag.txt", "data/dir.lst", "data/geteld.txt",
                         "data/" + partnership, session + ".pbn", session + ".txt",
                         "output/details.csv", "output/details.txt", "output/overzicht.html",
                         "output/overzicht.txt", "output/selectie.pbn"}));
    EXPECT_EQ(r.bytes["data/" + partnership].size(), kPartnershipFileSize);
    EXPECT_NE(r.files[session + ".pbn"].find("[North \"" + g.mieke + "\"]"), std::string::npos);
    // The totals list the file by the names as the page wrote them, and its block is there.
    EXPECT_EQ(r.files["data/dir.lst"], g.rene + "_" + g.mieke + "_p.dat\n");
    EXPECT_EQ(r.files["output/overzicht.txt"].rfind(
                  "Totalen " + g.rene + " - " + g.mieke + " (paren)", 0),
              0u)
        << r.files["output/overzicht.txt"];
    EXPECT_NE(r.out.find("  " + g.rene + "-" + g.mieke + " (paren)\n"), std::string::npos) << r.out;
  }
}

}  // namespace
