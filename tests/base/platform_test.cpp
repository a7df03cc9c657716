// The platform seam for names: a text names a file, and a listed name is a text that names
// the same file again. On Linux every name is its bytes; on Windows texts are read as UTF-8
// where they are well-formed UTF-8 and as the ANSI code page elsewhere (Windows-1252 under
// Wine), and listed names come in that code page when it holds them.
#include "base/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/listing.h"
#include "base/paths.h"
#include "support/bestanden.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/werkmap.h"

namespace {

std::string lees_via_tekst(const std::string& tekst) {
  std::ifstream f(pad_van(tekst), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PlatformNames, Utf8AndWindows1252SpellingsNameTheSameFileOnWindowsOnly) {
  const std::filesystem::path utf8 = pad_van("Ren\xc3\xa9_Mi\xc3\xabke_p.dat");
  const std::filesystem::path ansi = pad_van("Ren\xe9_Mi\xebke_p.dat");
#ifdef _WIN32
  EXPECT_EQ(utf8.native(), L"Ren\u00e9_Mi\u00ebke_p.dat");
  EXPECT_EQ(ansi.native(), L"Ren\u00e9_Mi\u00ebke_p.dat");
  EXPECT_EQ(pad_van(join_path("data", "\xe2\x82\xac\x80")).native(), L"data\\\u20ac\u20ac")
      << "the euro sign in UTF-8 and in Windows-1252";
#else
  EXPECT_EQ(utf8.native(), "Ren\xc3\xa9_Mi\xc3\xabke_p.dat");
  EXPECT_EQ(ansi.native(), "Ren\xe9_Mi\xebke_p.dat");
#endif
}

// Every file a folder holds is listed by a text that opens it again; printed, a name that
// the ANSI code page holds keeps the bytes of that code page.
TEST(PlatformNames, ListedNamesOpenTheirFileAgain) {
  Werkmap map;
  map.maak_huidig();
  const struct {
    std::string naam;     // as the file system's side shows it (UTF-8 under Wine)
    std::string gelijst;  // the text the listing gives
  } gevallen[] = {
      {"Jansen.txt", "Jansen.txt"},
      {"Ren\xc3\xa9.txt", kOpWindows ? "Ren\xe9.txt" : "Ren\xc3\xa9.txt"},
      // Its Windows-1252 bytes C3 A9 would read back as UTF-8 "é": it is listed in UTF-8.
      {"\xc3\x83\xc2\xa9.txt", "\xc3\x83\xc2\xa9.txt"},
      // Outside Windows-1252: UTF-8.
      {"\xe6\x97\xa5\xe6\x9c\xac.txt", "\xe6\x97\xa5\xe6\x9c\xac.txt"},
  };
  std::vector<std::string> verwacht;
  for (const auto& g : gevallen) {
    std::ofstream(naam_als_pad(g.naam), std::ios::binary) << "inhoud van " << g.naam;
    verwacht.push_back(g.gelijst);
  }
  std::sort(verwacht.begin(), verwacht.end(), lijst_volgorde);
  EXPECT_EQ(lijst_bestanden(".", ".txt"), verwacht);
  for (const auto& g : gevallen) EXPECT_EQ(lees_via_tekst(g.gelijst), "inhoud van " + g.naam);
}
