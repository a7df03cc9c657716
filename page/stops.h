// The error stops of the page layout: the page file and its kind, the header, and every line
// of a board (diagram, auction, result, score and play). Each name's row gives the number the
// report shows, the text it writes to standard error and the explanation of the line that says
// where (base/fatal.h).
#pragma once

#include <cstddef>
#include <utility>

#include "base/fatal.h"

enum class PageStop {
  // The page file and its kind. Each writes its own message before the stop.
  page_is_event_results,       // the first line is exactly "Toernooi" (the event's results)
  page_of_unknown_kind,        // a single-file run's page of no known kind
  page_unreadable_characters,  // a single-file run's UTF-16 page with a character cut in half
  page_unreadable,             // a page that exists but cannot be opened or read

  // The page header. "_missing": the page ends before the line; "_no_": the line found there
  // is not the expected one.
  header_no_owner,  // no significant line holds the owner's name
  header_date_missing,
  header_no_date,
  header_tournament_missing,
  header_no_tournament,
  header_scoring_form_missing,
  header_no_scoring_form,
  header_scoring_form_unknown,  // neither "Paren" nor "Butler"
  header_result_missing,
  header_no_result,
  header_result_unknown,  // a competition result in neither "%" nor "IMP"

  // A board.
  board_missing,  // the board parser is called at or past the end of the page
  // The page ends inside its last board: in its diagram, auction, result, score or trick
  // lines, before the empty line that closes a complete board (a page saved while it was still
  // loading, or cut by hand).
  board_cut_short,
  seat_letter,  // a seat letter that is none of N, E, O, S, Z, W

  // The deal diagram, line by line. "_letter": the line does not start with its suit letter;
  // "_cards": a holding that is missing, holds a character that is no rank, or brings its
  // hand past 13 cards; "_blank": no blank after a holding or a name.
  diagram_marker_open_bracket,   // no "(" after the board number
  diagram_marker_close_bracket,  // no ")" after the "("

  diagram_dealer,               // an empty line where the dealer's letter stands
  diagram_vulnerability_blank,  // no blank after the vulnerability word
  diagram_top_seat,             // the line ends before the top seat's letter
  diagram_top_name,             // no hyphen and character before the top player's name

  diagram_top_spades_letter,
  diagram_top_spades_cards,
  diagram_top_spades_blank,
  diagram_top_hearts_letter,
  diagram_top_hearts_cards,
  diagram_top_hearts_blank,
  diagram_top_diamonds_letter,
  diagram_top_diamonds_cards,
  diagram_top_diamonds_blank,

  // The line with the left seat and name, the top hand's clubs, the right seat and name.
  diagram_left_seat,  // an empty line where the left seat's letter stands
  diagram_left_name,  // no hyphen before the left player's name
  diagram_top_clubs_cards,
  diagram_top_clubs_blank,
  diagram_right_seat,  // the line ends before the right seat's letter
  diagram_right_name,  // no hyphen before the right player's name

  // The lines with a suit of the left and the right hand.
  diagram_left_spades_letter,
  diagram_left_spades_cards,
  diagram_left_spades_blank,
  diagram_right_spades_cards,
  diagram_left_hearts_letter,
  diagram_left_hearts_cards,
  diagram_left_hearts_blank,
  diagram_right_hearts_cards,
  diagram_left_diamonds_letter,
  diagram_left_diamonds_cards,
  diagram_left_diamonds_blank,
  diagram_right_diamonds_cards,

  // The line with the left hand's clubs, the bottom seat and name, the right hand's clubs.
  diagram_left_clubs_cards,
  diagram_left_clubs_blank,
  diagram_bottom_seat,        // the line ends before the bottom seat's letter
  diagram_bottom_name,        // the line ends before the bottom player's name
  diagram_bottom_name_blank,  // no blank after the bottom player's name
  diagram_right_clubs_cards,

