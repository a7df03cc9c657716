#include "reports/html_report.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <tuple>

#include "base/fatal.h"
#include "base/files.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/html_bronnen.h"
#include "reports/html_tekst.h"
#include "reports/overview.h"

namespace {

// The page skeleton (reports/html/overzicht.html) in the parts between its markers, in the
// order in which the page is written.
enum class Deel { kop, na_kop, na_spellen, na_partnerships, na_sessies, slot };

std::string_view skelet_deel(Deel deel) {
  static constexpr std::string_view kMarkers[] = {"<!--@css-->\n", "<!--@spellen-->\n",
                                                  "<!--@partnerships-->\n", "<!--@sessies-->\n",
                                                  "<!--@script-->\n"};
  const auto i = static_cast<std::size_t>(deel);
  const std::size_t begin =
      i == 0 ? 0 : kOverzichtHtml.find(kMarkers[i - 1]) + kMarkers[i - 1].size();
  const std::size_t eind =
      i < std::size(kMarkers) ? kOverzichtHtml.find(kMarkers[i]) : kOverzichtHtml.size();
  return kOverzichtHtml.substr(begin, eind - begin);
}

std::string html(std::string_view bytes) {
  std::string uit;
  voeg_html_toe(uit, bytes);
  return uit;
}

std::string json(std::string_view bytes) {
  std::string uit;
  voeg_json_toe(uit, bytes);
  return uit;
}

// The file name of a partnership file, without its folder.
std::string zonder_map(const std::string& pad_naam) {
  const std::size_t scheiding = pad_naam.find_last_of("/\\");
  return scheiding == std::string::npos ? pad_naam : pad_naam.substr(scheiding + 1);
}

bool is_paren(const Session& sessie) {
  return sessie.scoring == Scoring::paren;
}

// "dd-mm-jjjj" as on the page.
std::string datum(const HtmlRapport::Sessie& s) {
  return s.dag + "-" + s.maand + "-" + s.jaar;
}

// The sessions in date order (year, month, day as on the page); equal dates in batch order.
std::vector<int> in_datumvolgorde(const std::vector<HtmlRapport::Sessie>& sessies) {
  std::vector<int> volgorde(sessies.size());
  for (std::size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = static_cast<int>(i);
  std::stable_sort(volgorde.begin(), volgorde.end(), [&sessies](int a, int b) {
    const auto& x = sessies[static_cast<std::size_t>(a)];
    const auto& y = sessies[static_cast<std::size_t>(b)];
    return std::tie(x.jaar, x.maand, x.dag) < std::tie(y.jaar, y.maand, y.dag);
  });
  return volgorde;
}

// ---- The board record as JSON ----------------------------------------------------------

// One board as a JSON array, the field order the script reads (reports/html/overzicht.js,
// SPEL): number, dealer's seat, vulnerability, the names by seat (N E S W), the owner's
// seat, the hands ("S.H.D.C" per seat, N E S W, blank-separated), the calls from the dealer
// on (blank-separated, "*" after an alerted call), the kind of result (0 played, 1 passed
// out, 2 not played, 3 artificial score), contract, declarer's letter, result, the board's
// score, the owner's score, the opening lead, the partnership's number and the counted
// situations as pairs of number and type.
void spel_naar_json(std::string& uit, const Board& spel, const Tellingen& tellingen, int paar) {
  const auto tekst = [&uit](std::string_view t) {
    voeg_json_toe(uit, t);
    uit += ',';
  };
  uit += '[';
  uit += std::to_string(spel.number) + ',' + std::to_string(nummer(spel.dealer)) + ',';
  tekst(spel.record.kwetsbaar);
  uit += '[';
  for (std::size_t zetel = 0; zetel < 4; ++zetel) {
    if (zetel > 0) uit += ',';
    voeg_json_toe(uit, spel.naam[zetel]);
  }
  uit += "]," + std::to_string(nummer(spel.speler_1)) + ',';
  std::string handen;
  for (std::size_t zetel = 0; zetel < 4; ++zetel) {
    if (zetel > 0) handen += ' ';
    for (std::size_t kleur = 0; kleur < 4; ++kleur) {
      if (kleur > 0) handen += '.';
      handen += spel.hand[zetel][kleur];
    }
  }
  tekst(handen);
  std::string bieding;
  for (std::size_t i = 0; i < spel.bod.size(); ++i) {
    if (i > 0) bieding += ' ';
    bieding += spel.bod[i];
    // An alerted call carries its note reference "=n=" in the PBN form.
    if (i < spel.bod_pbn.size() && !spel.bod_pbn[i].empty() && spel.bod_pbn[i].back() == '=')
      bieding += '*';
  }
  tekst(bieding);
  uit += std::to_string(static_cast<int>(spel.afloop)) + ',';
  tekst(spel.record.contract);
  tekst(spel.leider ? std::string(1, letter(*spel.leider)) : std::string());
  tekst(spel.record.resultaat);
  tekst(spel.score);
  tekst(spel.scoreMP_IMP);
  tekst(spel.played.empty() || spel.afloop == Afloop::rondpas ? std::string() : spel.played.front());
  uit += std::to_string(paar) + ",[";
  for (std::size_t i = 0; i < tellingen.size(); ++i) {
    if (i > 0) uit += ',';
    uit += std::to_string(tellingen[i].index) + ',' + std::to_string(tellingen[i].type);
  }
  uit += "]]";
}

// ---- Bars and charts -------------------------------------------------------------------

std::string getal(double waarde) {
  std::string s = vast_getal(waarde, 1);
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

// A bar of `deel` of the whole width (0 to 1).
std::string aantal_balk(double deel) {
  deel = std::clamp(deel, 0.0, 1.0);
  return "<svg class=\"balk\" viewBox=\"0 0 100 8\" aria-hidden=\"true\"><rect width=\"" +
         getal(100 * deel) + "\" height=\"8\"/></svg>";
}

// The reference of the score bars and charts: 50% at pairs, 0 IMP at butler; and the
// distance from it that fills half a bar.
double midden(bool paren) {
  return paren ? 50.0 : 0.0;
}
double halve_balk(bool paren) {
  return paren ? 15.0 : 3.0;
}

// A bar from the middle to the right (above the reference) or to the left (below it).
std::string score_balk(double waarde, bool paren) {
  const double afstand = std::clamp((waarde - midden(paren)) / halve_balk(paren), -1.0, 1.0) * 50.0;
  const bool boven = afstand >= 0;
  return "<svg class=\"balk\" viewBox=\"-50 0 100 8\" aria-hidden=\"true\"><rect class=\"" +
         std::string(boven ? "boven" : "onder") + "\" x=\"" + getal(boven ? 0 : afstand) +
         "\" width=\"" + getal(std::fabs(afstand)) +
         "\" height=\"8\"/><rect class=\"as\" x=\"-0.5\" width=\"1\" height=\"8\"/></svg>";
}

// The average as the page shows it: "47.24%", or "+2.50" IMPs per board.
std::string gemiddelde_tekst(const CelTeksten& cel, bool paren) {
  return cel.gemiddelde + (paren ? "%" : "");
}

// A score cell's text: at pairs the average, at butler the sum and the average in brackets,
// as in overzicht.txt.
std::string score_tekst(const CelTeksten& cel, bool paren) {
  if (paren) return "<span class=\"gem\">" + gemiddelde_tekst(cel, paren) + "</span>";
  return "<span class=\"som\">" + cel.som + "</span> <span class=\"gem\">(" + cel.gemiddelde +
         ")</span>";
}

// One cell pair of a row (count, score), with the overview's numbers in data attributes.
void schrijf_cel(std::string& uit, const CelTeksten& cel, float count, float totaal, bool paren) {
  uit += "<td class=\"aantal\" data-aantal=\"" + cel.aantal + "\">" + cel.aantal;
  if (totaal > 0) uit += aantal_balk(static_cast<double>(count / totaal));
  uit += "</td><td class=\"score\"";
  if (cel.heeft_score) {
    if (!paren) uit += " data-som=\"" + cel.som + "\"";
    uit += " data-gemiddelde=\"" + cel.gemiddelde + "\">" + score_tekst(cel, paren) +
           score_balk(cel.waarde, paren);
  } else {
    uit += '>';
  }
  uit += "</td>";
}

constexpr int kKolommen = 8;  // nr, situation, and count and score for the pair and each player

// One row of the table: the tally row turned into the overview's numbers.
void schrijf_rij(std::string& uit, int paar, int n, const Tally& t, float totaal, bool paren) {
  const std::string_view omschrijving = kSituaties[static_cast<std::size_t>(n)].beschrijving;
  const std::string nr = std::to_string(n);
  uit += "<tr class=\"rij\" data-paar=\"" + std::to_string(paar) + "\" data-n=\"" + nr +
         "\"><td class=\"nr\">" + (rij_soort(n) == RijSoort::totaal ? std::string() : nr) +
         "</td><td class=\"sit\">" + html(omschrijving) + "</td>";
  schrijf_cel(uit, cel_teksten(n, t.score_sum, t.count, paren), t.count, totaal, paren);
  if (rij_soort(n) == RijSoort::spelers) {
    schrijf_cel(uit, cel_teksten(n, t.score_sum_1, t.count_1, paren), t.count_1, totaal, paren);
    schrijf_cel(uit, cel_teksten(n, t.score_sum_2, t.count_2, paren), t.count_2, totaal, paren);
  } else {
    uit += "<td class=\"leeg\" colspan=\"4\"></td>";
  }
  uit += "</tr>\n";
}

struct Punt {
  int sessie;
  CelTeksten cel;
};

// The line chart of a partnership's session averages in date order.
void schrijf_grafiek(std::string& uit, const std::vector<Punt>& punten,
                     const std::vector<HtmlRapport::Sessie>& sessies, bool paren) {
  constexpr double kBreedte = 640, kHoogte = 200, kLinks = 46, kRechts = 14, kBoven = 12,
                   kOnder = 40;
  double laag = midden(paren), hoog = midden(paren);
  for (const Punt& p : punten) {
    laag = std::min(laag, static_cast<double>(p.cel.waarde));
    hoog = std::max(hoog, static_cast<double>(p.cel.waarde));
  }
  double stap;
  if (paren) {
    laag = std::min(40.0, std::floor((laag - 2) / 10) * 10);
    hoog = std::max(60.0, std::ceil((hoog + 2) / 10) * 10);
    stap = hoog - laag > 60 ? 20 : 10;
  } else {
    const double m = std::max(2.0, std::ceil(std::max(-laag, hoog) + 0.5));
    laag = -m;
    hoog = m;
    stap = m <= 4 ? 1 : m <= 10 ? 2 : 5;
  }
  const double breedte = kBreedte - kLinks - kRechts, hoogte = kHoogte - kBoven - kOnder;
  const auto y = [&](double v) { return kBoven + (hoog - v) / (hoog - laag) * hoogte; };
  const auto x = [&](std::size_t i) {
    return kLinks + breedte * static_cast<double>(i) / static_cast<double>(punten.size() - 1);
  };
  uit += "<svg class=\"grafiek\" viewBox=\"0 0 640 200\" role=\"img\" aria-label=\"";
  uit += paren ? "Gemiddelde score per sessie in procenten" : "Gemiddelde IMPs per spel per sessie";
  uit += "\">\n";
  for (double v = laag; v <= hoog + 1e-9; v += stap) {
    uit += "<line class=\"" + std::string(v == midden(paren) ? "nul" : "raster") + "\" x1=\"" +
           getal(kLinks) + "\" x2=\"" + getal(kBreedte - kRechts) + "\" y1=\"" + getal(y(v)) +
           "\" y2=\"" + getal(y(v)) + "\"/><text class=\"as-y\" x=\"" + getal(kLinks - 6) +
           "\" y=\"" + getal(y(v) + 4) + "\">" + getal(v) + (paren ? "%" : "") + "</text>\n";
  }
  std::string lijn;
  for (std::size_t i = 0; i < punten.size(); ++i)
    lijn += (i ? " " : "") + getal(x(i)) + "," + getal(y(punten[i].cel.waarde));
  uit += "<polyline class=\"lijn\" points=\"" + lijn + "\"/>\n";
  // At most about eight date labels, the last one always.
  const std::size_t elke = (punten.size() + 7) / 8;
  for (std::size_t i = 0; i < punten.size(); ++i) {
    const HtmlRapport::Sessie& s = sessies[static_cast<std::size_t>(punten[i].sessie)];
    const std::string waarde = gemiddelde_tekst(punten[i].cel, paren);
    const bool boven = punten[i].cel.waarde >= midden(paren);
    uit += "<circle class=\"punt " + std::string(boven ? "boven" : "onder") + "\" data-sessie=\"" +
           std::to_string(punten[i].sessie) + "\" data-gemiddelde=\"" + punten[i].cel.gemiddelde +
           "\" cx=\"" + getal(x(i)) + "\" cy=\"" + getal(y(punten[i].cel.waarde)) +
           "\" r=\"3.5\"><title>" + html(datum(s)) + " " + html(s.event) + ": " + waarde + " (" +
           punten[i].cel.aantal + " spellen)</title></circle>\n";
    // The first and the last label stand inside the chart: they begin or end at their point.
    if (i % elke == 0 || i + 1 == punten.size())
      uit += "<text class=\"as-x" +
             std::string(i == 0                   ? " eerste"
                         : i + 1 == punten.size() ? " laatste"
                                                  : "") +
             "\" x=\"" + getal(x(i)) + "\" y=\"" + getal(kHoogte - kOnder + 16) + "\">" +
             html(datum(s)) + "</text>\n";
  }
  uit += "</svg>\n";
}

}  // namespace

// ---- The report --------------------------------------------------------------------------

HtmlRapport::~HtmlRapport() {
  if (!bestand_.is_open()) return;
  bestand_.close();
  std::error_code fout;
  std::filesystem::remove(tijdelijk_, fout);
}

std::string HtmlRapport::pad() {
  return ::join_path("output", "overzicht.html");
}

void HtmlRapport::schrijf(std::string_view tekst) {
  bestand_.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
  if (!bestand_ && schrijffout_ == 0) schrijffout_ = errno;
}

void HtmlRapport::open(const std::string& doel) {
  doel_ = doel;
  tijdelijk_ = doel + ".tmp";
  open_uitvoer(bestand_, tijdelijk_);  // text mode: line ends as in every other text file
  for (std::string_view deel :
       {skelet_deel(Deel::kop), std::string_view(kOverzichtCss), skelet_deel(Deel::na_kop)})
    schrijf(deel);
}

int HtmlRapport::paar_nummer(const Session& sessie, const std::string& partnership_bestand) {
  if (partnership_bestand.empty()) return -1;
  const auto [plek, nieuw] =
      paar_van_bestand_.try_emplace(partnership_bestand, static_cast<int>(paren_.size()));
  if (nieuw)
    paren_.push_back(
        Paar{zonder_map(partnership_bestand), sessie.naam_1, sessie.naam_2, is_paren(sessie)});
  return plek->second;
}

void HtmlRapport::spel(const Session& sessie, const Board& spel, const Tellingen& tellingen,
                       const std::string& partnership_bestand) {
  if (!is_open()) return;
  const int paar = paar_nummer(sessie, partnership_bestand);
  regel_.clear();
  if (!blok_open_) {
    regel_ = "<script type=\"application/json\" class=\"spellen\" data-sessie=\"" +
             std::to_string(sessies_.size()) + "\">[\n";
    blok_open_ = true;
  } else {
    regel_ = ",\n";
  }
  spel_naar_json(regel_, spel, tellingen, paar);
  schrijf(regel_);

  // The partnerships of the page's boards; situation 0 ("Totaal") counts every board that
  // was played, and its average per partnership is the session's point on that
  // partnership's chart.
  if (paar < 0) return;
  auto deel = std::find_if(huidige_.delen.begin(), huidige_.delen.end(),
                           [paar](const Sessie::Deel& d) { return d.paar == paar; });
  if (deel == huidige_.delen.end()) deel = huidige_.delen.insert(deel, {paar, 0, 0});
  for (const Telling& t : tellingen) {
    if (t.index != 0) continue;
    deel->count += 1.0f;
    deel->score_sum += spel.iscoreMP_IMP;
  }
}

void HtmlRapport::sessie(const Session& sessie, const SpelRecord& record, int aant_spellen,
                         const Tally& totaal) {
  if (!is_open()) return;
  if (blok_open_) schrijf("\n]</script>\n");
  blok_open_ = false;
  Sessie s = std::move(huidige_);
  huidige_ = Sessie{};
  s.dag = record.dag;
  s.maand = record.maand;
  s.jaar = record.jaar;
  s.event = record.event;
  s.naam_1 = sessie.naam_1;
  s.naam_2 = sessie.naam_2;
  s.paren = is_paren(sessie);
  s.spellen = aant_spellen;
  s.totaal = totaal;
  sessies_.push_back(std::move(s));
  if (!bestand_) stop_bij_bestand(Stop::uitvoer_onvolledig, tijdelijk_, schrijffout_);
}

void HtmlRapport::partnership(const std::string& partnership_bestand, const TallyTable& table,
                              const Catalogue& cat, const Session& namen_en_vorm) {
  if (!is_open()) return;
  if (paren_getoond_++ == 0) schrijf(skelet_deel(Deel::na_spellen));
  const bool paren = is_paren(namen_en_vorm);
  // The names as the player wrote them on the page; those from the file name for a
  // partnership file that no board of this batch was counted for.
  const int paar = paar_nummer(namen_en_vorm, partnership_bestand);
  const std::string naam_1 = paren_[static_cast<std::size_t>(paar)].naam_1;
  const std::string naam_2 = paren_[static_cast<std::size_t>(paar)].naam_2;

  std::string uit =
      "<section class=\"paar\" id=\"p" + std::to_string(paar) + "\" data-paar=\"" +
      std::to_string(paar) + "\" data-bestand=\"" + html(zonder_map(partnership_bestand)) +
      "\" data-spelvorm=\"" + (paren ? "paren" : "butler") + "\">\n<h2>" + html(naam_1) + " - " +
      html(naam_2) + " <span class=\"vorm\">(" + (paren ? "paren" : "butler") + ")</span></h2>\n";
  const CelTeksten totaal = cel_teksten(0, table[0].score_sum, table[0].count, paren);
  std::vector<Punt> punten;
  for (int i : in_datumvolgorde(sessies_))
    for (const Sessie::Deel& d : sessies_[static_cast<std::size_t>(i)].delen)
      if (d.paar == paar && d.count > 0)
        punten.push_back({i, cel_teksten(0, d.score_sum, d.count, paren)});
  uit += "<p class=\"kern\">" + totaal.aantal + " spellen in " + std::to_string(punten.size()) +
         (punten.size() == 1 ? " sessie" : " sessies");
  if (totaal.heeft_score)
    uit += ", gemiddeld " + gemiddelde_tekst(totaal, paren) + (paren ? "" : " IMP per spel");
  uit += ".</p>\n";
  if (punten.size() >= 2) schrijf_grafiek(uit, punten, sessies_, paren);

  uit +=
      "<table class=\"telling\">\n<thead><tr><th class=\"nr\">nr</th><th class=\"sit\">"
      "situatie</th><th colspan=\"2\">paar</th><th colspan=\"2\">" +
      html(naam_1) + "</th><th colspan=\"2\">" + html(naam_2) + "</th></tr></thead>\n<tbody>\n";
  doorloop_overzicht(
      table, cat,
      [&uit](std::string_view kop) {
        uit += "<tr class=\"groep\"><th colspan=\"" + std::to_string(kKolommen) + "\">" +
               html(kop) + "</th></tr>\n";
      },
      [&](int n) {
        schrijf_rij(uit, paar, n, table[static_cast<std::size_t>(n)], table[0].count, paren);
      });
  uit += "</tbody>\n</table>\n</section>\n";
  schrijf(uit);
}

void HtmlRapport::sluit() {
  if (!is_open()) return;
  std::string uit;
  if (paren_getoond_ == 0)
    uit += std::string(skelet_deel(Deel::na_spellen)) +
           "<p class=\"geen\">Geen partnership heeft genoeg spellen gespeeld voor een "
           "totaaltelling.</p>\n";
  uit += skelet_deel(Deel::na_partnerships);

  int spellen = 0;
  for (const Sessie& s : sessies_) spellen += s.spellen;
  uit += "<section class=\"sessies\" id=\"sessies\">\n<h2>Sessies</h2>\n<p class=\"kern\">" +
         std::to_string(sessies_.size()) + (sessies_.size() == 1 ? " sessie, " : " sessies, ") +
         std::to_string(spellen) +
         " spellen.</p>\n<table class=\"sessies\">\n<thead><tr><th>datum</th><th>event</th>"
         "<th>spelvorm</th><th>eigenaar</th><th>partner</th><th>spellen</th><th>totaal</th>"
         "</tr></thead>\n<tbody>\n";
  for (int i : in_datumvolgorde(sessies_)) {
    const Sessie& s = sessies_[static_cast<std::size_t>(i)];
    const CelTeksten cel = cel_teksten(0, s.totaal.score_sum, s.totaal.count, s.paren);
    uit += "<tr data-sessie=\"" + std::to_string(i) + "\"><td>" + html(datum(s)) + "</td><td>" +
           html(s.event) + "</td><td>" + (s.paren ? "paren" : "butler") + "</td><td>" +
           html(s.naam_1) + "</td><td>" + html(s.naam_2) + "</td><td class=\"getal\">" +
           std::to_string(s.spellen) + "</td><td class=\"getal\" data-aantal=\"" + cel.aantal +
           "\"";
    if (cel.heeft_score) {
      if (!s.paren) uit += " data-som=\"" + cel.som + "\"";
      uit += " data-gemiddelde=\"" + cel.gemiddelde + "\">" + score_tekst(cel, s.paren);
    } else {
      uit += '>';
    }
    uit += "</td></tr>\n";
    schrijf(uit);  // row by row, so that no text of the batch's size is built
    uit.clear();
  }
  uit += "</tbody>\n</table>\n</section>\n";

  // The sessions and partnerships for the script, in the order the board data numbers them
  // (their fields: reports/html/overzicht.js).
  uit += "<script type=\"application/json\" id=\"sessie-gegevens\">[";
  for (std::size_t i = 0; i < sessies_.size(); ++i) {
    const Sessie& s = sessies_[i];
    uit += (i ? ",\n[" : "\n[") + json(s.dag) + ',' + json(s.maand) + ',' + json(s.jaar) + ',' +
           json(s.event) + ',' + (s.paren ? "true" : "false") + ',' + json(s.naam_1) + ',' +
           json(s.naam_2) + ',' + std::to_string(s.spellen) + ",[";
    for (std::size_t d = 0; d < s.delen.size(); ++d)
      uit += (d ? "," : "") + std::to_string(s.delen[d].paar);
    uit += "]]";
    schrijf(uit);
    uit.clear();
  }
  uit += "\n]</script>\n<script type=\"application/json\" id=\"paar-gegevens\">[";
  for (std::size_t i = 0; i < paren_.size(); ++i) {
    const Paar& p = paren_[i];
    uit += (i ? ",\n[" : "\n[") + json(p.bestand) + ',' + json(p.naam_1) + ',' + json(p.naam_2) +
           ',' + (p.paren ? "true" : "false") + ']';
    schrijf(uit);
    uit.clear();
  }
  uit += "\n]</script>\n";
  uit += skelet_deel(Deel::na_sessies);
  schrijf(uit);
  schrijf(kOverzichtJs);
  schrijf(skelet_deel(Deel::slot));

  const bool alles_geschreven = static_cast<bool>(bestand_);
  bestand_.close();
  if (!alles_geschreven || !bestand_)
    stop_na_schrijffout(Stop::uitvoer_onvolledig, tijdelijk_, schrijffout_ ? schrijffout_ : errno);
  zet_op_plaats_of_stop(tijdelijk_, doel_);
}
