// Every error stop says where: a single-file run of a page (or a start with a settings file)
// that raises one named stop ends with the code's exit status, its standard output and its
// own text as ever, and one more line on standard error that names the file, the board and the
// page line, or the file and the reason. One row per check, each a page derived from a fixture
// by the change that trips it.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "support/e2e_harness.h"
#include "support/expected_files.h"
#include "support/platform.h"
#include "support/tekst.h"

namespace {

using enum Stop;

// The lines of a fixture or example page, 1-based as an editor numbers them, to change.
struct Pagina {
  std::vector<std::string> regels;
  explicit Pagina(const std::string& tekst) {
    std::istringstream in(tekst);
    for (std::string r; std::getline(in, r);) regels.push_back(r);
  }
  // The page with line `nr` (from 1) replaced by `tekst`.
  Pagina zet(std::size_t nr, const std::string& tekst) const {
    Pagina p = *this;
    p.regels.at(nr - 1) = tekst;
    return p;
  }
  // The first `aantal` lines only.
  Pagina tot(std::size_t aantal) const {
    Pagina p = *this;
    p.regels.resize(aantal);
    return p;
  }
  // Without line `nr` (from 1), and with `tekst` as a last line.
  Pagina zonder(std::size_t nr, const std::string& tekst) const {
    Pagina p = *this;
    p.regels.erase(p.regels.begin() + static_cast<std::ptrdiff_t>(nr - 1));
    p.regels.push_back(tekst);
    return p;
  }
  std::string tekst() const {
    std::string uit;
    for (const std::string& r : regels) uit += r + "\n";
    return uit;
  }
  // The byte position where line `nr` (from 1) begins.
  std::size_t begin_van(std::size_t nr) const {
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < nr; ++i) pos += regels[i].size() + 1;
    return pos;
  }
};

const Pagina kParen(fixture("toernooi_paren.txt"));
const Pagina kButler(fixture("competitie_butler.txt"));
const Pagina kInstellingen(kVerwachteInstellingen);

std::map<std::string, std::string> als_pagina(const Pagina& p) {
  return {{"p.txt", p.tekst()}};
}
std::map<std::string, std::string> als_instellingen(const Pagina& p) {
  return {{"Init_Kaartlens.csv", p.tekst()}};
}

// The code's own text on standard error, before the location line.
std::string eigen_tekst(int code) {
  switch (code) {
    case 4:
      return " - Output format (toernooi) niet compatable\n";
    case 9:
      return " - Kan invoer bestand niet openen\n";
    case 40:
      return " - Uitvoer bestand kan niet worden geopened.\n";
    default:
      return "";
  }
}

const std::string kFormaat = "\nBestand p.txt heeft niet het juiste formaat\n";
const std::string kInstellingenFout =
    "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";

struct Geval {
  Stop stop;
  std::map<std::string, std::string> bestanden;
  int code;
  std::string waar;        // the location line, without its line end
  std::string voor = "";   // the program's own message before "Error(N)"
  bool bij_start = false;  // the stop comes before the menu (the settings file)
};