  diagram_bottom_spades_letter,
  diagram_bottom_spades_cards,
  diagram_bottom_spades_blank,
  diagram_bottom_hearts_letter,
  diagram_bottom_hearts_cards,
  diagram_bottom_hearts_blank,
  diagram_bottom_diamonds_letter,
  diagram_bottom_diamonds_cards,
  diagram_bottom_diamonds_blank,
  diagram_bottom_clubs_letter,
  diagram_bottom_clubs_cards,
  diagram_bottom_clubs_blank,

  // The auction, the result line, the score line and the play.
  result_no_line,         // the line after the auction holds no "*Resultaat"
  result_too_short,       // the line ends before the contract
  result_contract,        // the contract is missing or no blank follows it
  result_tricks,          // the tricks ("=", "+1", ...) are missing or no blank follows
  result_by,              // the word before the declarer is missing or no blank follows
  result_declarer,        // the declarer's letter is missing or no blank follows
  score_blank,            // the score line holds no blank
  score_without_equals,   // a butler score without "="
  score_datum_blank,      // no blank after the "=" of a butler score
  score_bracket,          // no ")" after the date score
  tricks_missing,         // no "*Slagen" line after the score, though the page goes on
  trick_word_not_a_card,  // a word of a trick line that is no suit letter and rank
  trick_too_many_cards,   // more than 52 played cards
  card_suit,              // a played card whose suit letter is none of S, H, D, C
};

