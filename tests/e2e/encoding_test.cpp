// Pages and the settings file as Windows editors and spreadsheets save them: with a UTF-8 byte
// order mark, as UTF-16 (little- or big-endian), and the settings as a spreadsheet writes a
// ";" file. Each gives the same console output and the same files, byte for byte, as the
// original.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/e2e_helpers.h"
#include "support/expected_files.h"
#include "support/files.h"
#include "support/text.h"

namespace {

namespace fs = std::filesystem;

// The ways a text file is saved, with what each makes of the original's bytes.
struct FileForm {
  const char* name;
  std::function<std::string(const std::string&)> save;
};

std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const FileForm kForms[] = {
    {"UTF-8 with a mark", [](const std::string& t) { return "\xef\xbb\xbf" + t; }},
    {"UTF-16 LE with CR LF", [](const std::string& t) { return utf16_file(with_crlf(t), true); }},
    {"UTF-16 BE", [](const std::string& t) { return utf16_file(t, false); }},
};

// What a run left, the given files themselves excluded.
struct Result {
  std::string out, err;
  int status;
  std::map<std::string, std::string> files;
};

Result turn(const std::map<std::string, std::string>& files, const std::string& input) {
  const E2eResult r = run_kaartlens(files, input);
  Result u{r.out, r.err, r.status, {}};
  for (const auto& [name, bytes] : r.bytes)
    if (!files.count(name)) u.files[name] = bytes;
  return u;
}

void expect_equal(const Result& u, const Result& original, const std::string& what) {
  EXPECT_EQ(u.out, original.out) << what;
  EXPECT_EQ(u.err, original.err) << what;
  EXPECT_EQ(u.status, original.status) << what;
  EXPECT_EQ(u.files, original.files) << what;
}

// Every page of a folder of the source tree, by name.
std::map<std::string, std::string> pages_of(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(source_path(folder)))
    if (e.path().extension() == ".txt") out[e.path().filename().string()] = read_file(e.path());
  return out;
}

// The default settings with the selection switches of the hand-checked examples on and
// parameter 1 at 2, so that the reading of switches and parameters shows in the files.
std::string own_settings() {
  std::string text = settings_with_selection({58, 120});
  return replace(text, "parameter 1;24;", "parameter 1;2;");
}

TEST(Encoding, PagesWithAMarkOrInUtf16GiveTheSameResults) {
  for (const std::string folder : {"examples", "tests/e2e/fixtures"}) {
    const auto pages = pages_of(folder);
    std::map<std::string, std::string> files = pages;
    files["Init_Kaartlens.csv"] = own_settings();
    const Result batch = turn(files, "b\n\n");
    ASSERT_EQ(batch.status, 0) << batch.out;
    const std::string first = pages.begin()->first;
    const Result single = turn(files, first + "\n\n");
    for (const FileForm& v : kForms) {
      auto otherwise = files;
      for (const auto& [name, text] : pages) otherwise[name] = v.save(text);
      expect_equal(turn(otherwise, "b\n\n"), batch, folder + ", batch, " + v.name);
      expect_equal(turn(otherwise, first + "\n\n"), single, folder + ", " + first + ", " + v.name);
    }
  }
}

TEST(Encoding, NamesWithAccentsReadFromUtf16AsFromUtf8) {
  const std::string page = replace(replace(fixture("toernooi_paren.txt"), "jan.b", "Ren\xc3\xa9"),
                                   "N - piet", "N - Mi\xc3\xabke");
  const Result original = turn({{"p.txt", page}}, "b\n\n");
  ASSERT_NE(original.out.find("Ren\xc3\xa9-Mi\xc3\xabke (paren)"), std::string::npos)
      << original.out;
  for (const FileForm& v : kForms)
    expect_equal(turn({{"p.txt", v.save(page)}}, "b\n\n"), original, v.name);
}

// The settings as a spreadsheet with Dutch settings saves a ";" file: CR LF line ends, every
// row padded with ";" to the four fields of the widest row, and a field that holds a ";" or a
// double quote between double quotes, each quote doubled.
std::string as_spreadsheet(const std::string& text) {
  std::string out;
  for (const std::string& line : lines_of(text)) {
    std::vector<std::string> fields(1);
    for (char c : line) {
      if (c == ';')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    fields.resize(4);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      std::string field = fields[i];
      if (field.find_first_of(";\"") != std::string::npos) {
        std::string quoted = "\"";
        for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        field = quoted + "\"";
      }
      out += (i ? ";" : "") + field;
    }
    out += "\r\n";
  }
  return out;
}

TEST(Encoding, SettingsWithAMarkInUtf16OrFromASpreadsheetGiveTheSameSettings) {
  const std::string settings = own_settings();
  // Descriptions are not read: one with a ";" and quotes inside shows that quoted fields
  // are read whole. The second switch field given with quotes shows that they are unquoted.
  std::string spreadsheet =
      as_spreadsheet(replace(settings, "\n0;x; ;Totaal ", "\n0;x; ;Totaal; \"alle\" spellen "));
  spreadsheet = replace(spreadsheet, "\r\n58;x;x;", "\r\n58;x;\"x\";");
  // A group line padded as the spreadsheet pads it (the title itself padded to 41).
  ASSERT_NE(spreadsheet.find("\r\n- Wij openen:" + std::string(30, ' ') + ";;;\r\n"),
            std::string::npos);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8 with a mark", "\xef\xbb\xbf" + settings},
      {"UTF-16 LE with CR LF", utf16_file(with_crlf(settings), true)},
      {"UTF-16 BE", utf16_file(settings, false)},
      {"from a spreadsheet", spreadsheet},
      {"from a spreadsheet, UTF-8 with a mark", "\xef\xbb\xbf" + spreadsheet},
  };
  std::map<std::string, std::string> files = pages_of("examples");
  files["Init_Kaartlens.csv"] = settings;
  const Result original = turn(files, "b\n\n");
  ASSERT_NE(original.files.at("output/selectie.pbn"), "");
  for (const auto& g : cases) {
    files["Init_Kaartlens.csv"] = g.bytes;
    // The settings file is read, not written: it stays as the user saved it.
    expect_equal(turn(files, "b\n\n"), original, g.name);
  }
}

TEST(Encoding, SettingsRebuiltFromAUtf16FileAreWrittenWithoutAMark) {
  const std::string brief = utf16_file("parameter 1;24;;\nnr;\n0;x; ;\n", true);
  const E2eResult r = run_kaartlens({{"Init_Kaartlens.csv", brief}}, "\ne\n");
  EXPECT_EQ(r.out, kRebuildMessage + menu_screen() + "\nProgramma beeindigd. \n");
  EXPECT_EQ(text_file(r, "Init_Kaartlens.csv"), kExpectedSettings);
  EXPECT_EQ(r.bytes.at("Init_Kaartlens.csv.bak"), brief);
}

}  // namespace
