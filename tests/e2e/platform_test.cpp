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
#include "support/e2e_hulp.h"
#include "support/platform.h"

namespace {

TEST(Platform, TextFilesUseTextModeAndPartnershipFilesAreBinary) {
  const std::map<std::string, std::string> paginas = {
      {"competitie_butler.txt", fixture("competitie_butler.txt")},
      {"toernooi_paren.txt", fixture("toernooi_paren.txt")},
  };
  E2eResult r = run_kaartlens(paginas, "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  int tekstbestanden = 0, partnershipbestanden = 0;
  for (const auto& [naam, bytes] : r.bytes) {
    if (paginas.count(naam)) continue;
    if (is_binair_bestand(naam)) {
      ++partnershipbestanden;
      EXPECT_EQ(bytes.size(), kPartnershipFileSize) << naam;
    } else {
      ++tekstbestanden;
      EXPECT_EQ(bytes, op_schijf(r.files.at(naam))) << naam;
    }
  }
  EXPECT_EQ(partnershipbestanden, 2);
  // settings, dir.lst, the ledger, two session files per page, details.txt/.csv, selectie.pbn,
  // overzicht .txt and .html
  EXPECT_EQ(tekstbestanden, 12);
}

// Names with accents, in a page's file name and in the players' names that name the
// partnership file, are found again when the batch lists its folders. The page's file name
// is printed as the listing gives it: on Windows in the ANSI code page (Windows-1252 under
// Wine), the bytes that the narrow file functions give it.
TEST(Platform, NamesWithAccentsAreFoundAgain) {
  std::string pagina = fixture("toernooi_paren.txt");
  const std::string eigenaar = "jan.b";
  pagina.replace(pagina.find(eigenaar), eigenaar.size(), "H\xc3\xa9l\xc3\xa8ne");
  E2eResult r = run_kaartlens({{"caf\xc3\xa9.txt", pagina}}, "b\n\n");
  const std::string gelijst = kOpWindows ? "caf\xe9.txt" : "caf\xc3\xa9.txt";
  EXPECT_EQ(r.out, menu_scherm() + "\n" + "Bestand " + gelijst +
                       "  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  "
                       "H\xc3\xa9l\xc3\xa8ne-piet (paren)\n" +
                       batch_samenvatting(1, 2) + kAfsluiten);
  EXPECT_EQ(r.status, 0);
}

// The players' names of a page, in UTF-8 or in Windows-1252, name the session files and the
// partnership file, and the partnership totals find that file again. File names show as
// Wine maps Windows names to the Linux side (UTF-8): on Windows both pages give the files
// René and Miëke, on Linux the names are the page's bytes. Inside the files the names keep
// the page's bytes on both.
TEST(Platform, PlayersNamesInUtf8OrWindows1252NameTheFiles) {
  const struct {
    const char* codering;
    std::string rene, mieke;            // as the page spells them
    std::string rene_naam, mieke_naam;  // in the names of the files
  } gevallen[] = {
      {"UTF-8", "Ren\xc3\xa9", "Mi\xc3\xabke", "Ren\xc3\xa9", "Mi\xc3\xabke"},
      {"Windows-1252", "Ren\xe9", "Mi\xebke", kOpWindows ? "Ren\xc3\xa9" : "Ren\xe9",
       kOpWindows ? "Mi\xc3\xabke" : "Mi\xebke"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.codering);
    std::string pagina = fixture("toernooi_paren.txt");
    for (const auto& [oud, nieuw] : {std::pair<std::string, std::string>{"jan.b", g.rene},
                                     std::pair<std::string, std::string>{"piet", g.mieke}})
      for (size_t plek; (plek = pagina.find(oud)) != std::string::npos;)
        pagina.replace(plek, oud.size(), nieuw);
    E2eResult r = run_kaartlens(
        {{"zondag.txt", pagina}, {"Init_Kaartlens.csv", instellingen_met_minimum(1)}}, "b\n\n");
    ASSERT_EQ(r.status, 0) << r.out;

    const std::string sessie = "output/Zondag_middag_toernooi_A20210207_" + g.rene_naam;
    const std::string partnership = g.rene_naam + "_" + g.mieke_naam + "_p.dat";
    std::set<std::string> namen;
    for (const auto& [naam, inhoud] : r.files) namen.insert(naam);
    EXPECT_EQ(namen, (std::set<std::string>{"Init_Kaartlens.csv", "zondag.txt", "data/dir.lst",
                                            "data/geteld.txt", "data/" + partnership,
                                            sessie + ".pbn", sessie + ".txt", "output/details.csv",
                                            "output/details.txt", "output/overzicht.html",
                                            "output/overzicht.txt", "output/selectie.pbn"}));
    EXPECT_EQ(r.bytes["data/" + partnership].size(), kPartnershipFileSize);
    EXPECT_NE(r.files[sessie + ".pbn"].find("[North \"" + g.mieke + "\"]"), std::string::npos);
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