inline constexpr StopRow<PageStop> kPageStops[] = {
    // The page file and its kind.
    {PageStop::page_is_event_results,
     {0, "", "dit is de uitslag van het hele toernooi, niet je persoonlijk resultaat"}},
    {PageStop::page_of_unknown_kind,
     {0, "",
      "de eerste regel hoort met Toernooiresultaat of Evaluatie Competitieresultaten te beginnen"}},
    {PageStop::page_unreadable_characters,
     {0, "", "de pagina is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken"}},
    {PageStop::page_unreadable, {9, kStopTextInputFile, "de pagina kan niet worden gelezen"}},
    // The page header.
    {PageStop::header_no_owner, {34, "", "de pagina heeft geen regel met de naam van de eigenaar"}},
    {PageStop::header_date_missing, {34, "", "de pagina houdt op voor de regel met de datum"}},
    {PageStop::header_no_date, {34, "", "hier hoort de regel met de datum (Datum : dd-mm-jjjj)"}},
    {PageStop::header_tournament_missing,
     {35, "", "de pagina houdt op voor de regel met de naam van het toernooi"}},
    {PageStop::header_no_tournament,
     {35, "", "hier hoort de regel met de naam van het toernooi (Toernooi ...)"}},
    {PageStop::header_scoring_form_missing,
     {36, "", "de pagina houdt op voor de regel met de scorevorm"}},
    {PageStop::header_no_scoring_form,
     {36, "", "hier hoort de regel met de scorevorm (Scorevorm ...)"}},
    {PageStop::header_scoring_form_unknown, {37, "", "de scorevorm hoort Paren of Butler te zijn"}},
    {PageStop::header_result_missing,
     {38, "", "de pagina houdt op voor de regel met het resultaat"}},
    {PageStop::header_no_result, {38, "", "hier hoort de regel met het resultaat (Resultaat ...)"}},
    {PageStop::header_result_unknown,
     {39, "", "het resultaat hoort in procenten (%) of in IMP te staan"}},
    // A board.
    {PageStop::board_missing, {3, "", "hier staat geen spel meer op de pagina"}},
    {PageStop::board_cut_short,
     {43, "", "de pagina houdt op midden in dit spel; sla de pagina opnieuw op"}},
    {PageStop::seat_letter, {2, "", "hier hoort een windrichting: N, O, Z of W"}},
    // The deal diagram.
    {PageStop::diagram_marker_open_bracket,
     {4, kStopTextOutputFormat, "na het nummer van het spel ontbreekt een haakje openen"}},
    {PageStop::diagram_marker_close_bracket,
     {5, "", "na het haakje openen ontbreekt een haakje sluiten"}},
    {PageStop::diagram_dealer,
     {55, "", "hier horen de gever en de kwetsbaarheid (bijvoorbeeld N Niemand)"}},
    {PageStop::diagram_vulnerability_blank, {55, "", "na de kwetsbaarheid ontbreekt een spatie"}},
    {PageStop::diagram_top_seat,
     {55, "", "de regel houdt op voor de windrichting van de bovenste speler"}},
    {PageStop::diagram_top_name,
     {55, "", "na de windrichting van de bovenste speler ontbreekt het streepje voor de naam"}},
    {PageStop::diagram_top_spades_letter,
     {6, "", "hier horen de schoppen van de bovenste hand: S, een spatie en de kaarten"}},
    {PageStop::diagram_top_spades_cards,
     {6, "", "de schoppen van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_top_spades_blank,
     {7, "", "na de schoppen van de bovenste hand ontbreekt een spatie"}},
    {PageStop::diagram_top_hearts_letter,
     {8, "", "hier horen de harten van de bovenste hand: H, een spatie en de kaarten"}},
    {PageStop::diagram_top_hearts_cards,
     {8, "", "de harten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_top_hearts_blank,
     {9, kStopTextInputFile, "na de harten van de bovenste hand ontbreekt een spatie"}},
    {PageStop::diagram_top_diamonds_letter,
     {10, "", "hier horen de ruiten van de bovenste hand: D, een spatie en de kaarten"}},
    {PageStop::diagram_top_diamonds_cards,
     {10, "", "de ruiten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_top_diamonds_blank,
     {11, "", "na de ruiten van de bovenste hand ontbreekt een spatie"}},
    {PageStop::diagram_left_seat, {13, "", "hier hoort de windrichting van de linker speler"}},
    {PageStop::diagram_left_name,
     {13, "", "na de windrichting van de linker speler ontbreekt het streepje voor de naam"}},
    {PageStop::diagram_top_clubs_cards,
     {13, "",
      "de klaveren van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_top_clubs_blank,
     {13, "", "na de klaveren van de bovenste hand ontbreekt een spatie"}},
    {PageStop::diagram_right_seat,
     {13, "", "de regel houdt op voor de windrichting van de rechter speler"}},
    {PageStop::diagram_right_name,
     {13, "", "na de windrichting van de rechter speler ontbreekt het streepje voor de naam"}},
    {PageStop::diagram_left_spades_letter,
     {14, "", "de regel met de schoppen van de linker en de rechter hand hoort met S te beginnen"}},
    {PageStop::diagram_left_spades_cards,
     {14, "", "de schoppen van de linker hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_spades_blank,
     {15, "", "na de schoppen van de linker hand ontbreekt een spatie"}},
    {PageStop::diagram_right_spades_cards,
     {14, "", "de schoppen van de rechter hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_hearts_letter,
     {16, "", "de regel met de harten van de linker en de rechter hand hoort met H te beginnen"}},
    {PageStop::diagram_left_hearts_cards,
     {16, "", "de harten van de linker hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_hearts_blank,
     {16, "", "na de harten van de linker hand ontbreekt een spatie"}},
    {PageStop::diagram_right_hearts_cards,
     {16, "", "de harten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_diamonds_letter,
     {17, "", "de regel met de ruiten van de linker en de rechter hand hoort met D te beginnen"}},
    {PageStop::diagram_left_diamonds_cards,
     {17, "", "de ruiten van de linker hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_diamonds_blank,
     {18, "", "na de ruiten van de linker hand ontbreekt een spatie"}},
    {PageStop::diagram_right_diamonds_cards,
     {17, "", "de ruiten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_clubs_cards,
     {19, "", "de klaveren van de linker hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_left_clubs_blank,
     {19, "", "na de klaveren van de linker hand ontbreekt een spatie"}},
    {PageStop::diagram_bottom_seat,
     {19, "", "de regel houdt op voor de windrichting van de onderste speler"}},
    {PageStop::diagram_bottom_name,
     {19, "", "de regel houdt op voor de naam van de onderste speler"}},
    {PageStop::diagram_bottom_name_blank,
     {20, "", "na de naam van de onderste speler ontbreekt een spatie"}},
    {PageStop::diagram_right_clubs_cards,
     {19, "", "de klaveren van de rechter hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_bottom_spades_letter,
     {21, "", "hier horen de schoppen van de onderste hand: S, een spatie en de kaarten"}},
    {PageStop::diagram_bottom_spades_cards,
     {21, "",
      "de schoppen van de onderste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_bottom_spades_blank,
     {22, "", "na de schoppen van de onderste hand ontbreekt een spatie"}},
    {PageStop::diagram_bottom_hearts_letter,
     {23, "", "hier horen de harten van de onderste hand: H, een spatie en de kaarten"}},
    {PageStop::diagram_bottom_hearts_cards,
     {23, "", "de harten van de onderste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_bottom_hearts_blank,
     {24, "", "na de harten van de onderste hand ontbreekt een spatie"}},
    {PageStop::diagram_bottom_diamonds_letter,
     {25, "", "hier horen de ruiten van de onderste hand: D, een spatie en de kaarten"}},
    {PageStop::diagram_bottom_diamonds_cards,
     {25, "", "de ruiten van de onderste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_bottom_diamonds_blank,
     {26, "", "na de ruiten van de onderste hand ontbreekt een spatie"}},
    {PageStop::diagram_bottom_clubs_letter,
     {27, "", "hier horen de klaveren van de onderste hand: C, een spatie en de kaarten"}},
    {PageStop::diagram_bottom_clubs_cards,
     {27, "",
      "de klaveren van de onderste hand ontbreken of bevatten een teken dat geen kaart is"}},
    {PageStop::diagram_bottom_clubs_blank,
     {28, "", "na de klaveren van de onderste hand ontbreekt een spatie"}},
    // The auction, the result line, the score line and the play.
    {PageStop::result_no_line, {29, "", "na de bieding hoort de regel *Resultaat:"}},
    {PageStop::result_too_short, {29, "", "de regel met het resultaat houdt op voor het contract"}},
    {PageStop::result_contract, {29, "", "na het contract ontbreekt een spatie"}},
    {PageStop::result_tricks,
     {29, "", "na het aantal slagen (=, +1, -1, ...) ontbreekt een spatie"}},
    {PageStop::result_by, {29, "", "na het woord door ontbreekt een spatie"}},
    {PageStop::result_declarer,
     {29, "", "na de windrichting van de leider ontbreekt een spatie en de score"}},
    {PageStop::score_blank, {29, "", "in de regel met de score ontbreekt een spatie"}},
    {PageStop::score_without_equals, {29, "", "in de score ontbreekt de datumscore (datum=...)"}},
    {PageStop::score_datum_blank, {29, "", "na datum= ontbreekt een spatie"}},
    {PageStop::score_bracket, {29, "", "na de datumscore ontbreekt een haakje sluiten"}},
    {PageStop::tricks_missing, {30, "", "na de score ontbreekt de regel *Slagen"}},
    {PageStop::trick_word_not_a_card,
     {1, "", "hier hoort een kaart: een kleur (S, H, R of K) en een hoogte"}},
    {PageStop::trick_too_many_cards, {1, "", "de slagen bevatten meer dan 52 kaarten"}},
    {PageStop::card_suit, {1, "", "een gespeelde kaart heeft geen kleur S, H, R of K"}},
};
static_assert(rows_in_order(kPageStops, PageStop::card_suit),
              "the table follows the order of the names, one row per name");

inline const StopCode& stop_code(PageStop name) {
  return kPageStops[static_cast<std::size_t>(name)].code;
}

[[noreturn]] inline void fatal(PageStop name, Location location = {}) {
  fatal(stop_code(name), std::move(location));
}
