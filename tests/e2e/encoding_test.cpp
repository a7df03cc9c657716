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

#include "support/bestanden.h"
#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/expected_files.h"
#include "support/tekst.h"

namespace {

namespace fs = std::filesystem;

// The ways a text file is saved, with what each makes of the original's bytes.
struct Vorm {
  const char* naam;
  std::function<std::string(const std::string&)> opslaan;
};

std::string met_crlf(const std::string& tekst) {
  std::string uit;
  for (char c : tekst) {
    if (c == '\n') uit += '\r';
    uit += c;
  }
  return uit;
}

const Vorm kVormen[] = {
    {"UTF-8 with a mark", [](const std::string& t) { return "\xef\xbb\xbf" + t; }},
    {"UTF-16 LE with CR LF", [](const std::string& t) { return utf16_bestand(met_crlf(t), true); }},
    {"UTF-16 BE", [](const std::string& t) { return utf16_bestand(t, false); }},
};

// What a run left, the given files themselves excluded.
struct Uitkomst {
  std::string out, err;
  int status;
  std::map<std::string, std::string> bestanden;
};

Uitkomst draai(const std::map<std::string, std::string>& bestanden, const std::string& invoer) {
  const E2eResult r = run_kaartlens(bestanden, invoer);
  Uitkomst u{r.out, r.err, r.status, {}};
  for (const auto& [naam, bytes] : r.bytes)
    if (!bestanden.count(naam)) u.bestanden[naam] = bytes;
  return u;
}

void verwacht_gelijk(const Uitkomst& u, const Uitkomst& origineel, const std::string& wat) {
  EXPECT_EQ(u.out, origineel.out) << wat;
  EXPECT_EQ(u.err, origineel.err) << wat;
  EXPECT_EQ(u.status, origineel.status) << wat;
  EXPECT_EQ(u.bestanden, origineel.bestanden) << wat;
}

// Every page of a folder of the source tree, by name.
std::map<std::string, std::string> paginas_van(const std::string& map) {
  std::map<std::string, std::string> uit;
  for (const auto& e : fs::directory_iterator(bron_pad(map)))
    if (e.path().extension() == ".txt") uit[e.path().filename().string()] = lees_bestand(e.path());
  return uit;
}

// The default settings with the selection switches of the hand-checked examples on and
// parameter 1 at 2, so that the reading of switches and parameters shows in the files.
std::string eigen_instellingen() {
  std::string tekst = instellingen_met_selectie({58, 120});
  return vervang(tekst, "parameter 1;24;", "parameter 1;2;");
}

TEST(Encoding, PagesWithAMarkOrInUtf16GiveTheSameResults) {
  for (const std::string map : {"examples", "tests/e2e/fixtures"}) {
    const auto paginas = paginas_van(map);
    std::map<std::string, std::string> bestanden = paginas;
    bestanden["Init_Kaartlens.csv"] = eigen_instellingen();
    const Uitkomst batch = draai(bestanden, "b\n\n");
    ASSERT_EQ(batch.status, 0) << batch.out;
    const std::string eerste = paginas.begin()->first;
    const Uitkomst enkel = draai(bestanden, eerste + "\n\n");
    for (const Vorm& v : kVormen) {
      auto anders = bestanden;
      for (const auto& [naam, tekst] : paginas) anders[naam] = v.opslaan(tekst);
      verwacht_gelijk(draai(anders, "b\n\n"), batch, map + ", batch, " + v.naam);
      verwacht_gelijk(draai(anders, eerste + "\n\n"), enkel, map + ", " + eerste + ", " + v.naam);
    }
  }
}

TEST(Encoding, NamesWithAccentsReadFromUtf16AsFromUtf8) {
  const std::string pagina = vervang(vervang(fixture("toernooi_paren.txt"), "jan.b", "Ren\xc3\xa9"),
                                     "N - piet", "N - Mi\xc3\xabke");
  const Uitkomst origineel = draai({{"p.txt", pagina}}, "b\n\n");
  ASSERT_NE(origineel.out.find("Ren\xc3\xa9-Mi\xc3\xabke (paren)"), std::string::npos)
      << origineel.out;
  for (const Vorm& v : kVormen)
    verwacht_gelijk(draai({{"p.txt", v.opslaan(pagina)}}, "b\n\n"), origineel, v.naam);
}

// The settings as a spreadsheet with Dutch settings saves a ";" file: CR LF line ends, every
// row padded with ";" to the four fields of the widest row, and a field that holds a ";" or a
// double quote between double quotes, each quote doubled.
std::string als_spreadsheet(const std::string& tekst) {
  std::string uit;
  for (const std::string& regel : regels_van(tekst)) {
    std::vector<std::string> velden(1);
    for (char c : regel) {
      if (c == ';')
        velden.emplace_back();
      else
        velden.back() += c;
    }
    velden.resize(4);
    for (std::size_t i = 0; i < velden.size(); ++i) {
      std::string veld = velden[i];
      if (veld.find_first_of(";\"") != std::string::npos) {
        std::string gequote = "\"";
        for (char c : veld) gequote += c == '"' ? std::string("\"\"") : std::string(1, c);
        veld = gequote + "\"";
      }
      uit += (i ? ";" : "") + veld;
    }
    uit += "\r\n";
  }
  return uit;
}

TEST(Encoding, SettingsWithAMarkInUtf16OrFromASpreadsheetGiveTheSameSettings) {
  const std::string instellingen = eigen_instellingen();
  // Descriptions are not read: one with a ";" and quotes inside shows that quoted fields
  // are read whole. The second switch field given with quotes shows that they are unquoted.
  std::string spreadsheet = als_spreadsheet(
      vervang(instellingen, "\n0;x; ;Totaal ", "\n0;x; ;Totaal; \"alle\" spellen "));
  spreadsheet = vervang(spreadsheet, "\r\n58;x;x;", "\r\n58;x;\"x\";");
  // A group line padded as the spreadsheet pads it (the title itself padded to 41).
  ASSERT_NE(spreadsheet.find("\r\n- Wij openen:" + std::string(30, ' ') + ";;;\r\n"),
            std::string::npos);
  const struct {
    const char* naam;
    std::string bytes;
  } gevallen[] = {
      {"UTF-8 with a mark", "\xef\xbb\xbf" + instellingen},
      {"UTF-16 LE with CR LF", utf16_bestand(met_crlf(instellingen), true)},
      {"UTF-16 BE", utf16_bestand(instellingen, false)},
      {"from a spreadsheet", spreadsheet},
      {"from a spreadsheet, UTF-8 with a mark", "\xef\xbb\xbf" + spreadsheet},
  };
  std::map<std::string, std::string> bestanden = paginas_van("examples");
  bestanden["Init_Kaartlens.csv"] = instellingen;
  const Uitkomst origineel = draai(bestanden, "b\n\n");
  ASSERT_NE(origineel.bestanden.at("output/selectie.pbn"), "");
  for (const auto& g : gevallen) {
    bestanden["Init_Kaartlens.csv"] = g.bytes;
    // The settings file is read, not written: it stays as the user saved it.
    verwacht_gelijk(draai(bestanden, "b\n\n"), origineel, g.naam);
  }
}

TEST(Encoding, SettingsRebuiltFromAUtf16FileAreWrittenWithoutAMark) {
  const std::string kort = utf16_bestand("parameter 1;24;;\nnr;\n0;x; ;\n", true);
  const E2eResult r = run_kaartlens({{"Init_Kaartlens.csv", kort}}, "\ne\n");
  EXPECT_EQ(r.out, kHerbouwMelding + menu_scherm() + "\nProgramma beeindigd. \n");
  EXPECT_EQ(tekst_bestand(r, "Init_Kaartlens.csv"), kVerwachteInstellingen);
  EXPECT_EQ(r.bytes.at("Init_Kaartlens.csv.bak"), kort);
}

}  // namespace
