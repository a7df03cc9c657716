/*
 * Holds the table of error stops against a second listing of it, and checks the texts built from
 * its rows. The map groups the names by the number users see, and the first test compares map and
 * table in both directions. The other tests walk the rows for their standard error text and
 * explanation, or format whole errors into the line that tells where a fault was found.
 */
#include "base/fatal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using enum Stop;

// The numbers users see, and the faults that show each: the table of error stops read the
// other way round, one number at a time.
const std::map<int, std::vector<Stop>> kNamesPerNumber = {
    {0,
     {page_not_found, page_is_event_results, page_of_unknown_kind, page_unreadable_characters,
      settings_unreadable_characters, settings_parameter, settings_fields, settings_number}},
    {1, {trick_word_not_a_card, trick_too_many_cards, card_suit, totals_file_missing}},
    {2, {seat_letter}},
    {3, {board_missing}},
    {4, {diagram_marker_missing, diagram_marker_open_bracket}},
    {5, {diagram_marker_close_bracket}},
    {6, {diagram_top_spades_missing, diagram_top_spades_letter, diagram_top_spades_cards}},
    {7, {diagram_top_spades_blank}},
    {8, {diagram_top_hearts_missing, diagram_top_hearts_letter, diagram_top_hearts_cards}},
    {9, {diagram_top_hearts_blank, page_unreadable, settings_not_read}},
    {10, {diagram_top_diamonds_missing, diagram_top_diamonds_letter, diagram_top_diamonds_cards}},
    {11, {diagram_top_diamonds_blank}},
    {13,
     {diagram_top_clubs_missing, diagram_left_seat, diagram_left_name, diagram_top_clubs_cards,
      diagram_top_clubs_blank, diagram_right_seat, diagram_right_name}},
    {14,
     {diagram_sides_spades_missing, diagram_left_spades_letter, diagram_left_spades_cards,
      diagram_right_spades_cards}},
    {15, {diagram_left_spades_blank}},
    {16,
     {diagram_sides_hearts_missing, diagram_left_hearts_letter, diagram_left_hearts_cards,
      diagram_left_hearts_blank, diagram_right_hearts_cards}},
    {17,
     {diagram_sides_diamonds_missing, diagram_left_diamonds_letter, diagram_left_diamonds_cards,
      diagram_right_diamonds_cards}},
    {18, {diagram_left_diamonds_blank}},
    {19,
     {diagram_sides_clubs_missing, diagram_left_clubs_cards, diagram_left_clubs_blank,
      diagram_bottom_seat, diagram_bottom_name, diagram_right_clubs_cards}},
    {20, {diagram_bottom_name_blank}},
    {21,
     {diagram_bottom_spades_missing, diagram_bottom_spades_letter, diagram_bottom_spades_cards}},
    {22, {diagram_bottom_spades_blank}},
    {23,
     {diagram_bottom_hearts_missing, diagram_bottom_hearts_letter, diagram_bottom_hearts_cards}},
    {24, {diagram_bottom_hearts_blank}},
    {25,
     {diagram_bottom_diamonds_missing, diagram_bottom_diamonds_letter,
      diagram_bottom_diamonds_cards}},
    {26, {diagram_bottom_diamonds_blank}},
    {27, {diagram_bottom_clubs_missing, diagram_bottom_clubs_letter, diagram_bottom_clubs_cards}},
    {28, {diagram_bottom_clubs_blank}},
    {29,
     {auction_missing, auction_incomplete, result_missing, result_no_line, result_too_short,
      result_contract, result_tricks, result_by, result_declarer, score_missing, score_blank,
      score_without_equals, score_datum_blank, score_bracket}},
    {30, {tricks_missing}},
    {31, {pbn_vulnerability}},
    {32, {pbn_declarer}},
    {34, {header_no_owner, header_date_missing, header_no_date}},
    {35, {header_tournament_missing, header_no_tournament}},
    {36, {header_scoring_form_missing, header_no_scoring_form}},
    {37, {header_scoring_form_unknown}},
    {38, {header_result_missing, header_no_result}},
    {39, {header_result_unknown}},
    {40, {output_not_opened, output_incomplete, output_not_in_place, output_not_readable_back}},
    {41, {analysis_declarer_without_role}},
    {42, {already_running}},
    {55,
     {diagram_dealer_missing, diagram_dealer, diagram_vulnerability_blank, diagram_top_seat,
      diagram_top_name, totals_scoring_unknown}},
    {56, {analysis_too_many_tricks}},
    {99, {internal_error}},
};

}  // namespace

