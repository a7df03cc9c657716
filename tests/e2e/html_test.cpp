// output/overzicht.html of a batch, read without a browser: its partnership sections show
// exactly the rows, headings and numbers of overzicht.txt; its board data names exactly the
// boards and situations of details.txt, and each row's boards add up to the row's counts; its
// sessions table and charts show each session's "Totaal" of the session overview files. A
// single-file run writes no page, a stopped batch leaves none, and no name can change the
// page's structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/strings.h"
#include "base/unicode.h"
#include "counting/catalogue.h"
#include "e2e/overzicht_html.h"
#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/platform.h"
#include "support/tekst.h"
#include "tools/page_generator/page_plan.h"

namespace {

const std::string kHtml = "output/overzicht.html";

std::string vervang_alle(std::string tekst, const std::string& oud, const std::string& nieuw) {
  for (std::size_t p = tekst.find(oud); p != std::string::npos;
       p = tekst.find(oud, p + nieuw.size()))
    tekst.replace(p, oud.size(), nieuw);
  return tekst;
}

std::string met_minimum_situatie(std::string instellingen, int minimum) {
  const std::string oud = "parameter 2;1;";
  instellingen.replace(instellingen.find(oud), oud.size(),
                       "parameter 2;" + std::to_string(minimum) + ";");
  return instellingen;
}

// ---- overzicht.txt, read as a sequence of headings and rows -----------------------------

struct TekstRegel {
  bool is_kop;
  std::string tekst;                 // the heading (unpadded) or the 46-character label
  std::vector<std::string> stukken;  // a row's cells as words: count, sum, (average)
};
struct TekstBlok {
  std::string kop;
  std::vector<TekstRegel> regels;
};

std::vector<std::string> woorden(std::string s) {
  // "( 5.50%)": an average below 10 stands padded inside its brackets.
  for (std::size_t p; (p = s.find("( ")) != std::string::npos;) s.erase(p + 1, 1);
  std::vector<std::string> uit;
  std::string woord;
  for (char c : s + " ") {
    if (c != ' ') {
      woord += c;
    } else if (!woord.empty()) {
      uit.push_back(woord);
      woord.clear();
    }
  }
  return uit;
}

std::vector<TekstBlok> lees_overzicht_txt(const std::string& tekst) {
  std::vector<TekstBlok> uit;
  for (std::size_t begin = 0; begin < tekst.size();) {
    const std::size_t einde = tekst.find("\n\f\n", begin);
    const std::vector<std::string> regels = regels_van(tekst.substr(begin, einde - begin));
    TekstBlok blok{regels.at(0), {}};
    for (std::size_t i = 1; i < regels.size(); ++i) {
      if (regels[i].empty()) {
        std::string kop = regels.at(++i);
        while (!kop.empty() && kop.back() == ' ') kop.pop_back();
        blok.regels.push_back({true, kop, {}});
      } else {
        blok.regels.push_back({false, regels[i].substr(0, 46), woorden(regels[i].substr(46))});
      }
    }
    uit.push_back(blok);
    begin = einde + 3;
  }
  return uit;
}

// The words overzicht.txt prints for the numbers of one cell of the page.
std::vector<std::string> woorden_van(const HtmlCel& cel, bool paren) {
  std::vector<std::string> uit{cel.aantal};
  if (!cel.som.empty()) uit.push_back(cel.som);
  if (!cel.gemiddelde.empty()) uit.push_back("(" + cel.gemiddelde + (paren ? "%)" : ")"));
  return uit;
}

std::string omschrijving(const Catalogue& cat, int n) {
  return std::string(cat.stat_type.at(static_cast<std::size_t>(n)));
}

void vergelijk_met_overzicht_txt(const OverzichtHtml& html, const std::string& txt,
                                 const std::string& wat) {
  Catalogue cat;
  const std::vector<TekstBlok> blokken =
      txt.empty() ? std::vector<TekstBlok>{} : lees_overzicht_txt(txt);
  ASSERT_EQ(html.paren.size(), blokken.size()) << wat;
  for (std::size_t b = 0; b < blokken.size(); ++b) {
    const HtmlPaar& p = html.paren[b];
    const bool paren = p.spelvorm == "paren";
    // The totals run takes the names back from the file name.
    const std::string naam_1 = p.bestand.substr(0, p.bestand.find('_'));
    const std::string rest = p.bestand.substr(naam_1.size() + 1);
    const std::string naam_2 = rest.substr(0, rest.find('_'));
    EXPECT_EQ(blokken[b].kop.rfind(
                  "Totalen " + naam_1 + " - " + naam_2 + (paren ? " (paren)" : " (butler)"), 0),
              0u)
        << wat << ": " << blokken[b].kop;
    ASSERT_EQ(p.regels.size(), blokken[b].regels.size()) << wat << ": " << p.bestand;
    for (std::size_t i = 0; i < p.regels.size(); ++i) {
      const HtmlRegel& h = p.regels[i];
      const TekstRegel& t = blokken[b].regels[i];
      ASSERT_EQ(h.is_kop, t.is_kop) << wat << ": " << p.bestand << " line " << i;
      if (h.is_kop) {
        EXPECT_EQ(h.tekst, t.tekst) << wat;
        continue;
      }
      const std::string label = h.n == 0 ? omschrijving(cat, 0) + "     "
                                         : strprintf("%4d ", h.n) + omschrijving(cat, h.n);
      EXPECT_EQ(label, t.tekst) << wat;
      std::string zonder_opvulling = omschrijving(cat, h.n);
      while (zonder_opvulling.back() == ' ') zonder_opvulling.pop_back();
      EXPECT_EQ(h.tekst, zonder_opvulling) << wat;
      std::vector<std::string> stukken;
      for (const HtmlCel& cel : h.cellen)
        for (const std::string& w : woorden_van(cel, paren)) stukken.push_back(w);
      EXPECT_EQ(stukken, t.stukken) << wat << ": " << p.bestand << " row " << h.n;
    }
  }
}

// ---- The board data against details.txt and the row counts ------------------------------

std::string tekst(const JsonWaarde& w) {
  return w.tekst;
}

// details.txt as the page's board data says it must be: a line per counted situation but
// "Totaal", board by board in the order of the batch.
std::string details_uit_spellen(const OverzichtHtml& html) {
  Catalogue cat;
  std::string uit;
  for (const HtmlSpel& s : html.spellen) {
    const JsonWaarde& sessie = html.sessie_gegevens[static_cast<std::size_t>(s.sessie)];
    const JsonWaarde& paar = html.paar_gegevens[static_cast<std::size_t>(s.spel[14].geheel())];
    const JsonWaarde& situaties = s.spel[15];
    for (std::size_t i = 0; i + 1 < situaties.lijst.size(); i += 2) {
      const int n = situaties[i].geheel();
      if (n == 0) continue;
      uit += strprintf("%2s-%2s-%4s spel=%4d  i=%4d =%s - %s - %s & %s - %s\n",
                       tekst(sessie[0]).c_str(), tekst(sessie[1]).c_str(), tekst(sessie[2]).c_str(),
                       s.spel[0].geheel(), n, omschrijving(cat, n).c_str(),
                       tekst(sessie[3]).c_str(), tekst(paar[1]).c_str(), tekst(paar[2]).c_str(),
                       paar[3].waar ? "paren" : "butler");
    }
  }
  return uit;
}

// Every row's count, and its players' counts, are its boards in the board data.
void vergelijk_rijen_met_spellen(const OverzichtHtml& html, const std::string& wat) {
  // (partnership, situation) -> boards counted with type 0, 1, 2
  std::map<std::pair<int, int>, std::array<int, 3>> geteld;
  for (const HtmlSpel& s : html.spellen) {
    const JsonWaarde& situaties = s.spel[15];
    for (std::size_t i = 0; i + 1 < situaties.lijst.size(); i += 2)
      ++geteld[{s.spel[14].geheel(), situaties[i].geheel()}]
              [static_cast<std::size_t>(situaties[i + 1].geheel())];
  }
  for (const HtmlPaar& p : html.paren) {
    for (const HtmlRegel& r : p.regels) {
      if (r.is_kop) continue;
      const std::array<int, 3> t = geteld[{p.paar, r.n}];
      EXPECT_EQ(r.cellen.at(0).aantal, std::to_string(t[0] + t[1] + t[2])) << wat << " " << r.n;
      if (r.cellen.size() == 3) {
        EXPECT_EQ(r.cellen[1].aantal, std::to_string(t[1])) << wat << " " << r.n;
        EXPECT_EQ(r.cellen[2].aantal, std::to_string(t[2])) << wat << " " << r.n;
      }
    }
  }
}

// The "Totaal" rows of the session overview files, as words, sorted.
std::vector<std::vector<std::string>> sessie_totalen_txt(const E2eResult& r) {
  std::vector<std::vector<std::string>> uit;
  for (const auto& [naam, inhoud] : r.files) {
    if (naam.rfind("output/", 0) != 0 || naam.size() < 4 ||
        naam.substr(naam.size() - 4) != ".txt" || naam == "output/details.txt" ||
        naam == "output/overzicht.txt")
      continue;
    const std::vector<std::string> regels = regels_van(inhoud);
    uit.push_back(woorden(regels.at(3).substr(46)));  // title, date, header line, Totaal
  }
  std::sort(uit.begin(), uit.end());
  return uit;
}

void vergelijk_sessies(const OverzichtHtml& html, const E2eResult& r, int paginas,
                       const std::string& wat) {
  ASSERT_EQ(html.sessies.size(), static_cast<std::size_t>(paginas)) << wat;
  ASSERT_EQ(html.sessie_gegevens.lijst.size(), static_cast<std::size_t>(paginas)) << wat;
  std::vector<std::vector<std::string>> totalen;
  std::map<int, std::string> gemiddelde;
  std::string vorige_datum;
  for (const HtmlSessieRij& s : html.sessies) {
    const JsonWaarde& g = html.sessie_gegevens[static_cast<std::size_t>(s.sessie)];
    const bool paren = g[4].waar;
    totalen.push_back(woorden_van(s.totaal, paren));
    gemiddelde[s.sessie] = s.totaal.gemiddelde;
    // date, event, scoring form, owner, partner, boards, Totaal
    EXPECT_EQ(s.cellen.at(0), tekst(g[0]) + "-" + tekst(g[1]) + "-" + tekst(g[2])) << wat;
    EXPECT_EQ(s.cellen.at(1), tekst(g[3])) << wat;
    EXPECT_EQ(s.cellen.at(2), paren ? "paren" : "butler") << wat;
    EXPECT_EQ(s.cellen.at(3), tekst(g[5])) << wat;
    EXPECT_EQ(s.cellen.at(4), tekst(g[6])) << wat;
    EXPECT_EQ(s.cellen.at(5), std::to_string(g[7].geheel())) << wat;
    const std::string datum = tekst(g[2]) + tekst(g[1]) + tekst(g[0]);
    EXPECT_LE(vorige_datum, datum) << wat << ": the sessions in date order";
    vorige_datum = datum;
  }
  std::sort(totalen.begin(), totalen.end());
  EXPECT_EQ(totalen, sessie_totalen_txt(r)) << wat;

  // A chart for each partnership with at least two sessions: one point per session in which
  // it played, at that session's "Totaal" average (each session has one partnership here).
  for (const HtmlPaar& p : html.paren) {
    std::set<int> sessies;
    for (const HtmlSpel& s : html.spellen) {
      if (s.spel[14].geheel() == p.paar && s.spel[15].lijst.size() >= 2 &&
          s.spel[15][0].geheel() == 0)
        sessies.insert(s.sessie);
    }
    if (sessies.size() < 2) {
      EXPECT_TRUE(p.punten.empty()) << wat << ": " << p.bestand;
      continue;
    }
    ASSERT_EQ(p.punten.size(), sessies.size()) << wat << ": " << p.bestand;
    for (const HtmlPunt& punt : p.punten) {
      EXPECT_EQ(sessies.count(punt.sessie), 1u) << wat;
      EXPECT_EQ(punt.gemiddelde, gemiddelde[punt.sessie]) << wat;
    }
  }
}

struct Batch {
  std::string wat;
  std::map<std::string, std::string> map;
  int paginas;
  std::size_t partnerships;  // sections expected
};

std::map<std::string, std::string> voorbeelden(const std::string& instellingen) {
  std::map<std::string, std::string> map = {{"Init_Kaartlens.csv", instellingen}};
  for (const char* p :
       {"butler_20210216.txt", "competitie_20210311.txt", "zondagmiddag_20210207.txt"})
    map[p] = voorbeeld(p);
  return map;
}

// Pages of a club from the page generator: both scoring forms, several partnerships that
// recur over the pages.
std::map<std::string, std::string> club(int paginas, int spellen, const std::string& instellingen) {
  std::map<std::string, std::string> map = {{"Init_Kaartlens.csv", instellingen}};
  for (const genpage::PlannedPage& p : genpage::plan_pages(7, paginas, spellen))
    map[p.file_name] = genpage::generate_page(p.options);
  return map;
}

TEST(Html, NumbersBoardsAndSessionsAreThoseOfTheTextReports) {
  const std::vector<Batch> batches = {
      {"examples", voorbeelden(instellingen_met_minimum(24)), 3, 1},
      {"examples, every partnership and situation",
       voorbeelden(met_minimum_situatie(instellingen_met_minimum(0), 0)), 3, 2},
      {"club of 30 pages", club(30, 12, instellingen_met_minimum(20)), 30, 0},
      {"club of 30 pages, every partnership", club(30, 12, instellingen_met_minimum(0)), 30, 0},
  };
  for (const Batch& b : batches) {
    E2eResult r = run_kaartlens(b.map, "b\n\n");
    ASSERT_EQ(r.status, 0) << b.wat << r.out;
    ASSERT_EQ(r.files.count(kHtml), 1u) << b.wat;
    const OverzichtHtml html = lees_overzicht_html(r.files[kHtml]);
    if (b.partnerships > 0) {
      EXPECT_EQ(html.paren.size(), b.partnerships) << b.wat;
    } else {
      // Both scoring forms among the generated partnerships.
      std::set<std::string> vormen;
      for (const HtmlPaar& p : html.paren) vormen.insert(p.spelvorm);
      EXPECT_EQ(vormen, (std::set<std::string>{"butler", "paren"})) << b.wat;
      EXPECT_GE(html.paren.size(), 4u) << b.wat;
    }
    vergelijk_met_overzicht_txt(html, r.files["output/overzicht.txt"], b.wat);
    EXPECT_EQ(details_uit_spellen(html), r.files["output/details.txt"]) << b.wat;
    vergelijk_rijen_met_spellen(html, b.wat);
    vergelijk_sessies(html, r, b.paginas, b.wat);
    EXPECT_EQ(r.files.count(kHtml + ".tmp"), 0u) << b.wat;
  }
}

TEST(Html, TheBoardRecordCarriesTheDiagramAuctionAndResult) {
  // Board 1 of the tournament fixture: dealer North, nobody vulnerable, East declares 3NT
  // after a pass; board 2 is passed out.
  E2eResult r = run_kaartlens({{"Init_Kaartlens.csv", instellingen_met_minimum(0)},
                               {"toernooi_paren.txt", fixture("toernooi_paren.txt")}},
                              "b\n\n");
  const OverzichtHtml html = lees_overzicht_html(r.files[kHtml]);
  ASSERT_EQ(html.spellen.size(), 2u);
  const JsonWaarde& spel = html.spellen[0].spel;
  EXPECT_EQ(spel[0].geheel(), 1);
  EXPECT_EQ(spel[1].geheel(), 0);
  EXPECT_EQ(spel[2].tekst, "Niemand");
  std::vector<std::string> namen;
  for (const JsonWaarde& n : spel[3].lijst) namen.push_back(n.tekst);
  EXPECT_EQ(namen, (std::vector<std::string>{"piet", "klaas", "jan.b", "kees"}));
  EXPECT_EQ(spel[4].geheel(), 2);  // the owner sits South
  EXPECT_EQ(spel[5].tekst, "AK32.Q2.JT98.432 JT97.AK3.AKQ7.AK Q8.7654.65.QJT98 654.JT98.432.765");
  EXPECT_EQ(spel[6].tekst, "pas 3NT pas pas pas");
  EXPECT_EQ(spel[7].geheel(), 0);
  EXPECT_EQ(spel[8].tekst, "3NT");
  EXPECT_EQ(spel[9].tekst, "E");
  EXPECT_EQ(spel[10].tekst, "=");
  EXPECT_EQ(spel[11].tekst, "-400");
  EXPECT_EQ(spel[12].tekst, "25.00%");
  EXPECT_EQ(spel[13].tekst, "CQ");
  const JsonWaarde& rondpas = html.spellen[1].spel;
  EXPECT_EQ(rondpas[7].geheel(), 1);
  EXPECT_EQ(rondpas[6].tekst, "pas pas pas pas");
  EXPECT_EQ(rondpas[13].tekst, "");

  // An alerted call carries a "*".
  std::string pagina = fixture("toernooi_paren.txt");
  pagina = vervang(pagina, "- pas 3SA pas", "- pas 3SA* pas");
  r = run_kaartlens({{"toernooi_paren.txt", pagina}}, "b\n\n");
  EXPECT_EQ(lees_overzicht_html(r.files[kHtml]).spellen.at(0).spel[6].tekst,
            "pas 3NT* pas pas pas");
}

TEST(Html, OnlyABatchWritesThePage) {
  E2eResult r = run_kaartlens({{"toernooi_paren.txt", fixture("toernooi_paren.txt")}},
                              "toernooi_paren.txt\n\n");
  ASSERT_EQ(r.status, 0);
  for (const auto& [naam, inhoud] : r.files)
    EXPECT_EQ(naam.find("overzicht.html"), std::string::npos) << naam;
}

TEST(Html, AStoppedBatchLeavesNoPage) {
  // The second page stops the batch with code 29 (no result line).
  std::string kapot = fixture("toernooi_paren.txt");
  kapot = vervang_alle(kapot, "*Resultaat", "*Uitslag");
  E2eResult r =
      run_kaartlens({{"a.txt", fixture("toernooi_paren.txt")}, {"b.txt", kapot}}, "b\n\n");
  EXPECT_EQ(r.status, kFoutStatus);
  for (const auto& [naam, inhoud] : r.files)
    EXPECT_EQ(naam.find("overzicht.html"), std::string::npos) << naam;
}

// Names and events as the player wrote them: markup, quotes, ampersands, control characters
// and bytes that are no UTF-8 stay text, in the HTML and in the JSON inside its scripts.
TEST(Html, HostileNamesCannotChangeThePageStructure) {
  struct Naam {
    std::string oud, nieuw, getoond;
  } namen[] = {
      {"jan.b", "</script><!--&", "</script><!--&"},
      {"piet", "\"'<b>x", "\"'<b>x"},
      {"kees", "&amp;\x01\x7f", "&amp;\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"klaas", "\xFF\xFE<i>", "\xC3\xBF\xC3\xBE<i>"},
      {"Zondag middag toernooi A", "<script>alert(\"x\")</script> & \xE9\xC3\xA9",
       "<script>alert(\"x\")</script>_&_\xC3\xA9\xC3\xA9"},
  };
  std::string pagina = fixture("toernooi_paren.txt");
  for (const Naam& n : namen) pagina = vervang_alle(pagina, n.oud, n.nieuw);
  E2eResult r = run_kaartlens(
      {{"Init_Kaartlens.csv", instellingen_met_minimum(0)}, {"p.txt", pagina}}, "b\n\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string& html = r.files[kHtml];

  // The page's own elements only: three data blocks and the script, one section per
  // partnership and the sessions section, no element that a name could bring.
  EXPECT_EQ(aantal(html, "<script"), 4u);
  EXPECT_EQ(aantal(html, "</script>"), 4u);
  EXPECT_EQ(aantal(html, "<section"), 2u);
  EXPECT_EQ(aantal(html, "</section>"), 2u);
  EXPECT_EQ(aantal(html, "<!--"), 0u);
  for (const char* vreemd : {"<b>", "<i>", "<script>alert"})
    EXPECT_EQ(html.find(vreemd), std::string::npos) << vreemd;
  for (std::size_t i = 0; i < html.size();) {  // UTF-8 throughout, and no control characters
    const std::size_t lengte = utf8_reeks(std::string_view(html).substr(i));
    ASSERT_GT(lengte, 0u) << "byte " << i;
    const auto c = static_cast<unsigned char>(html[i]);
    EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\r' || c == '\t') << "byte " << i;
    i += lengte;
  }

  // Each name shows as written, in the partnership's heading, the sessions table and the data.
  const OverzichtHtml o = lees_overzicht_html(html);
  ASSERT_EQ(o.paren.size(), 1u);
  EXPECT_EQ(o.paren[0].kop, namen[0].getoond + " - " + namen[1].getoond + " (paren)");
  ASSERT_EQ(o.sessies.size(), 1u);
  EXPECT_EQ(o.sessies[0].cellen.at(1), namen[4].getoond);
  EXPECT_EQ(o.sessies[0].cellen.at(3), namen[0].getoond);
  EXPECT_EQ(o.sessies[0].cellen.at(4), namen[1].getoond);
  ASSERT_EQ(o.spellen.size(), 2u);
  std::vector<std::string> aan_tafel;
  for (const JsonWaarde& n : o.spellen[0].spel[3].lijst) aan_tafel.push_back(n.tekst);
  EXPECT_EQ(aan_tafel, (std::vector<std::string>{namen[1].getoond, namen[3].getoond,
                                                 namen[0].getoond, namen[2].getoond}));
  EXPECT_EQ(o.sessie_gegevens[0][3].tekst, namen[4].getoond);
}

}  // namespace
