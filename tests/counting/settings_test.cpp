/*
 * Checks how start_up turns a settings file on disk into a Catalogue, and what it does when the
 * file is missing, has the wrong number of lines or holds a line it cannot use. Most tests take
 * the default lines, change a few, write them back as one text and run start_up in a work folder
 * that must be made current first, since the paths are relative. A wrong count leads to a rebuild
 * with a backup; a bad line within the right count leads to a stop that leaves the file alone. The
 * last test calls the line counter directly.
 */
#include "counting/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/console.h"
#include "counting/catalogue.h"
#include "support/expected_files.h"
#include "support/files.h"
#include "support/stop.h"
#include "support/work_folder.h"

namespace {

const char* const kErrorLine = "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";

// The lines of a fresh settings file, without line ends.
std::vector<std::string> default_lines() {
  std::vector<std::string> lines;
  std::istringstream in(kExpectedSettings);
  for (std::string r; std::getline(in, r);) lines.push_back(r);
  return lines;
}

// Every line gets `end`, the last one too, so default_lines() put together again has the same line
// count.
std::string together(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string s;
  for (const auto& r : lines) s += r + end;
  return s;
}

// Index of the line that starts with `begin`.
size_t line_with(const std::vector<std::string>& lines, const std::string& begin) {
  // Only a match at position 0 counts, so "1;" finds neither "11;" nor "121;".
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(begin, 0) == 0) return i;
  // The failure does not end the test: it goes on with index 0, and later checks may fail as a
  // result.
  ADD_FAILURE() << "no line starts with " << begin;
  return 0;
}

// One start of the program with its console held in memory. `con` points at the streams beside it,
// so a copy would still use those of the original. The read position of `keys` shows whether
// start_up waited: 0 is no read, 1 is just the line end, with "volgende" left over.
struct Start {
  Catalogue cat;
  Console con;
  std::ostringstream console;
  std::istringstream keys{"\nvolgende"};
  Start() {
    con.out = &console;
    con.in = &keys;
  }
  void initialise() { start_up(cat, con); }
};

}  // namespace

TEST(SettingsFile, MissingFileIsCreatedWithDefaultsSilently) {
  WorkFolder folder;
  folder.make_current();
  Start s;
  s.initialise();
  EXPECT_EQ(read_text(kSettingsFile), kExpectedSettings);
  EXPECT_TRUE(std::filesystem::is_directory("output"));
  EXPECT_TRUE(std::filesystem::is_directory("data"));
  EXPECT_EQ(s.console.str(), "");
  EXPECT_EQ(s.keys.tellg(), 0) << "no wait for Enter";
  EXPECT_EQ(s.cat.minimum_partnership, 24);
  EXPECT_EQ(s.cat.minimum_situation, 1);
  for (int n = 0; n <= 122; ++n) {
    EXPECT_EQ(s.cat.shown[n], 1) << n;
    EXPECT_EQ(s.cat.to_selection[n], 0) << n;
  }
  // Situations run from 0 to 122; the entry just past them stays off.
  EXPECT_EQ(s.cat.shown[123], 0);
}

TEST(SettingsFile, WrongLineCountRebuildsKeepsBackupAndWaits) {
  auto shorter = default_lines();
  shorter.pop_back();
  auto longer = default_lines();
  longer.insert(longer.begin() + 20, "- eigen notitie");
  auto long_line = default_lines();  // 135 lines, but one of them counts twice
  long_line[0] += std::string(1000, '.');
  const struct {
    const char* name;
    std::string content;
  } cases[] = {{"134 lines", together(shorter)},
               {"136 lines", together(longer)},
               {"line over 999 characters", together(long_line)}};
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    WorkFolder folder;
    folder.make_current();
    write_file(kSettingsFile, test_case.content);
    // An older backup is already there, to show that the rebuild replaces it with the rejected
    // file.
    write_file("Init_Kaartlens.csv.bak", "oude backup");
    Start s;
    s.initialise();
    EXPECT_EQ(read_text(kSettingsFile), kExpectedSettings);
    EXPECT_EQ(read_file("Init_Kaartlens.csv.bak"), test_case.content);
    EXPECT_EQ(s.console.str(), kRebuildMessage);
    EXPECT_EQ(s.keys.tellg(), 1) << "one character read for Enter";
    EXPECT_EQ(s.cat.minimum_partnership, 24);
    EXPECT_EQ(s.cat.shown[122], 1);
  }
}

