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
#include "run/stops.h"
#include "support/e2e_harness.h"
#include "support/expected_files.h"
#include "support/platform.h"
#include "support/text.h"

namespace {

using enum PageStop;
using enum CountingStop;
using enum ReportStop;
using enum FileStop;
using enum RunStop;

// A stop of any layer, named by its name.
struct AnyStop {
  template <class Name>
  AnyStop(Name name) : code(&stop_code(name)) {}
  const StopCode* code;
};

// The lines of a fixture or example page, 1-based as an editor numbers them, to change.
struct PageCase {
  std::vector<std::string> lines;
  explicit PageCase(const std::string& text) {
    std::istringstream in(text);
    for (std::string r; std::getline(in, r);) lines.push_back(r);
  }
  // The page with line `nr` (from 1) replaced by `text`.
  PageCase set(std::size_t nr, const std::string& text) const {
    PageCase p = *this;
    p.lines.at(nr - 1) = text;
    return p;
  }
  // The first `count` lines only.
  PageCase to(std::size_t count) const {
    PageCase p = *this;
    p.lines.resize(count);
    return p;
  }
  // Without line `nr` (from 1), and with `text` as a last line.
  PageCase without(std::size_t nr, const std::string& text) const {
    PageCase p = *this;
    p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(nr - 1));
    p.lines.push_back(text);
    return p;
  }
  std::string text() const {
    std::string out;
    for (const std::string& r : lines) out += r + "\n";
    return out;
  }
  // Without `count` lines from line `nr` (from 1) on.
  PageCase erase(std::size_t nr, std::size_t count) const {
    PageCase p = *this;
    const auto first = p.lines.begin() + static_cast<std::ptrdiff_t>(nr - 1);
    p.lines.erase(first, first + static_cast<std::ptrdiff_t>(count));
    return p;
  }
  // The byte position where line `nr` (from 1) begins.
  std::size_t start_of(std::size_t nr) const {
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < nr; ++i) pos += lines[i].size() + 1;
    return pos;
  }
};

const PageCase kPairs(fixture("toernooi_paren.txt"));
const PageCase kButler(fixture("competitie_butler.txt"));
const PageCase kSettings(kExpectedSettings);

std::map<std::string, std::string> as_page(const PageCase& p) {
  return {{"p.txt", p.text()}};
}
std::map<std::string, std::string> as_settings(const PageCase& p) {
  return {{"Init_Kaartlens.csv", p.text()}};
}

