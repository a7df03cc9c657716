#include "base/fatal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The texts that the error report writes to standard error, by number.
constexpr const char* kOutputFormat = " - Output format (toernooi) niet compatable\n";
constexpr const char* kInputFile = " - Kan invoer bestand niet openen\n";
constexpr const char* kOutputFile = " - Uitvoer bestand kan niet worden geopened.\n";
// A fault of the program itself: the user learns that the input is not to blame.
constexpr const char* kInternalError = " - Interne fout in het programma.\n";

constexpr StopCode kStopCodes[] = {
    // The page file and its kind.
    {Stop::page_not_found, 0, "", "het bestand kan niet worden geopend"},
    {Stop::page_is_event_results, 0, "",
     "dit is de uitslag van het hele toernooi, niet je persoonlijk resultaat"},
    {Stop::page_of_unknown_kind, 0, "",
     "de eerste regel hoort met Toernooiresultaat of Evaluatie Competitieresultaten te beginnen"},
    {Stop::page_unreadable_characters, 0, "",
     "de pagina is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken"},
    {Stop::page_unreadable, 9, kInputFile, "de pagina kan niet worden gelezen"},
    // The page header.
    {Stop::header_no_owner, 34, "", "de pagina heeft geen regel met de naam van de eigenaar"},
    {Stop::header_date_missing, 34, "", "de pagina houdt op voor de regel met de datum"},
    {Stop::header_no_date, 34, "", "hier hoort de regel met de datum (Datum : dd-mm-jjjj)"},
    {Stop::header_tournament_missing, 35, "",
     "de pagina houdt op voor de regel met de naam van het toernooi"},
    {Stop::header_no_tournament, 35, "",
     "hier hoort de regel met de naam van het toernooi (Toernooi ...)"},
    {Stop::header_scoring_form_missing, 36, "",
     "de pagina houdt op voor de regel met de scorevorm"},
    {Stop::header_no_scoring_form, 36, "", "hier hoort de regel met de scorevorm (Scorevorm ...)"},
    {Stop::header_scoring_form_unknown, 37, "", "de scorevorm hoort Paren of Butler te zijn"},
    {Stop::header_result_missing, 38, "", "de pagina houdt op voor de regel met het resultaat"},
    {Stop::header_no_result, 38, "", "hier hoort de regel met het resultaat (Resultaat ...)"},
    {Stop::header_result_unknown, 39, "",
     "het resultaat hoort in procenten (%) of in IMP te staan"},
    // A board.
    {Stop::board_missing, 3, "", "hier staat geen spel meer op de pagina"},
    {Stop::seat_letter, 2, "", "hier hoort een windrichting: N, O, Z of W"},
    // The deal diagram.
    {Stop::diagram_marker_missing, 4, kOutputFormat,
     "de regel met het nummer van het spel ontbreekt"},
    {Stop::diagram_marker_open_bracket, 4, kOutputFormat,
     "na het nummer van het spel ontbreekt een haakje openen"},
    {Stop::diagram_marker_close_bracket, 5, "",
     "na het haakje openen ontbreekt een haakje sluiten"},
    {Stop::diagram_dealer_missing, 55, "",
     "het spel houdt op voor de regel met de gever en de kwetsbaarheid"},
    {Stop::diagram_dealer, 55, "",
     "hier horen de gever en de kwetsbaarheid (bijvoorbeeld N Niemand)"},
    {Stop::diagram_vulnerability_blank, 55, "", "na de kwetsbaarheid ontbreekt een spatie"},
    {Stop::diagram_top_seat, 55, "",
     "de regel houdt op voor de windrichting van de bovenste speler"},
    {Stop::diagram_top_name, 55, "",
     "na de windrichting van de bovenste speler ontbreekt het streepje voor de naam"},
    {Stop::diagram_top_spades_missing, 6, "",
     "het spel houdt op voor de schoppen van de bovenste hand"},
    {Stop::diagram_top_spades_letter, 6, "",
     "hier horen de schoppen van de bovenste hand: S, een spatie en de kaarten"},
    {Stop::diagram_top_spades_cards, 6, "",
     "de schoppen van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_top_spades_blank, 7, "",
     "na de schoppen van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_top_hearts_missing, 8, "",
     "het spel houdt op voor de harten van de bovenste hand"},
    {Stop::diagram_top_hearts_letter, 8, "",
     "hier horen de harten van de bovenste hand: H, een spatie en de kaarten"},
    {Stop::diagram_top_hearts_cards, 8, "",
     "de harten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_top_hearts_blank, 9, kInputFile,
     "na de harten van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_top_diamonds_missing, 10, "",
     "het spel houdt op voor de ruiten van de bovenste hand"},
    {Stop::diagram_top_diamonds_letter, 10, "",
     "hier horen de ruiten van de bovenste hand: D, een spatie en de kaarten"},
    {Stop::diagram_top_diamonds_cards, 10, "",
     "de ruiten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_top_diamonds_blank, 11, "",
     "na de ruiten van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_top_clubs_missing, 13, "",
     "het spel houdt op voor de regel met de spelers links en rechts"},
    {Stop::diagram_left_seat, 13, "", "hier hoort de windrichting van de linker speler"},
    {Stop::diagram_left_name, 13, "",
     "na de windrichting van de linker speler ontbreekt het streepje voor de naam"},
    {Stop::diagram_top_clubs_cards, 13, "",
     "de klaveren van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_top_clubs_blank, 13, "",
     "na de klaveren van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_right_seat, 13, "",
     "de regel houdt op voor de windrichting van de rechter speler"},
    {Stop::diagram_right_name, 13, "",
     "na de windrichting van de rechter speler ontbreekt het streepje voor de naam"},
    {Stop::diagram_sides_spades_missing, 14, "",
     "het spel houdt op voor de schoppen van de linker en de rechter hand"},
    {Stop::diagram_left_spades_letter, 14, "",
     "de regel met de schoppen van de linker en de rechter hand hoort met S te beginnen"},
    {Stop::diagram_left_spades_cards, 14, "",
     "de schoppen van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_left_spades_blank, 15, "",
     "na de schoppen van de linker hand ontbreekt een spatie"},
    {Stop::diagram_right_spades_cards, 14, "",
     "de schoppen van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_sides_hearts_missing, 16, "",
     "het spel houdt op voor de harten van de linker en de rechter hand"},
    {Stop::diagram_left_hearts_letter, 16, "",
     "de regel met de harten van de linker en de rechter hand hoort met H te beginnen"},
    {Stop::diagram_left_hearts_cards, 16, "",
     "de harten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_left_hearts_blank, 16, "",
     "na de harten van de linker hand ontbreekt een spatie"},
    {Stop::diagram_right_hearts_cards, 16, "",
     "de harten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_sides_diamonds_missing, 17, "",
     "het spel houdt op voor de ruiten van de linker en de rechter hand"},
    {Stop::diagram_left_diamonds_letter, 17, "",
     "de regel met de ruiten van de linker en de rechter hand hoort met D te beginnen"},
    {Stop::diagram_left_diamonds_cards, 17, "",
     "de ruiten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_left_diamonds_blank, 18, "",
     "na de ruiten van de linker hand ontbreekt een spatie"},
    {Stop::diagram_right_diamonds_cards, 17, "",
     "de ruiten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_sides_clubs_missing, 19, "",
     "het spel houdt op voor de klaveren van de linker en de rechter hand"},
    {Stop::diagram_left_clubs_cards, 19, "",
     "de klaveren van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_left_clubs_blank, 19, "",
     "na de klaveren van de linker hand ontbreekt een spatie"},
    {Stop::diagram_bottom_seat, 19, "",
     "de regel houdt op voor de windrichting van de onderste speler"},
    {Stop::diagram_bottom_name, 19, "", "de regel houdt op voor de naam van de onderste speler"},
    {Stop::diagram_bottom_name_blank, 20, "",
     "na de naam van de onderste speler ontbreekt een spatie"},
    {Stop::diagram_right_clubs_cards, 19, "",
     "de klaveren van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_bottom_spades_missing, 21, "",
     "het spel houdt op voor de schoppen van de onderste hand"},
    {Stop::diagram_bottom_spades_letter, 21, "",
     "hier horen de schoppen van de onderste hand: S, een spatie en de kaarten"},
    {Stop::diagram_bottom_spades_cards, 21, "",
     "de schoppen van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_bottom_spades_blank, 22, "",
     "na de schoppen van de onderste hand ontbreekt een spatie"},
    {Stop::diagram_bottom_hearts_missing, 23, "",
     "het spel houdt op voor de harten van de onderste hand"},
    {Stop::diagram_bottom_hearts_letter, 23, "",
     "hier horen de harten van de onderste hand: H, een spatie en de kaarten"},
    {Stop::diagram_bottom_hearts_cards, 23, "",
     "de harten van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_bottom_hearts_blank, 24, "",
     "na de harten van de onderste hand ontbreekt een spatie"},
    {Stop::diagram_bottom_diamonds_missing, 25, "",
     "het spel houdt op voor de ruiten van de onderste hand"},
    {Stop::diagram_bottom_diamonds_letter, 25, "",
     "hier horen de ruiten van de onderste hand: D, een spatie en de kaarten"},
    {Stop::diagram_bottom_diamonds_cards, 25, "",
     "de ruiten van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_bottom_diamonds_blank, 26, "",
     "na de ruiten van de onderste hand ontbreekt een spatie"},
    {Stop::diagram_bottom_clubs_missing, 27, "",
     "het spel houdt op voor de klaveren van de onderste hand"},
    {Stop::diagram_bottom_clubs_letter, 27, "",
     "hier horen de klaveren van de onderste hand: C, een spatie en de kaarten"},
    {Stop::diagram_bottom_clubs_cards, 27, "",
     "de klaveren van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_bottom_clubs_blank, 28, "",
     "na de klaveren van de onderste hand ontbreekt een spatie"},
    // The auction, the result line, the score line and the play.
    {Stop::auction_missing, 29, "", "de pagina houdt op na het diagram, voor de bieding"},
    {Stop::auction_incomplete, 29, "",
     "de pagina houdt op in de bieding: na de bieding hoort een lege regel"},
    {Stop::result_missing, 29, "", "de pagina houdt op na de bieding"},
    {Stop::result_no_line, 29, "", "na de bieding hoort de regel *Resultaat:"},
    {Stop::result_too_short, 29, "", "de regel met het resultaat houdt op voor het contract"},
    {Stop::result_contract, 29, "", "na het contract ontbreekt een spatie"},
    {Stop::result_tricks, 29, "", "na het aantal slagen (=, +1, -1, ...) ontbreekt een spatie"},
    {Stop::result_by, 29, "", "na het woord door ontbreekt een spatie"},
    {Stop::result_declarer, 29, "",
     "na de windrichting van de leider ontbreekt een spatie en de score"},
    {Stop::score_missing, 29, "", "de pagina houdt op na het resultaat, voor de score"},
    {Stop::score_blank, 29, "", "in de regel met de score ontbreekt een spatie"},
    {Stop::score_without_equals, 29, "", "in de score ontbreekt de datumscore (datum=...)"},
    {Stop::score_datum_blank, 29, "", "na datum= ontbreekt een spatie"},
    {Stop::score_bracket, 29, "", "na de datumscore ontbreekt een haakje sluiten"},
    {Stop::tricks_missing, 30, "", "na de score ontbreekt de regel *Slagen"},
    {Stop::trick_word_not_a_card, 1, "",
     "hier hoort een kaart: een kleur (S, H, R of K) en een hoogte"},
    {Stop::trick_too_many_cards, 1, "", "de slagen bevatten meer dan 52 kaarten"},
    {Stop::card_suit, 1, "", "een gespeelde kaart heeft geen kleur S, H, R of K"},
    // The analysis of a board.
    {Stop::analysis_declarer_without_role, 41, "",
     "de leider is geen van de vier spelers in het diagram (staat een windrichting er twee keer?)"},
    {Stop::analysis_too_many_tricks, 56, "", "het contract is hoger dan 7"},
    // The PBN writer.
    {Stop::pbn_vulnerability, 31, "", "de kwetsbaarheid hoort Niemand, NZ, OW of Allen te zijn"},
    {Stop::pbn_declarer, 32, "", "de leider hoort N, O, Z of W te zijn"},
    // The settings file.
    {Stop::settings_not_read, 9, kInputFile,
     "het bestand met de instellingen kan niet worden gelezen"},
    {Stop::settings_unreadable_characters, 0, "",
     "het bestand is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken"},
    {Stop::settings_parameter, 0, "", "na de naam van de parameter ontbreekt ; en de waarde"},
    {Stop::settings_fields, 0, "",
     "een regel met een situatie hoort het nummer en de twee keuzes te hebben, gescheiden door ;"},
    {Stop::settings_number, 0, "", "de situaties horen op volgorde te staan, van 0 tot en met 122"},
    // Output files.
    {Stop::output_not_opened, 40, kOutputFile, "het bestand kan niet worden gemaakt"},
    {Stop::output_incomplete, 40, kOutputFile, "het bestand kan niet volledig worden geschreven"},
    {Stop::output_not_in_place, 40, kOutputFile,
     "het nieuwe bestand kan de plaats van het oude niet innemen"},
    {Stop::output_not_readable_back, 40, kOutputFile,
     "het bestand is geschreven, maar kan niet worden teruggelezen"},
    // The run itself.
    {Stop::already_running, 42, "",
     "Kaartlens werkt al in deze map; sluit eerst het andere venster"},
    // The partnership totals run.
    {Stop::totals_file_missing, 1, "",
     "het bestand met de totalen van dit partnership kan niet worden gelezen"},
    {Stop::totals_scoring_unknown, 55, "",
     "de naam van het bestand hoort te eindigen op _p.dat of _b.dat"},
    // Not a fault of the input.
    {Stop::internal_error, 99, kInternalError,
     "dit is een fout in het programma zelf, niet in de pagina's of de instellingen"},
};