// The boards' lines of the tournament fixture: board 1 has its marker on line 9, its
// diagram on lines 10 to 22, its auction on lines 27 and 28, its result, score and tricks on
// lines 30 to 34.
std::vector<Geval> gevallen() {
  const std::string p = " - Bestand p.txt, regel ";
  const std::string s = " - Bestand p.txt, spel 1, regel ";
  const std::string i = " - Bestand Init_Kaartlens.csv, regel ";
  std::string kaarten53 = " 1:";
  for (int k = 0; k < 53; ++k) kaarten53 += " KA";
  return {
      // The page and its kind.
      {pagina_is_uitslag, als_pagina(kParen.zet(1, "Toernooi")), 0,
       p + "1: dit is de uitslag van het hele toernooi, niet je persoonlijk resultaat",
       "\nBestand p.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
       "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n"},
      {pagina_onbekende_soort, als_pagina(kParen.zet(1, "Persoonlijk resultaat jan.b")), 0,
       p + "1: de eerste regel hoort met Toernooiresultaat of Evaluatie Competitieresultaten te "
           "beginnen",
       kFormaat},
      {pagina_tekens_onleesbaar,
       {{"p.txt", utf16_bestand(kParen.tekst(), true, kParen.begin_van(4))}},
       0,
       p + "4: de pagina is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken",
       kFormaat},
      {pagina_niet_leesbaar, {{"p.txt/", ""}}, 9, " - Bestand p.txt: is een map"},
      // The header.
      {header_geen_eigenaar, als_pagina(kParen.zet(1, "Toernooiresultaat jan.b <#boven").tot(3)),
       34, p + "3: de pagina heeft geen regel met de naam van de eigenaar"},
      {header_datum_ontbreekt, als_pagina(kParen.tot(1)), 34,
       p + "1: de pagina houdt op voor de regel met de datum"},
      {header_geen_datum, als_pagina(kParen.zet(4, "Dag : 07-02-2021")), 34,
       p + "4: hier hoort de regel met de datum (Datum : dd-mm-jjjj)"},
      {header_toernooi_ontbreekt, als_pagina(kParen.tot(4)), 35,
       p + "4: de pagina houdt op voor de regel met de naam van het toernooi"},
      {header_geen_toernooi, als_pagina(kParen.zet(5, "Wedstrijd Zondag")), 35,
       p + "5: hier hoort de regel met de naam van het toernooi (Toernooi ...)"},
      {header_scorevorm_ontbreekt, als_pagina(kParen.tot(5)), 36,
       p + "5: de pagina houdt op voor de regel met de scorevorm"},
      {header_geen_scorevorm, als_pagina(kParen.zet(6, "Spelvorm Paren")), 36,
       p + "6: hier hoort de regel met de scorevorm (Scorevorm ...)"},
      {header_scorevorm_onbekend, als_pagina(kParen.zet(6, "Scorevorm Viertallen")), 37,
       p + "6: de scorevorm hoort Paren of Butler te zijn"},
      {header_resultaat_ontbreekt, als_pagina(kParen.tot(6)), 38,
       p + "6: de pagina houdt op voor de regel met het resultaat"},
      {header_geen_resultaat, als_pagina(kParen.zet(7, "Uitslag 37,50%")), 38,
       p + "7: hier hoort de regel met het resultaat (Resultaat ...)"},
      {header_resultaat_onbekend, als_pagina(kButler.zet(4, "Resultaat 12")), 39,
       p + "4: het resultaat hoort in procenten (%) of in IMP te staan"},
      // The marker line and the line with the dealer, the vulnerability and the top player.
      {zetel_letter, als_pagina(kParen.zet(10, "X Niemand      N - piet")), 2,
       s + "10: hier hoort een windrichting: N, O, Z of W"},
      {diagram_marker_haakje_open,
       als_pagina(kParen.zet(9, "Spel 1 N/Niemand) Terug naar boven up <#begin>")), 4,
       s + "9: na het nummer van het spel ontbreekt een haakje openen"},
      {diagram_marker_haakje_sluiten,
       als_pagina(kParen.zet(9, "Spel 1 (N/Niemand Terug naar boven up <#begin>")), 5,
       s + "9: na het haakje openen ontbreekt een haakje sluiten"},
      {diagram_gever_ontbreekt, als_pagina(kParen.tot(9)), 55,
       s + "9: het spel houdt op voor de regel met de gever en de kwetsbaarheid"},
      {diagram_gever, als_pagina(kParen.zet(10, "")), 55,
       s + "10: hier horen de gever en de kwetsbaarheid (bijvoorbeeld N Niemand)"},
      {diagram_kwetsbaar_blank, als_pagina(kParen.zet(10, "N Niemand")), 55,
       s + "10: na de kwetsbaarheid ontbreekt een spatie"},
      {diagram_zetel_boven, als_pagina(kParen.zet(10, "N Niemand ")), 55,
       s + "10: de regel houdt op voor de windrichting van de bovenste speler"},
      {diagram_naam_boven, als_pagina(kParen.zet(10, "N Niemand      N piet")), 55,
       s + "10: na de windrichting van de bovenste speler ontbreekt het streepje voor de naam"},
      // The top hand.
      {diagram_boven_schoppen_ontbreekt, als_pagina(kParen.tot(10)), 6,
       s + "10: het spel houdt op voor de schoppen van de bovenste hand"},
      {diagram_boven_schoppen_letter, als_pagina(kParen.zet(11, "               H AH32 ")), 6,
       s + "11: hier horen de schoppen van de bovenste hand: S, een spatie en de kaarten"},
      {diagram_boven_schoppen_kaarten, als_pagina(kParen.zet(11, "               S AX32 ")), 6,
       s + "11: de schoppen van de bovenste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_boven_schoppen_kaarten,
       als_pagina(kParen.zet(11, "               S AHVBT98765432A ")), 6,
       s + "11: de bovenste hand telt hiermee meer dan 13 kaarten"},
      {diagram_boven_schoppen_blank, als_pagina(kParen.zet(11, "               S AH32")), 7,
       s + "11: na de schoppen van de bovenste hand ontbreekt een spatie"},
      {diagram_boven_harten_ontbreekt, als_pagina(kParen.tot(11)), 8,
       s + "11: het spel houdt op voor de harten van de bovenste hand"},
      {diagram_boven_harten_letter, als_pagina(kParen.zet(12, "               S V2 ")), 8,
       s + "12: hier horen de harten van de bovenste hand: H, een spatie en de kaarten"},
      {diagram_boven_harten_kaarten, als_pagina(kParen.zet(12, "               H VX ")), 8,
       s + "12: de harten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_boven_harten_blank, als_pagina(kParen.zet(12, "               H V2")), 9,
       s + "12: na de harten van de bovenste hand ontbreekt een spatie"},
      {diagram_boven_ruiten_ontbreekt, als_pagina(kParen.tot(12)), 10,
       s + "12: het spel houdt op voor de ruiten van de bovenste hand"},
      {diagram_boven_ruiten_letter, als_pagina(kParen.zet(13, "               S BT98 ")), 10,
       s + "13: hier horen de ruiten van de bovenste hand: D, een spatie en de kaarten"},
      {diagram_boven_ruiten_kaarten, als_pagina(kParen.zet(13, "               D BX98 ")), 10,
       s + "13: de ruiten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_boven_ruiten_blank, als_pagina(kParen.zet(13, "               D BT98")), 11,
       s + "13: na de ruiten van de bovenste hand ontbreekt een spatie"},
      // The line with the left player, the top hand's clubs and the right player.
      {diagram_boven_klaveren_ontbreekt, als_pagina(kParen.tot(13)), 13,
       s + "13: het spel houdt op voor de regel met de spelers links en rechts"},
      {diagram_zetel_links, als_pagina(kParen.zet(14, "")), 13,
       s + "14: hier hoort de windrichting van de linker speler"},
      {diagram_naam_links, als_pagina(kParen.zet(14, "W kees       C 432          O klaas")), 13,
       s + "14: na de windrichting van de linker speler ontbreekt het streepje voor de naam"},
      {diagram_boven_klaveren_kaarten,
       als_pagina(kParen.zet(14, "W - kees       C 4X2          O - klaas")), 13,
       s + "14: de klaveren van de bovenste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_boven_klaveren_blank, als_pagina(kParen.zet(14, "W - kees       C 432")), 13,
       s + "14: na de klaveren van de bovenste hand ontbreekt een spatie"},
      {diagram_zetel_rechts, als_pagina(kParen.zet(14, "W - kees       C 432 ")), 13,
       s + "14: de regel houdt op voor de windrichting van de rechter speler"},
      {diagram_naam_rechts, als_pagina(kParen.zet(14, "W - kees       C 432          O klaas")), 13,
       s + "14: na de windrichting van de rechter speler ontbreekt het streepje voor de naam"},
      // The lines with a suit of the left and the right hand.
      {diagram_zij_schoppen_ontbreekt, als_pagina(kParen.tot(14)), 14,
       s + "14: het spel houdt op voor de schoppen van de linker en de rechter hand"},
      {diagram_links_schoppen_letter, als_pagina(kParen.zet(15, "H 654          S BT97")), 14,
       s + "15: de regel met de schoppen van de linker en de rechter hand hoort met S te "
           "beginnen"},
      {diagram_links_schoppen_kaarten, als_pagina(kParen.zet(15, "S 6X4          S BT97")), 14,
       s + "15: de schoppen van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_links_schoppen_blank, als_pagina(kParen.zet(15, "S 654")), 15,
       s + "15: na de schoppen van de linker hand ontbreekt een spatie"},
      {diagram_rechts_schoppen_kaarten, als_pagina(kParen.zet(15, "S 654          S BXT97")), 14,
       s + "15: de schoppen van de rechter hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_zij_harten_ontbreekt, als_pagina(kParen.tot(15)), 16,
       s + "15: het spel houdt op voor de harten van de linker en de rechter hand"},
      {diagram_links_harten_letter, als_pagina(kParen.zet(16, "S BT98         H AH3")), 16,
       s + "16: de regel met de harten van de linker en de rechter hand hoort met H te beginnen"},
      {diagram_links_harten_kaarten, als_pagina(kParen.zet(16, "H BX98         H AH3")), 16,
       s + "16: de harten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_links_harten_blank, als_pagina(kParen.zet(16, "H BT98")), 16,
       s + "16: na de harten van de linker hand ontbreekt een spatie"},
      {diagram_rechts_harten_kaarten, als_pagina(kParen.zet(16, "H BT98         H AX3")), 16,
       s + "16: de harten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_zij_ruiten_ontbreekt, als_pagina(kParen.tot(16)), 17,
       s + "16: het spel houdt op voor de ruiten van de linker en de rechter hand"},
      {diagram_links_ruiten_letter, als_pagina(kParen.zet(17, "H 432          D AHV7")), 17,
       s + "17: de regel met de ruiten van de linker en de rechter hand hoort met D te beginnen"},
      {diagram_links_ruiten_kaarten, als_pagina(kParen.zet(17, "D 4X2          D AHV7")), 17,
       s + "17: de ruiten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_links_ruiten_blank, als_pagina(kParen.zet(17, "D 432")), 18,
       s + "17: na de ruiten van de linker hand ontbreekt een spatie"},
      {diagram_rechts_ruiten_kaarten, als_pagina(kParen.zet(17, "D 432          D AXV7")), 17,
       s + "17: de ruiten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
      // The line with the left hand's clubs, the bottom player and the right hand's clubs.
      {diagram_zij_klaveren_ontbreekt, als_pagina(kParen.tot(17)), 19,
       s + "17: het spel houdt op voor de klaveren van de linker en de rechter hand"},
      {diagram_links_klaveren_kaarten,
       als_pagina(kParen.zet(18, "C 7X5          Z - jan.b      C AH")), 19,
       s + "18: de klaveren van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_links_klaveren_blank, als_pagina(kParen.zet(18, "C 765")), 19,
       s + "18: na de klaveren van de linker hand ontbreekt een spatie"},
      {diagram_zetel_onder, als_pagina(kParen.zet(18, "C 765 ")), 19,
       s + "18: de regel houdt op voor de windrichting van de onderste speler"},
      {diagram_naam_onder, als_pagina(kParen.zet(18, "C 765          Z -")), 19,
       s + "18: de regel houdt op voor de naam van de onderste speler"},
      {diagram_naam_onder_blank, als_pagina(kParen.zet(18, "C 765          Z - jan.b")), 20,
       s + "18: na de naam van de onderste speler ontbreekt een spatie"},
      {diagram_rechts_klaveren_kaarten,
       als_pagina(kParen.zet(18, "C 765          Z - jan.b      C AX")), 19,
       s + "18: de klaveren van de rechter hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      // The bottom hand.
      {diagram_onder_schoppen_ontbreekt, als_pagina(kParen.tot(18)), 21,
       s + "18: het spel houdt op voor de schoppen van de onderste hand"},
      {diagram_onder_schoppen_letter, als_pagina(kParen.zet(19, "               H V8 ")), 21,
       s + "19: hier horen de schoppen van de onderste hand: S, een spatie en de kaarten"},
      {diagram_onder_schoppen_kaarten, als_pagina(kParen.zet(19, "               S VX ")), 21,
       s + "19: de schoppen van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_onder_schoppen_blank, als_pagina(kParen.zet(19, "               S V8")), 22,
       s + "19: na de schoppen van de onderste hand ontbreekt een spatie"},
      {diagram_onder_harten_ontbreekt, als_pagina(kParen.tot(19)), 23,
       s + "19: het spel houdt op voor de harten van de onderste hand"},
      {diagram_onder_harten_letter, als_pagina(kParen.zet(20, "               S 7654 ")), 23,
       s + "20: hier horen de harten van de onderste hand: H, een spatie en de kaarten"},
      {diagram_onder_harten_kaarten, als_pagina(kParen.zet(20, "               H 7X54 ")), 23,
       s + "20: de harten van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_onder_harten_blank, als_pagina(kParen.zet(20, "               H 7654")), 24,
       s + "20: na de harten van de onderste hand ontbreekt een spatie"},
      {diagram_onder_ruiten_ontbreekt, als_pagina(kParen.tot(20)), 25,
       s + "20: het spel houdt op voor de ruiten van de onderste hand"},
      {diagram_onder_ruiten_letter, als_pagina(kParen.zet(21, "               H 65 ")), 25,
       s + "21: hier horen de ruiten van de onderste hand: D, een spatie en de kaarten"},
      {diagram_onder_ruiten_kaarten, als_pagina(kParen.zet(21, "               D 6X ")), 25,
       s + "21: de ruiten van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_onder_ruiten_blank, als_pagina(kParen.zet(21, "               D 65")), 26,
       s + "21: na de ruiten van de onderste hand ontbreekt een spatie"},
      {diagram_onder_klaveren_ontbreekt, als_pagina(kParen.tot(21)), 27,
       s + "21: het spel houdt op voor de klaveren van de onderste hand"},
      {diagram_onder_klaveren_letter, als_pagina(kParen.zet(22, "               D VBT98 ")), 27,
       s + "22: hier horen de klaveren van de onderste hand: C, een spatie en de kaarten"},
      {diagram_onder_klaveren_kaarten, als_pagina(kParen.zet(22, "               C VXT98 ")), 27,
       s + "22: de klaveren van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_onder_klaveren_kaarten, als_pagina(kParen.zet(22, "               C VBT982 ")), 27,
       s + "22: de onderste hand telt hiermee meer dan 13 kaarten"},
      {diagram_onder_klaveren_blank, als_pagina(kParen.zet(22, "               C VBT98")), 28,
       s + "22: na de klaveren van de onderste hand ontbreekt een spatie"},
      // The auction, the result line, the score line and the play.
      {bieding_ontbreekt, als_pagina(kParen.tot(22)), 29,
       s + "22: de pagina houdt op na het diagram, voor de bieding"},
      {bieding_onvolledig, als_pagina(kParen.tot(28)), 29,
       s + "28: de pagina houdt op in de bieding: na de bieding hoort een lege regel"},
      {resultaat_ontbreekt, als_pagina(kParen.tot(29)), 29,
       s + "29: de pagina houdt op na de bieding"},
      {resultaat_geen_regel, als_pagina(kParen.zet(30, "Resultaat : 3SA = door O -400")), 29,
       s + "30: na de bieding hoort de regel *Resultaat:"},
      {resultaat_te_kort, als_pagina(kParen.zet(30, "*Resultaat :")), 29,
       s + "30: de regel met het resultaat houdt op voor het contract"},
      {resultaat_contract, als_pagina(kParen.zet(30, "*Resultaat : 3SA")), 29,
       s + "30: na het contract ontbreekt een spatie"},
      {resultaat_slagen, als_pagina(kParen.zet(30, "*Resultaat : 3SA =")), 29,
       s + "30: na het aantal slagen (=, +1, -1, ...) ontbreekt een spatie"},
      {resultaat_door, als_pagina(kParen.zet(30, "*Resultaat : 3SA = door")), 29,
       s + "30: na het woord door ontbreekt een spatie"},
      {resultaat_leider, als_pagina(kParen.zet(30, "*Resultaat : 3SA = door O")), 29,
       s + "30: na de windrichting van de leider ontbreekt een spatie en de score"},
      {zetel_letter, als_pagina(kParen.zet(30, "*Resultaat : 3SA = door X -400")), 2,
       s + "30: hier hoort een windrichting: N, O, Z of W"},
      {score_ontbreekt, als_pagina(kParen.tot(30)), 29,
       s + "30: de pagina houdt op na het resultaat, voor de score"},
      {score_blank, als_pagina(kParen.zet(31, "Score25,00%")), 29,
       s + "31: in de regel met de score ontbreekt een spatie"},
      {score_is, als_pagina(kButler.zet(28, "Score +1 IMP (datum NZ -430)")), 29,
       s + "28: in de score ontbreekt de datumscore (datum=...)"},
      {score_datum, als_pagina(kButler.zet(28, "Score +1 IMP (datum=NZ")), 29,
       s + "28: na datum= ontbreekt een spatie"},
      {score_haakje, als_pagina(kButler.zet(28, "Score +1 IMP (datum=NZ -430")), 29,
       s + "28: na de datumscore ontbreekt een haakje sluiten"},
      {slagen_ontbreekt, als_pagina(kParen.tot(31)), 30,
       s + "31: na de score ontbreekt de regel *Slagen"},
      {slag_geen_kaart, als_pagina(kParen.zet(33, " 1: KV K5 K2 KAA")), 1,
       s + "33: hier hoort een kaart: een kleur (S, H, R of K) en een hoogte"},
      {slag_te_veel_kaarten, als_pagina(kParen.zet(33, kaarten53)), 1,
       s + "33: de slagen bevatten meer dan 52 kaarten"},
      // The analysis and the PBN writer, on the board's lines.
      {analyse_leider_zonder_rol,
       als_pagina(Pagina(voorbeeld("zondagmiddag_20210207.txt"))
                      .zet(403, "Z/Niemand           Z - mieke")),
       41,
       " - Bestand p.txt, spel 11, regel 423: de leider is geen van de vier spelers in het "
       "diagram (staat een windrichting er twee keer?)"},
      {analyse_te_veel_slagen, als_pagina(kParen.zet(30, "*Resultaat : 8SA = door O -400")), 56,
       s + "30: het contract is hoger dan 7"},
      {pbn_kwetsbaarheid, als_pagina(kParen.zet(10, "N Geen         N - piet")), 31,
       s + "10: de kwetsbaarheid hoort Niemand, NZ, OW of Allen te zijn"},
      // An output file.
      {uitvoer_niet_geopend,
       {{"p.txt", kParen.tekst()}, {"output/Zondag_middag_toernooi_A20210207_jan_b.pbn/", ""}},
       40,
       " - Bestand " + gedrukt_pad("output", "Zondag_middag_toernooi_A20210207_jan_b.pbn") +
           ": is een map"},
      // The settings file, read before the menu.
      {instellingen_parameter, als_instellingen(kInstellingen.zet(1, "parameter 1 24")), 0,
       i + "1: na de naam van de parameter ontbreekt ; en de waarde", kInstellingenFout, true},
      {instellingen_velden, als_instellingen(kInstellingen.zet(11, "6;x")), 0,
       i + "11: een regel met een situatie hoort het nummer en de twee keuzes te hebben, "
           "gescheiden door ;",
       kInstellingenFout, true},
      {instellingen_nummer, als_instellingen(kInstellingen.zet(11, "7;x; ;")), 0,
       i + "11: hier hoort situatie 6 (de situaties staan op volgorde, van 0 tot en met 122)",
       kInstellingenFout, true},
      {instellingen_nummer, als_instellingen(kInstellingen.zonder(3, "123;x; ;")), 0,
       i + "135: na situatie 122 hoort geen situatie meer te staan", kInstellingenFout, true},
      {instellingen_tekens_onleesbaar,
       {{"Init_Kaartlens.csv",
         utf16_bestand(kInstellingen.tekst(), true, kInstellingen.begin_van(5))}},
       0,
       i + "5: het bestand is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken",
       kInstellingenFout,
       true},
      // The defaults go to a temporary file, which cannot take the folder's place.
      {uitvoer_niet_op_plaats,
       {{"Init_Kaartlens.csv/", ""}},
       40,
       " - Bestand Init_Kaartlens.csv: is een map",
       "",
       true},
  };
}

// The names no row raises, and where their stop is shown instead.
const std::set<Stop> kElders = {
    pagina_niet_gevonden,         // a batch's page that cannot be read: BatchPageThatCannotBeRead
    uitvoer_onvolledig,           // write_failure_test.cpp
    uitvoer_niet_terug_te_lezen,  // a list written that cannot be read back: base/files_test.cpp
    totalen_bestand_ontbreekt,    // a partnership file listed and then gone: no page does that
    totalen_scorevorm_onbekend,   // the batch makes only _p and _b files: reports/totals_test.cpp
    interne_fout,                 // run/program_test.cpp
    al_bezig,                     // a second program in the folder: e2e/folder_lock_test.cpp
    // Checks that the reader's earlier checks leave no page to trip: the board loop calls the
    // board parser on a marker line only; played cards are checked as the tricks are read; a
    // played board always has its declarer; the settings file just read is read again.
    spel_ontbreekt,
    diagram_marker_ontbreekt,
    kaart_kleur,
    pbn_leider,
    instellingen_niet_gelezen,
};

TEST(StopLocation, EveryStopNamesItsPlace) {
  std::set<Stop> getoond;
  for (const Geval& g : gevallen()) {
    const std::string& uitleg = stop_code(g.stop).uitleg;
    SCOPED_TRACE(uitleg);
    getoond.insert(g.stop);
    auto bestanden = g.bestanden;
    bestanden.emplace("output/", "");
    bestanden.emplace("data/", "");
    const E2eResult r = run_kaartlens(bestanden, "p.txt\n\n");
    EXPECT_EQ(r.status, kFoutStatus);
    EXPECT_EQ(r.out, (g.bij_start ? "" : menu_scherm() + "\n") + g.voor + fout_einde(g.code));
    EXPECT_EQ(r.err, eigen_tekst(g.code) + g.waar + "\n");
    EXPECT_EQ(stop_nummer(g.stop), g.code);
  }
  for (const StopCode& rij : stop_codes())
    EXPECT_TRUE(getoond.count(rij.naam) + kElders.count(rij.naam) == 1)
        << "no row (or a row and a place elsewhere) for: " << rij.uitleg;
}

}  // namespace