// The code's own text on standard error, before the location line.
std::string own_text(int code) {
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

const std::string kFormat = "\nBestand p.txt heeft niet het juiste formaat\n";
const std::string kSettingsError = "Fout in bestand met basis instellingen (Init_Kaartlens.csv)\n";

struct Case {
  AnyStop stop;
  std::map<std::string, std::string> files;
  int code;
  std::string where;        // the location line, without its line end
  std::string before = "";  // the program's own message before "Error(N)"
  bool at_start = false;    // the stop comes before the menu (the settings file)
};

// The boards' lines of the tournament fixture: board 1 has its marker on line 9, its
// diagram on lines 10 to 22, its auction on lines 27 and 28, its result, score and tricks on
// lines 30 to 34.
std::vector<Case> cases() {
  const std::string p = " - Bestand p.txt, regel ";
  const std::string s = " - Bestand p.txt, spel 1, regel ";
  const std::string i = " - Bestand Init_Kaartlens.csv, regel ";
  // The page ends inside board 1: after any of its lines up to the last trick line, or in the
  // middle of a line.
  const std::string cut = "de pagina houdt op midden in dit spel; sla de pagina opnieuw op";
  std::string cards_53 = " 1:";
  for (int k = 0; k < 53; ++k) cards_53 += " KA";
  return {
      // The page and its kind.
      {page_is_event_results, as_page(kPairs.set(1, "Toernooi")), 0,
       p + "1: dit is de uitslag van het hele toernooi, niet je persoonlijk resultaat",
       "\nBestand p.txt heeft niet het juiste formaat (mogelijk de pagina met \n"
       "de uitslag i.p.v. het persoonlijk resultaat).\n\nProgramma beeindigd.\n"},
      {page_of_unknown_kind, as_page(kPairs.set(1, "Persoonlijk resultaat jan.b")), 0,
       p + "1: de eerste regel hoort met Toernooiresultaat of Evaluatie Competitieresultaten te "
           "beginnen",
       kFormat},
      {page_unreadable_characters,
       {{"p.txt", utf16_file(kPairs.text(), true, kPairs.start_of(4))}},
       0,
       p + "4: de pagina is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken",
       kFormat},
      {page_unreadable, {{"p.txt/", ""}}, 9, " - Bestand p.txt: is een map"},
      // The header.
      {header_no_owner, as_page(kPairs.set(1, "Toernooiresultaat jan.b <#boven").to(3)), 34,
       p + "3: de pagina heeft geen regel met de naam van de eigenaar"},
      {header_date_missing, as_page(kPairs.to(1)), 34,
       p + "1: de pagina houdt op voor de regel met de datum"},
      {header_no_date, as_page(kPairs.set(4, "Dag : 07-02-2021")), 34,
       p + "4: hier hoort de regel met de datum (Datum : dd-mm-jjjj)"},
      {header_tournament_missing, as_page(kPairs.to(4)), 35,
       p + "4: de pagina houdt op voor de regel met de naam van het toernooi"},
      {header_no_tournament, as_page(kPairs.set(5, "Wedstrijd Zondag")), 35,
       p + "5: hier hoort de regel met de naam van het toernooi (Toernooi ...)"},
      {header_scoring_form_missing, as_page(kPairs.to(5)), 36,
       p + "5: de pagina houdt op voor de regel met de scorevorm"},
      {header_no_scoring_form, as_page(kPairs.set(6, "Spelvorm Paren")), 36,
       p + "6: hier hoort de regel met de scorevorm (Scorevorm ...)"},
      {header_scoring_form_unknown, as_page(kPairs.set(6, "Scorevorm Viertallen")), 37,
       p + "6: de scorevorm hoort Paren of Butler te zijn"},
      {header_result_missing, as_page(kPairs.to(6)), 38,
       p + "6: de pagina houdt op voor de regel met het resultaat"},
      {header_no_result, as_page(kPairs.set(7, "Uitslag 37,50%")), 38,
       p + "7: hier hoort de regel met het resultaat (Resultaat ...)"},
      {header_result_unknown, as_page(kButler.set(4, "Resultaat 12")), 39,
       p + "4: het resultaat hoort in procenten (%) of in IMP te staan"},
      // The marker line and the line with the dealer, the vulnerability and the top player.
      {seat_letter, as_page(kPairs.set(10, "X Niemand      N - piet")), 2,
       s + "10: hier hoort een windrichting: N, O, Z of W"},
      {diagram_marker_open_bracket,
       as_page(kPairs.set(9, "Spel 1 N/Niemand) Terug naar boven up <#begin>")), 4,
       s + "9: na het nummer van het spel ontbreekt een haakje openen"},
      {diagram_marker_close_bracket,
       as_page(kPairs.set(9, "Spel 1 (N/Niemand Terug naar boven up <#begin>")), 5,
       s + "9: na het haakje openen ontbreekt een haakje sluiten"},
      {board_cut_short, as_page(kPairs.to(9)), 43, s + "9: " + cut},
      {diagram_dealer, as_page(kPairs.set(10, "")), 55,
       s + "10: hier horen de gever en de kwetsbaarheid (bijvoorbeeld N Niemand)"},
      {diagram_vulnerability_blank, as_page(kPairs.set(10, "N Niemand")), 55,
       s + "10: na de kwetsbaarheid ontbreekt een spatie"},
      {diagram_top_seat, as_page(kPairs.set(10, "N Niemand ")), 55,
       s + "10: de regel houdt op voor de windrichting van de bovenste speler"},
      {diagram_top_name, as_page(kPairs.set(10, "N Niemand      N piet")), 55,
       s + "10: na de windrichting van de bovenste speler ontbreekt het streepje voor de naam"},
      // The top hand.
      {board_cut_short, as_page(kPairs.to(10)), 43, s + "10: " + cut},
      {diagram_top_spades_letter, as_page(kPairs.set(11, "               H AH32 ")), 6,
       s + "11: hier horen de schoppen van de bovenste hand: S, een spatie en de kaarten"},
      {diagram_top_spades_cards, as_page(kPairs.set(11, "               S AX32 ")), 6,
       s + "11: de schoppen van de bovenste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_top_spades_cards, as_page(kPairs.set(11, "               S AHVBT98765432A ")), 6,
       s + "11: de bovenste hand telt hiermee meer dan 13 kaarten"},
      {diagram_top_spades_blank, as_page(kPairs.set(11, "               S AH32")), 7,
       s + "11: na de schoppen van de bovenste hand ontbreekt een spatie"},
      {board_cut_short, as_page(kPairs.to(11)), 43, s + "11: " + cut},
      {diagram_top_hearts_letter, as_page(kPairs.set(12, "               S V2 ")), 8,
       s + "12: hier horen de harten van de bovenste hand: H, een spatie en de kaarten"},
      {diagram_top_hearts_cards, as_page(kPairs.set(12, "               H VX ")), 8,
       s + "12: de harten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_top_hearts_blank, as_page(kPairs.set(12, "               H V2")), 9,
       s + "12: na de harten van de bovenste hand ontbreekt een spatie"},
      {board_cut_short, as_page(kPairs.to(12)), 43, s + "12: " + cut},
      {diagram_top_diamonds_letter, as_page(kPairs.set(13, "               S BT98 ")), 10,
       s + "13: hier horen de ruiten van de bovenste hand: D, een spatie en de kaarten"},
      {diagram_top_diamonds_cards, as_page(kPairs.set(13, "               D BX98 ")), 10,
       s + "13: de ruiten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_top_diamonds_blank, as_page(kPairs.set(13, "               D BT98")), 11,
       s + "13: na de ruiten van de bovenste hand ontbreekt een spatie"},
      // The line with the left player, the top hand's clubs and the right player.
      {board_cut_short, as_page(kPairs.to(13)), 43, s + "13: " + cut},
      {diagram_left_seat, as_page(kPairs.set(14, "")), 13,
       s + "14: hier hoort de windrichting van de linker speler"},
      {diagram_left_name, as_page(kPairs.set(14, "W kees       C 432          O klaas")), 13,
       s + "14: na de windrichting van de linker speler ontbreekt het streepje voor de naam"},
      {diagram_top_clubs_cards, as_page(kPairs.set(14, "W - kees       C 4X2          O - klaas")),
       13,
       s + "14: de klaveren van de bovenste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_top_clubs_blank, as_page(kPairs.set(14, "W - kees       C 432")), 13,
       s + "14: na de klaveren van de bovenste hand ontbreekt een spatie"},
      {diagram_right_seat, as_page(kPairs.set(14, "W - kees       C 432 ")), 13,
       s + "14: de regel houdt op voor de windrichting van de rechter speler"},
      {diagram_right_name, as_page(kPairs.set(14, "W - kees       C 432          O klaas")), 13,
       s + "14: na de windrichting van de rechter speler ontbreekt het streepje voor de naam"},
      // The lines with a suit of the left and the right hand.
      {board_cut_short, as_page(kPairs.to(14)), 43, s + "14: " + cut},
      {diagram_left_spades_letter, as_page(kPairs.set(15, "H 654          S BT97")), 14,
       s + "15: de regel met de schoppen van de linker en de rechter hand hoort met S te "
           "beginnen"},
      {diagram_left_spades_cards, as_page(kPairs.set(15, "S 6X4          S BT97")), 14,
       s + "15: de schoppen van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_left_spades_blank, as_page(kPairs.set(15, "S 654")), 15,
       s + "15: na de schoppen van de linker hand ontbreekt een spatie"},
      {diagram_right_spades_cards, as_page(kPairs.set(15, "S 654          S BXT97")), 14,
       s + "15: de schoppen van de rechter hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {board_cut_short, as_page(kPairs.to(15)), 43, s + "15: " + cut},
      {diagram_left_hearts_letter, as_page(kPairs.set(16, "S BT98         H AH3")), 16,
       s + "16: de regel met de harten van de linker en de rechter hand hoort met H te beginnen"},
      {diagram_left_hearts_cards, as_page(kPairs.set(16, "H BX98         H AH3")), 16,
       s + "16: de harten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_left_hearts_blank, as_page(kPairs.set(16, "H BT98")), 16,
       s + "16: na de harten van de linker hand ontbreekt een spatie"},
      {diagram_right_hearts_cards, as_page(kPairs.set(16, "H BT98         H AX3")), 16,
       s + "16: de harten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
      {board_cut_short, as_page(kPairs.to(16)), 43, s + "16: " + cut},
      {diagram_left_diamonds_letter, as_page(kPairs.set(17, "H 432          D AHV7")), 17,
       s + "17: de regel met de ruiten van de linker en de rechter hand hoort met D te beginnen"},
      {diagram_left_diamonds_cards, as_page(kPairs.set(17, "D 4X2          D AHV7")), 17,
       s + "17: de ruiten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_left_diamonds_blank, as_page(kPairs.set(17, "D 432")), 18,
       s + "17: na de ruiten van de linker hand ontbreekt een spatie"},
      {diagram_right_diamonds_cards, as_page(kPairs.set(17, "D 432          D AXV7")), 17,
       s + "17: de ruiten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
      // The line with the left hand's clubs, the bottom player and the right hand's clubs.
      {board_cut_short, as_page(kPairs.to(17)), 43, s + "17: " + cut},
      {diagram_left_clubs_cards, as_page(kPairs.set(18, "C 7X5          Z - jan.b      C AH")), 19,
       s + "18: de klaveren van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
      {diagram_left_clubs_blank, as_page(kPairs.set(18, "C 765")), 19,
       s + "18: na de klaveren van de linker hand ontbreekt een spatie"},
      {diagram_bottom_seat, as_page(kPairs.set(18, "C 765 ")), 19,
       s + "18: de regel houdt op voor de windrichting van de onderste speler"},
      {diagram_bottom_name, as_page(kPairs.set(18, "C 765          Z -")), 19,
       s + "18: de regel houdt op voor de naam van de onderste speler"},
      {diagram_bottom_name_blank, as_page(kPairs.set(18, "C 765          Z - jan.b")), 20,
       s + "18: na de naam van de onderste speler ontbreekt een spatie"},
      {diagram_right_clubs_cards, as_page(kPairs.set(18, "C 765          Z - jan.b      C AX")), 19,
       s + "18: de klaveren van de rechter hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      // The bottom hand.
      {board_cut_short, as_page(kPairs.to(18)), 43, s + "18: " + cut},
      {diagram_bottom_spades_letter, as_page(kPairs.set(19, "               H V8 ")), 21,
       s + "19: hier horen de schoppen van de onderste hand: S, een spatie en de kaarten"},
      {diagram_bottom_spades_cards, as_page(kPairs.set(19, "               S VX ")), 21,
       s + "19: de schoppen van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_bottom_spades_blank, as_page(kPairs.set(19, "               S V8")), 22,
       s + "19: na de schoppen van de onderste hand ontbreekt een spatie"},
      {board_cut_short, as_page(kPairs.to(19)), 43, s + "19: " + cut},
      {diagram_bottom_hearts_letter, as_page(kPairs.set(20, "               S 7654 ")), 23,
       s + "20: hier horen de harten van de onderste hand: H, een spatie en de kaarten"},
      {diagram_bottom_hearts_cards, as_page(kPairs.set(20, "               H 7X54 ")), 23,
       s + "20: de harten van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_bottom_hearts_blank, as_page(kPairs.set(20, "               H 7654")), 24,
       s + "20: na de harten van de onderste hand ontbreekt een spatie"},
      {board_cut_short, as_page(kPairs.to(20)), 43, s + "20: " + cut},
      {diagram_bottom_diamonds_letter, as_page(kPairs.set(21, "               H 65 ")), 25,
       s + "21: hier horen de ruiten van de onderste hand: D, een spatie en de kaarten"},
      {diagram_bottom_diamonds_cards, as_page(kPairs.set(21, "               D 6X ")), 25,
       s + "21: de ruiten van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_bottom_diamonds_blank, as_page(kPairs.set(21, "               D 65")), 26,
       s + "21: na de ruiten van de onderste hand ontbreekt een spatie"},
      {board_cut_short, as_page(kPairs.to(21)), 43, s + "21: " + cut},
      {diagram_bottom_clubs_letter, as_page(kPairs.set(22, "               D VBT98 ")), 27,
       s + "22: hier horen de klaveren van de onderste hand: C, een spatie en de kaarten"},
      {diagram_bottom_clubs_cards, as_page(kPairs.set(22, "               C VXT98 ")), 27,
       s + "22: de klaveren van de onderste hand ontbreken of bevatten een teken dat geen kaart "
           "is"},
      {diagram_bottom_clubs_cards, as_page(kPairs.set(22, "               C VBT982 ")), 27,
       s + "22: de onderste hand telt hiermee meer dan 13 kaarten"},
      {diagram_bottom_clubs_blank, as_page(kPairs.set(22, "               C VBT98")), 28,
       s + "22: na de klaveren van de onderste hand ontbreekt een spatie"},
      // The auction, the result line, the score line and the play.
      {board_cut_short, as_page(kPairs.to(22)), 43, s + "22: " + cut},
      {board_cut_short, as_page(kPairs.to(28)), 43, s + "28: " + cut},
      {board_cut_short, as_page(kPairs.to(29)), 43, s + "29: " + cut},
      {result_no_line, as_page(kPairs.set(30, "Resultaat : 3SA = door O -400")), 29,
       s + "30: na de bieding hoort de regel *Resultaat:"},
      {result_too_short, as_page(kPairs.set(30, "*Resultaat :")), 29,
       s + "30: de regel met het resultaat houdt op voor het contract"},
      {result_contract, as_page(kPairs.set(30, "*Resultaat : 3SA")), 29,
       s + "30: na het contract ontbreekt een spatie"},
      {result_tricks, as_page(kPairs.set(30, "*Resultaat : 3SA =")), 29,
       s + "30: na het aantal slagen (=, +1, -1, ...) ontbreekt een spatie"},
      {result_by, as_page(kPairs.set(30, "*Resultaat : 3SA = door")), 29,
       s + "30: na het woord door ontbreekt een spatie"},
      {result_declarer, as_page(kPairs.set(30, "*Resultaat : 3SA = door O")), 29,
       s + "30: na de windrichting van de leider ontbreekt een spatie en de score"},
      {seat_letter, as_page(kPairs.set(30, "*Resultaat : 3SA = door X -400")), 2,
       s + "30: hier hoort een windrichting: N, O, Z of W"},
      {board_cut_short, as_page(kPairs.to(30)), 43, s + "30: " + cut},
      {score_blank, as_page(kPairs.set(31, "Score25,00%")), 29,
       s + "31: in de regel met de score ontbreekt een spatie"},
      {score_without_equals, as_page(kButler.set(28, "Score +1 IMP (datum NZ -430)")), 29,
       s + "28: in de score ontbreekt de datumscore (datum=...)"},
      {score_datum_blank, as_page(kButler.set(28, "Score +1 IMP (datum=NZ")), 29,
       s + "28: na datum= ontbreekt een spatie"},
      {score_bracket, as_page(kButler.set(28, "Score +1 IMP (datum=NZ -430")), 29,
       s + "28: na de datumscore ontbreekt een haakje sluiten"},
      {board_cut_short, as_page(kPairs.to(31)), 43, s + "31: " + cut},
      {board_cut_short, as_page(kPairs.to(32)), 43, s + "32: " + cut},
      {board_cut_short, as_page(kPairs.to(34)), 43, s + "34: " + cut},
      {board_cut_short, as_page(kPairs.set(34, " 2: RA R5 R").to(34)), 43, s + "34: " + cut},
      {board_cut_short, as_page(kPairs.set(30, "*Resultaat : 3SA = do").to(30)), 43,
       s + "30: " + cut},
      {board_cut_short, as_page(kPairs.set(14, "W - kees       C 4").to(14)), 43, s + "14: " + cut},
      // Board 1 without its play, on a page that goes on after it.
      {tricks_missing, as_page(kPairs.erase(32, 3)), 30,
       s + "60: na de score ontbreekt de regel *Slagen"},
      {trick_word_not_a_card, as_page(kPairs.set(33, " 1: KV K5 K2 KAA")), 1,
       s + "33: hier hoort een kaart: een kleur (S, H, R of K) en een hoogte"},
      {trick_too_many_cards, as_page(kPairs.set(33, cards_53)), 1,
       s + "33: de slagen bevatten meer dan 52 kaarten"},
      // The analysis and the PBN writer, on the board's lines.
      {analysis_declarer_without_role,
       as_page(PageCase(example("zondagmiddag_20210207.txt"))
                   .set(403, "Z/Niemand           Z - mieke")),
       41,
       " - Bestand p.txt, spel 11, regel 423: de leider is geen van de vier spelers in het "
       "diagram (staat een windrichting er twee keer?)"},
      {analysis_too_many_tricks, as_page(kPairs.set(30, "*Resultaat : 8SA = door O -400")), 56,
       s + "30: het contract is hoger dan 7"},
      {pbn_vulnerability, as_page(kPairs.set(10, "N Geen         N - piet")), 31,
       s + "10: de kwetsbaarheid hoort Niemand, NZ, OW of Allen te zijn"},
      // An output file.
      {output_not_opened,
       {{"p.txt", kPairs.text()}, {"output/Zondag_middag_toernooi_A20210207_jan_b.pbn/", ""}},
       40,
       " - Bestand " + printed_path("output", "Zondag_middag_toernooi_A20210207_jan_b.pbn") +
           ": is een map"},
      // The settings file, read before the menu.
      {settings_parameter, as_settings(kSettings.set(1, "parameter 1 24")), 0,
       i + "1: na de naam van de parameter ontbreekt ; en de waarde", kSettingsError, true},
      {settings_fields, as_settings(kSettings.set(11, "6;x")), 0,
       i + "11: een regel met een situatie hoort het nummer en de twee keuzes te hebben, "
           "gescheiden door ;",
       kSettingsError, true},
      {settings_number, as_settings(kSettings.set(11, "7;x; ;")), 0,
       i + "11: hier hoort situatie 6 (de situaties staan op volgorde, van 0 tot en met 122)",
       kSettingsError, true},
      {settings_number, as_settings(kSettings.without(3, "123;x; ;")), 0,
       i + "135: na situatie 122 hoort geen situatie meer te staan", kSettingsError, true},
      {settings_unreadable_characters,
       {{"Init_Kaartlens.csv", utf16_file(kSettings.text(), true, kSettings.start_of(5))}},
       0,
       i + "5: het bestand is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken",
       kSettingsError,
       true},
      // The stored files of the counting, read before they are changed.
      {stored_not_readable,
       {{"p.txt", kPairs.text()}, {"data/geteld.txt/x/", ""}},
       40,
       " - Bestand " + printed_path("data", "geteld.txt") + ": is een map"},
      {stored_not_readable,
       {{"p.txt", kPairs.text()}, {"data/jan.b_piet_p.dat/", ""}},
       40,
       " - Bestand " + printed_path("data", "jan.b_piet_p.dat") + ": is een map"},
      // The lock file of the folder, taken before the menu.
      {lock_not_taken,
       {{"p.txt", kPairs.text()}, {"data/kaartlens.lock/", ""}},
       42,
       " - Bestand " + printed_path("data", "kaartlens.lock") + ": is een map",
       "",
       true},
      // A settings file that cannot be read: a folder stands in its place.
      {settings_unreadable,
       {{"Init_Kaartlens.csv/", ""}},
       40,
       " - Bestand Init_Kaartlens.csv: is een map",
       "",
       true},
  };
}

// The names no row raises, and where their stop is shown instead.
const std::set<const StopCode*> kElsewhere = []() {
  std::set<const StopCode*> codes;
  for (AnyStop stop : std::initializer_list<AnyStop>{
           output_incomplete,    // write_failure_test.cpp
           output_not_in_place,  // write_failure_test.cpp: OverviewPageThatCannotBePutInPlace...
           output_not_readable_back,  // a list written that cannot be read back:
                                      // base/files_test.cpp
           totals_file_missing,       // a partnership file listed and then gone: no page does that
           totals_scoring_unknown,    // the batch makes only _p and _b files:
                                      // reports/totals_writer_test.cpp
           internal_error,            // run/program_test.cpp
           already_running,           // a second program in the folder: e2e/folder_lock_test.cpp
           // Failures that need a file system that fails on purpose: run/commit_test.cpp.
           output_not_synced,
           output_not_removed,
           stored_not_writable,
           // Checks that the reader's earlier checks leave no page to trip: the board loop calls
           // the board parser on a marker line only; played cards are checked as the tricks are
           // read; a played board always has its declarer; the settings file just read is read
           // again.
           board_missing,
           card_suit,
           pbn_declarer,
           settings_not_read,
       })
    codes.insert(stop.code);
  return codes;
}();

TEST(StopLocation, EveryStopNamesItsPlace) {
  std::set<const StopCode*> shown;
  for (const Case& g : cases()) {
    const std::string& explanation = g.stop.code->explanation;
    SCOPED_TRACE(explanation);
    shown.insert(g.stop.code);
    auto files = g.files;
    files.emplace("output/", "");
    files.emplace("data/", "");
    const E2eResult r = run_kaartlens(files, "p.txt\n\n");
    EXPECT_EQ(r.status, kErrorStatus);
    EXPECT_EQ(r.out, (g.at_start ? "" : menu_screen() + "\n") + g.before + error_tail(g.code));
    EXPECT_EQ(r.err, own_text(g.code) + g.where + "\n");
    EXPECT_EQ(g.stop.code->number, g.code);
  }
  for (const StopCode* code : all_stop_codes())
    EXPECT_TRUE(shown.count(code) + kElsewhere.count(code) == 1)
        << "no row (or a row and a place elsewhere) for: " << code->explanation;
}

}  // namespace