// A new stop therefore needs a row in the table and an entry in the map, under the same number.
TEST(StopCodes, EveryNameShowsItsDocumentedNumber) {
  std::set<Stop> named;
  for (const auto& [number, names] : kNamesPerNumber) {
    for (Stop name : names) {
      // The message gives the name as its enum value, since the number alone can belong to many
      // names.
      EXPECT_EQ(stop_number(name), number) << "name " << static_cast<int>(name);
      // insert reports false for a name met before. This also catches a name listed twice under
      // one number, which the comparison of numbers would let through.
      EXPECT_TRUE(named.insert(name).second) << "name " << static_cast<int>(name) << " twice";
    }
  }
  // Every name of the table has its number above.
  for (const StopCode& row : stop_codes())
    EXPECT_TRUE(named.count(row.name)) << "name " << static_cast<int>(row.name) << " missing";
  // The loop above accepts a row that repeats a name, but the sizes then differ: rows a, a, b are
  // three against the two names a and b.
  EXPECT_EQ(named.size(), stop_codes().size());
}

// The text belongs to the number and not to the name: the three names that show 9 must all carry
// the same sentence, although one of them is about a blank in the diagram.
TEST(StopCodes, FourNumbersWriteATextToStandardError) {
  const std::map<int, std::string> texts = {
      {4, " - Output format (toernooi) niet compatable\n"},
      {9, " - Kan invoer bestand niet openen\n"},
      {40, " - Uitvoer bestand kan niet worden geopened.\n"},
      {99, " - Interne fout in het programma.\n"},
  };
  for (const StopCode& row : stop_codes()) {
    const auto text = texts.find(row.number);
    // A number without an entry in the map must have an empty text, so giving a text to another
    // number fails here until it is added above.
    EXPECT_EQ(row.text, text == texts.end() ? "" : text->second) << "code " << row.number;
  }
}

// Numbers are shared, with fourteen names showing 29 alone, so the explanation is what tells such
// faults apart. A copied explanation would make two of them look the same to the user.
TEST(StopCodes, EveryNameHasAnExplanationOfItsOwn) {
  std::set<std::string> explanation;
  for (const StopCode& row : stop_codes()) {
    // Held as a string, so that two rows clash on their wording and not on where the text is
    // stored.
    const std::string text = row.explanation;
    EXPECT_FALSE(text.empty()) << "name " << static_cast<int>(row.name);
    EXPECT_TRUE(explanation.insert(text).second) << "explained twice: " << text;
  }
}

// The line number is held from zero and shown from one, so .line = 1 reads "regel 2" and .line = 9
// reads "regel 10", while the board number is shown as it is. The parts come in the order file,
// board, line, whatever is known of them. A reason takes the place of the explanation:
// output_incomplete with "schijf vol" shows only the latter.
TEST(StopCodes, LocationLineSaysWhatIsKnown) {
  const struct {
    // Fields left out of the braces keep their defaults, which count as unknown and must leave no
    // trace in the line. The last case gives no place at all and gets the bare explanation.
    FatalError error;
    std::string line;
  } cases[] = {
      {{header_no_date, {.file = "p.txt", .line = 1}},
       " - Bestand p.txt, regel 2: hier hoort de regel met de datum (Datum : dd-mm-jjjj)\n"},
      {{diagram_vulnerability_blank, {.file = "p.txt", .line = 9, .board = 1}},
       " - Bestand p.txt, spel 1, regel 10: na de kwetsbaarheid ontbreekt een spatie\n"},
      {{output_incomplete, {.file = "output/a.pbn", .reason = "schijf vol"}},
       " - Bestand output/a.pbn: schijf vol\n"},
      {{internal_error}, std::string(" - ") + stop_code(internal_error).explanation + "\n"},
  };
  for (const auto& g : cases) EXPECT_EQ(location_line(g.error), g.line);
}
