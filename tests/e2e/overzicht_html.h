// Reads output/overzicht.html without a browser, through the page's machine-readable marks:
// the partnership sections with their rows (data-n, data-aantal, data-som, data-gemiddelde),
// the sessions table, the chart points and the JSON blocks of the boards, sessions and
// partnerships.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_lezer.h"

// The value of attribute `naam` in the start tag `tag` ("" when absent).
inline std::string attribuut(std::string_view tag, std::string_view naam) {
  const std::string sleutel = " " + std::string(naam) + "=\"";
  const std::size_t begin = tag.find(sleutel);
  if (begin == std::string_view::npos) return "";
  const std::size_t waarde = begin + sleutel.size();
  return std::string(tag.substr(waarde, tag.find('"', waarde) - waarde));
}

// HTML text with its character references replaced, and its tags left out.
inline std::string html_tekst(std::string_view html) {
  std::string uit;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<') {
      i = html.find('>', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (html[i] == '&') {
      static constexpr std::pair<std::string_view, char> kRefs[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
      bool gevonden = false;
      for (const auto& [ref, teken] : kRefs) {
        if (html.substr(i, ref.size()) == ref) {
          uit += teken;
          i += ref.size() - 1;
          gevonden = true;
          break;
        }
      }
      if (gevonden) continue;
    }
    uit += html[i];
  }
  return uit;
}

struct HtmlCel {
  std::string aantal, som, gemiddelde;  // the data attributes; "" where absent
};

// A group heading (kop set) or a row of a partnership's table.
struct HtmlRegel {
  bool is_kop = false;
  std::string tekst;  // the heading, or the row's description
  int n = -1;
  std::vector<HtmlCel> cellen;  // pair, then the two players where the row has them
};

struct HtmlPunt {
  int sessie;
  std::string gemiddelde;
};

struct HtmlPaar {
  int paar = -1;
  std::string bestand, spelvorm, kop;
  std::vector<HtmlRegel> regels;
  std::vector<HtmlPunt> punten;  // the line chart's points
};

struct HtmlSessieRij {
  int sessie;
  std::vector<std::string> cellen;  // the texts of the cells
  HtmlCel totaal;
};

struct HtmlSpel {
  int sessie;
  JsonWaarde spel;  // the board's array
};

struct OverzichtHtml {
  std::vector<HtmlPaar> paren;
  std::vector<HtmlSessieRij> sessies;
  std::vector<HtmlSpel> spellen;  // in the order of the file
  JsonWaarde sessie_gegevens, paar_gegevens;
};

namespace overzicht_html_detail {

// Every element `<tag ...>...</tag>` (not nested in itself) of `tekst` whose start tag holds
// `merk`: its start tag and its content.
struct Element {
  std::string_view start, inhoud;
};
inline std::vector<Element> elementen(std::string_view tekst, std::string_view tag,
                                      std::string_view merk = "") {
  std::vector<Element> uit;
  const std::string open = "<" + std::string(tag), sluit = "</" + std::string(tag) + ">";
  for (std::size_t p = tekst.find(open); p != std::string_view::npos; p = tekst.find(open, p)) {
    const std::size_t einde_tag = tekst.find('>', p);
    const char na = tekst[p + open.size()];
    if (na != ' ' && na != '>') {
      p += open.size();
      continue;
    }
    const std::size_t einde = tekst.find(sluit, einde_tag);
    if (einde_tag == std::string_view::npos || einde == std::string_view::npos)
      throw std::runtime_error("element zonder einde: " + std::string(tag));
    const std::string_view start = tekst.substr(p, einde_tag + 1 - p);
    if (start.find(merk) != std::string_view::npos)
      uit.push_back({start, tekst.substr(einde_tag + 1, einde - einde_tag - 1)});
    p = einde + sluit.size();
  }
  return uit;
}

inline HtmlCel cel(std::string_view aantal_td, std::string_view score_td) {
  return {attribuut(aantal_td, "data-aantal"), attribuut(score_td, "data-som"),
          attribuut(score_td, "data-gemiddelde")};
}

}  // namespace overzicht_html_detail

inline OverzichtHtml lees_overzicht_html(const std::string& pagina) {
  using namespace overzicht_html_detail;
  OverzichtHtml uit;
  for (const Element& sectie : elementen(pagina, "section", "class=\"paar\"")) {
    HtmlPaar p;
    p.paar = std::stoi(attribuut(sectie.start, "data-paar"));
    p.bestand = html_tekst(attribuut(sectie.start, "data-bestand"));
    p.spelvorm = attribuut(sectie.start, "data-spelvorm");
    p.kop = html_tekst(elementen(sectie.inhoud, "h2").at(0).inhoud);
    for (const Element& punt : elementen(sectie.inhoud, "circle"))
      p.punten.push_back({std::stoi(attribuut(punt.start, "data-sessie")),
                          attribuut(punt.start, "data-gemiddelde")});
    const std::string_view lijf = elementen(sectie.inhoud, "tbody").at(0).inhoud;
    for (const Element& tr : elementen(lijf, "tr")) {
      HtmlRegel r;
      if (tr.start.find("class=\"groep\"") != std::string_view::npos) {
        r.is_kop = true;
        r.tekst = html_tekst(tr.inhoud);
      } else {
        r.n = std::stoi(attribuut(tr.start, "data-n"));
        const std::vector<Element> tds = elementen(tr.inhoud, "td");
        r.tekst = html_tekst(tds.at(1).inhoud);
        for (std::size_t i = 2; i + 1 < tds.size(); i += 2)
          r.cellen.push_back(cel(tds[i].start, tds[i + 1].start));
      }
      p.regels.push_back(r);
    }
    uit.paren.push_back(p);
  }
  for (const Element& tabel : elementen(pagina, "table", "class=\"sessies\"")) {
    for (const Element& tr : elementen(elementen(tabel.inhoud, "tbody").at(0).inhoud, "tr")) {
      HtmlSessieRij rij;
      rij.sessie = std::stoi(attribuut(tr.start, "data-sessie"));
      const std::vector<Element> tds = elementen(tr.inhoud, "td");
      for (const Element& td : tds) rij.cellen.push_back(html_tekst(td.inhoud));
      rij.totaal = cel(tds.back().start, tds.back().start);
      uit.sessies.push_back(rij);
    }
  }
  for (const Element& blok : elementen(pagina, "script", "type=\"application/json\"")) {
    const JsonWaarde w = lees_json(blok.inhoud);
    if (attribuut(blok.start, "id") == "sessie-gegevens") {
      uit.sessie_gegevens = w;
    } else if (attribuut(blok.start, "id") == "paar-gegevens") {
      uit.paar_gegevens = w;
    } else {
      const int sessie = std::stoi(attribuut(blok.start, "data-sessie"));
      for (const JsonWaarde& spel : w.lijst) uit.spellen.push_back({sessie, spel});
    }
  }
  return uit;
}