// Each variant keeps the number of lines of the default file. With another count start_up would
// rebuild the file and never reach the faulty line.
TEST(SettingsFile, BadSituationLinesStopWithMessageAndLeaveFileAlone) {
  const auto good = default_lines();
  const size_t six = line_with(good, "6;");
  const size_t other = line_with(good, "- Overig");
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"swapped",
       [&] {
         auto r = good;
         std::swap(r[six], r[six + 1]);
         return r;
       }()},
      {"renumbered",
       [&] {
         auto r = good;
         r[six] = "7;x; ;1K";
         return r;
       }()},
      {"situation past the last",
       [&] {
         auto r = good;
         r.erase(r.begin() + static_cast<long>(other));
         r.push_back("123;x; ;extra");
         return r;
       }()},
      {"situation without separators",
       [&] {
         auto r = good;
         r[six] = "6 x Een in een kleur";
         return r;
       }()},
      {"situation without its selection field",
       [&] {
         auto r = good;
         r[six] = "6;x";
         return r;
       }()},
      {"parameter without separators",
       [&] {
         auto r = good;
         r[0] = "parameter 1 24";
         return r;
       }()},
      {"empty line",
       [&] {
         auto r = good;
         r[other] = "";
         return r;
       }()},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    WorkFolder folder;
    folder.make_current();
    const std::string content = together(test_case.lines);
    write_file(kSettingsFile, content);
    Start s;
    EXPECT_EQ(stop_code([&] { s.initialise(); }), 0);
    EXPECT_EQ(s.console.str(), kErrorLine);
    EXPECT_EQ(read_file(kSettingsFile), content);
    EXPECT_FALSE(std::filesystem::exists("Init_Kaartlens.csv.bak"));
  }
}

TEST(SettingsFile, SwitchesParametersAndDescriptionsAsRead) {
  WorkFolder folder;
  folder.make_current();
  auto r = default_lines();
  r[line_with(r, "1;")] = "1;X;x;Afspel";
  r[line_with(r, "2;")] = "2; x;xx;Tegenspel";
  r[line_with(r, "3;")] = "3;xx;X;Rondpas";
  r[line_with(r, "4;")] = "4;;x;";
  r[line_with(r, "5;")] = "5;x;x;Eigen tekst";
  // Headings are overwritten instead of lines being added, which keeps the count right; the
  // default parameter 1 line stays earlier in the file.
  r[line_with(r, "- Wij openen")] = "parameter 1;  30;;later in het bestand";
  r[line_with(r, "- Overig")] = "parameter 2;0";
  write_file(kSettingsFile, together(r, "\r\n"));  // CR LF line ends read the same
  Start s;
  s.initialise();
  EXPECT_EQ(s.console.str(), "");
  EXPECT_EQ(s.cat.minimum_partnership, 30) << "the later parameter line wins";
  EXPECT_EQ(s.cat.minimum_situation, 0);
  // Indexed by situation; 0 and 6 keep their default lines, so they show 1 and 0.
  const int print[] = {1, 0, 0, 0, 0, 1, 1};
  const int pbn[] = {0, 1, 0, 0, 1, 1, 0};
  for (int n = 0; n < 7; ++n) {
    EXPECT_EQ(s.cat.shown[n], print[n]) << n;
    EXPECT_EQ(s.cat.to_selection[n], pbn[n]) << n;
  }
  // The text in the file, "Eigen tekst", does not replace the built-in description.
  EXPECT_EQ(s.cat.padded_description[5], "Arbitrage                                ");
}

TEST(SettingsFile, SituationsWithoutLinesAreOff) {
  WorkFolder folder;
  folder.make_current();
  auto r = default_lines();
  // Lines starting with "-" or "nr" are accepted but set no situation, so 121 and 122 stay off
  // while the count is unchanged.
  r[line_with(r, "121;")] = "- weg";
  r[line_with(r, "122;")] = "nr weg";
  write_file(kSettingsFile, together(r));
  Start s;
  s.initialise();
  EXPECT_EQ(s.cat.shown[120], 1);
  EXPECT_EQ(s.cat.shown[121], 0);
  EXPECT_EQ(s.cat.shown[122], 0);
}

// A line end takes up one character of a piece, also when it is CR LF: 998 characters and a line
// end fit in one piece, but after 999 the line end starts a second. A CR alone ends a line too.
// Lines of only semicolons at the end count as empty, while ";x;" does not.
TEST(SettingsFile, LinesAreCountedInPiecesOf999Characters) {
  const std::string a998(998, 'a'), a999(999, 'a');
  const struct {
    std::string content;
    int lines;
  } cases[] = {
      {"", 0},
      {"a", 1},
      {"a\n", 1},
      {"\na", 2},
      {"a\r\nb\rc\n", 3},
      {a998 + "\n", 1},
      {a998 + "\r\n", 1},
      {a999 + "\n", 2},
      {a999, 1},
      {a999 + a999 + "a", 3},
      // Empty lines at the end, as a spreadsheet adds them, are not counted.
      {"\n\n", 0},
      {"a\n\n;;;\r\n;;", 1},
      {"a\n;x;\n", 2},
  };
  for (const auto& g : cases)
    EXPECT_EQ(count_settings_lines(g.content), g.lines) << "length " << g.content.size();
}
