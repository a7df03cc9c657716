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
      {"competitie_butler.txt", lees_bestand(bron_pad("tests/e2e/fixtures/competitie_butler.txt"))},
      {"toernooi_paren.txt", lees_bestand(bron_pad("tests/e2e/fixtures/toernooi_paren.txt"))},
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
  // settings, dir.lst, two session files per page, details.txt/.csv, selectie.pbn, overzicht
  EXPECT_EQ(tekstbestanden, 10);
}

}  // namespace