constexpr std::size_t kCount = sizeof kStopCodes / sizeof kStopCodes[0];

// Row i holds the name whose value is i, and every name has a row.
constexpr bool in_order() {
  for (std::size_t i = 0; i < kCount; ++i)
    if (kStopCodes[i].name != static_cast<Stop>(i)) return false;
  return kCount == static_cast<std::size_t>(Stop::internal_error) + 1;
}
static_assert(in_order(), "the table of stop codes follows the order of the names");

// The text belongs to the number: names that share a number write the same text.
constexpr bool text_per_number() {
  for (const StopCode& a : kStopCodes)
    for (const StopCode& b : kStopCodes)
      if (a.number == b.number && std::string_view(a.text) != std::string_view(b.text))
        return false;
  return true;
}
static_assert(text_per_number(), "names that share a number share its text");

}  // namespace

std::span<const StopCode> stop_codes() {
  return kStopCodes;
}

const StopCode& stop_code(Stop name) {
  return kStopCodes[static_cast<std::size_t>(name)];
}

void fatal(Stop name) {
  throw FatalError{name};
}

void fatal(Stop name, Location location) {
  throw FatalError{name, std::move(location)};
}

std::string location_line(const FatalError& error) {
  const Location& p = error.location;
  std::string line = " - ";
  if (!p.file.empty()) {
    line += "Bestand " + p.file;
    if (p.board) line += ", spel " + std::to_string(*p.board);
    if (p.line) line += ", regel " + std::to_string(*p.line + 1);
    line += ": ";
  }
  line += p.reason.empty() ? stop_code(error.stop).explanation : p.reason;
  line += '\n';
  return line;
}
