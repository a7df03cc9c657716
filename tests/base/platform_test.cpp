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
#include "support/files.h"
#include "support/platform.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace {

std::string read_through_text(const std::string& text) {
  std::ifstream f(fs_path(text), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PlatformNames, Utf8AndWindows1252SpellingsNameTheSameFileOnWindowsOnly) {
  const std::filesystem::path utf8 = fs_path("Ren\xc3\xa9_Mi\xc3\xabke_p.dat");
  const std::filesystem::path ansi = fs_path("Ren\xe9_Mi\xebke_p.dat");
#ifdef _WIN32
  EXPECT_EQ(utf8.native(), L"Ren\u00e9_Mi\u00ebke_p.dat");
  EXPECT_EQ(ansi.native(), L"Ren\u00e9_Mi\u00ebke_p.dat");
  EXPECT_EQ(fs_path(join_path("data", "\xe2\x82\xac\x80")).native(), L"data\\\u20ac\u20ac")
      << "the euro sign in UTF-8 and in Windows-1252";
#else
  EXPECT_EQ(utf8.native(), "Ren\xc3\xa9_Mi\xc3\xabke_p.dat");
  EXPECT_EQ(ansi.native(), "Ren\xe9_Mi\xebke_p.dat");
#endif
}

// Every file a folder holds is listed by a text that opens it again; printed, a name that
// the ANSI code page holds keeps the bytes of that code page.
TEST(PlatformNames, ListedNamesOpenTheirFileAgain) {
  WorkFolder folder;
  folder.make_current();
  const struct {
    std::string name;    // as the file system's side shows it (UTF-8 under Wine)
    std::string listed;  // the text the listing gives
  } cases[] = {
      {"Jansen.txt", "Jansen.txt"},
      {"Ren\xc3\xa9.txt", kOnWindows ? "Ren\xe9.txt" : "Ren\xc3\xa9.txt"},
      // Its Windows-1252 bytes C3 A9 would read back as UTF-8 "é": it is listed in UTF-8.
      {"\xc3\x83\xc2\xa9.txt", "\xc3\x83\xc2\xa9.txt"},
      // Outside Windows-1252: UTF-8.
      {"\xe6\x97\xa5\xe6\x9c\xac.txt", "\xe6\x97\xa5\xe6\x9c\xac.txt"},
  };
  std::vector<std::string> expect;
  for (const auto& g : cases) {
    std::ofstream(name_as_path(g.name), std::ios::binary) << "inhoud van " << g.name;
    expect.push_back(g.listed);
  }
  std::sort(expect.begin(), expect.end(), listing_order);
  EXPECT_EQ(list_files(".", ".txt"), expect);
  for (const auto& g : cases) EXPECT_EQ(read_through_text(g.listed), "inhoud van " + g.name);
}
