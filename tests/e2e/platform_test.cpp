// What the program leaves on disk is in the platform's own form: text files through text
// mode (CR LF line ends on Windows), the partnership files binary. On Linux both forms are
// the bytes themselves; these checks have their teeth on Windows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "counting/partnership_file.h"
#include "support/e2e_harness.h"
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
  // overzicht
  EXPECT_EQ(tekstbestanden, 11);
}

// Names with accents, in a page's file name and in the players' names that name the
// partnership file, are found again when the batch lists its folders.
TEST(Platform, NamesWithAccentsAreFoundAgain) {
  std::string pagina = fixture("toernooi_paren.txt");
  const std::string eigenaar = "jan.b";
  pagina.replace(pagina.find(eigenaar), eigenaar.size(), "H\xc3\xa9l\xc3\xa8ne");
  E2eResult r = run_kaartlens({{"caf\xc3\xa9.txt", pagina}}, "b\n\n");
  EXPECT_EQ(r.out, menu_scherm() + "\n" +
                       "Bestand caf\xc3\xa9.txt  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  "
                       "H\xc3\xa9l\xc3\xa8ne-piet (paren)\n" +
                       batch_samenvatting(1, 2) + kAfsluiten);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
