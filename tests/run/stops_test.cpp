/*
 * Checks the tables of stop codes against a second, hand-written table that is ordered by the
 * number shown to users. Several faults may share a number, so the tests tell codes apart by the
 * address of their StopCode and require a different explanation for each. The last test checks how
 * a FatalError's code and location become the line that tells the user where the run stopped.
 */
#include "run/stops.h"

#include "base/fatal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using enum PageStop;
using enum CountingStop;
using enum ReportStop;
using enum FileStop;
using enum RunStop;

// The stops of the names, whatever their layers.
template <class... Name>
std::vector<const StopCode*> codes(Name... names) {
  // Takes names of different enums in one call, as number 0 needs for its page and settings
  // faults. The addresses are kept and later compared with those from all_stop_codes(), so
  // stop_code must return a reference to the table entry itself and not to a copy.
  return {&stop_code(names)...};
}

// The numbers users see, and the faults that show each: the tables of error stops read the
// other way round, one number at a time.
const std::map<int, std::vector<const StopCode*>> kNamesPerNumber = {
    {0,
     codes(page_is_event_results, page_of_unknown_kind, page_unreadable_characters,
           settings_unreadable_characters, settings_parameter, settings_fields, settings_number)},
    {1, codes(trick_word_not_a_card, trick_too_many_cards, card_suit, totals_file_missing)},
    {2, codes(seat_letter)},
    {3, codes(board_missing)},
    {4, codes(diagram_marker_open_bracket)},
    {5, codes(diagram_marker_close_bracket)},
    {6, codes(diagram_top_spades_letter, diagram_top_spades_cards)},
    {7, codes(diagram_top_spades_blank)},
    {8, codes(diagram_top_hearts_letter, diagram_top_hearts_cards)},
    {9, codes(diagram_top_hearts_blank, page_unreadable, settings_not_read)},
    {10, codes(diagram_top_diamonds_letter, diagram_top_diamonds_cards)},
    {11, codes(diagram_top_diamonds_blank)},
    {13, codes(diagram_left_seat, diagram_left_name, diagram_top_clubs_cards,
               diagram_top_clubs_blank, diagram_right_seat, diagram_right_name)},
    {14, codes(diagram_left_spades_letter, diagram_left_spades_cards, diagram_right_spades_cards)},
    {15, codes(diagram_left_spades_blank)},
    {16, codes(diagram_left_hearts_letter, diagram_left_hearts_cards, diagram_left_hearts_blank,
               diagram_right_hearts_cards)},
    {17, codes(diagram_left_diamonds_letter, diagram_left_diamonds_cards,
               diagram_right_diamonds_cards)},
    {18, codes(diagram_left_diamonds_blank)},
    {19, codes(diagram_left_clubs_cards, diagram_left_clubs_blank, diagram_bottom_seat,
               diagram_bottom_name, diagram_right_clubs_cards)},
    {20, codes(diagram_bottom_name_blank)},
    {21, codes(diagram_bottom_spades_letter, diagram_bottom_spades_cards)},
    {22, codes(diagram_bottom_spades_blank)},
    {23, codes(diagram_bottom_hearts_letter, diagram_bottom_hearts_cards)},
    {24, codes(diagram_bottom_hearts_blank)},
    {25, codes(diagram_bottom_diamonds_letter, diagram_bottom_diamonds_cards)},
    {26, codes(diagram_bottom_diamonds_blank)},
    {27, codes(diagram_bottom_clubs_letter, diagram_bottom_clubs_cards)},
    {28, codes(diagram_bottom_clubs_blank)},
    {29,
     codes(result_no_line, result_too_short, result_contract, result_tricks, result_by,
           result_declarer, score_blank, score_without_equals, score_datum_blank, score_bracket)},
    {30, codes(tricks_missing)},
    {31, codes(pbn_vulnerability)},
    {32, codes(pbn_declarer)},
    {34, codes(header_no_owner, header_date_missing, header_no_date)},
    {35, codes(header_tournament_missing, header_no_tournament)},
    {36, codes(header_scoring_form_missing, header_no_scoring_form)},
    {37, codes(header_scoring_form_unknown)},
    {38, codes(header_result_missing, header_no_result)},
    {39, codes(header_result_unknown)},
    {40, codes(output_not_opened, output_incomplete, output_not_in_place, output_not_readable_back,
               output_not_synced, output_not_removed, stored_not_readable, stored_not_writable,
               settings_unreadable)},
    {41, codes(analysis_declarer_without_role)},
    {42, codes(already_running, lock_not_taken)},
    {43, codes(board_cut_short)},
    {55, codes(diagram_dealer, diagram_vulnerability_blank, diagram_top_seat, diagram_top_name,
               totals_scoring_unknown)},
    {56, codes(analysis_too_many_tricks)},
    {99, codes(internal_error)},
};

}  // namespace

// Compares the two tables in both directions. A new stop needs an entry in kNamesPerNumber as
// well, under the number it shows, or this test fails.
TEST(StopCodes, EveryNameShowsItsDocumentedNumber) {
  std::set<const StopCode*> named;
  for (const auto& [number, names] : kNamesPerNumber) {
    for (const StopCode* name : names) {
      EXPECT_EQ(name->number, number) << name->explanation;
      // insert returns false in second when the address is already there, so a name listed twice,
      // under one number or two, is reported with its explanation.
      EXPECT_TRUE(named.insert(name).second) << name->explanation << " twice";
    }
  }
  // Every name of the tables has its number above.
  for (const StopCode* code : all_stop_codes())
    EXPECT_TRUE(named.count(code)) << code->explanation << " missing";
  // The loop above shows that no code of the tables is absent from the list. Equal sizes then rule
  // out the reverse, a listed code that all_stop_codes() does not return, which would make named
  // larger.
  EXPECT_EQ(named.size(), all_stop_codes().size());
}

// The text belongs to the number, not to the fault: diagram_top_hearts_blank shares 9 with
// page_unreadable, so it must carry the same text about the input file. The nine names under 40
// likewise share one text.
TEST(StopCodes, FourNumbersWriteATextToStandardError) {
  const std::map<int, std::string> texts = {
      {4, " - Output format (toernooi) niet compatable\n"},
      {9, " - Kan invoer bestand niet openen\n"},
      {40, " - Uitvoer bestand kan niet worden geopened.\n"},
      {99, " - Interne fout in het programma.\n"},
  };
  for (const StopCode* code : all_stop_codes()) {
    const auto text = texts.find(code->number);
    // A number without an entry in texts must have an empty text, so adding a text to another
    // number fails here.
    EXPECT_EQ(code->text, text == texts.end() ? "" : text->second) << "code " << code->number;
  }
}

// Ten names show number 29, for example, and only the explanation tells a user which of them
// occurred.
TEST(StopCodes, EveryNameHasAnExplanationOfItsOwn) {
  std::set<std::string> explanation;
  for (const StopCode* code : all_stop_codes()) {
    // Copied into a std::string so that the set compares the words and not the addresses of the
    // texts.
    const std::string text = code->explanation;
    EXPECT_FALSE(text.empty()) << "code " << code->number;
    EXPECT_TRUE(explanation.insert(text).second) << "explained twice: " << text;
  }
}

// The cases go from a full location to none. Line numbers are stored from zero and shown from one:
// .line = 9 becomes "regel 10", while .board = 1 stays "spel 1". A reason takes the place of the
// explanation, as with "schijf vol". Without a file only the explanation is left.
TEST(StopCodes, LocationLineSaysWhatIsKnown) {
  const struct {
    // Fields of the location that a case does not name keep their defaults, which location_line
    // must treat as unknown and leave out of the line.
    FatalError error;
    std::string line;
  } cases[] = {
      {{&stop_code(header_no_date), {.file = "p.txt", .line = 1}},
       " - Bestand p.txt, regel 2: hier hoort de regel met de datum (Datum : dd-mm-jjjj)\n"},
      {{&stop_code(diagram_vulnerability_blank), {.file = "p.txt", .line = 9, .board = 1}},
       " - Bestand p.txt, spel 1, regel 10: na de kwetsbaarheid ontbreekt een spatie\n"},
      {{&stop_code(output_incomplete), {.file = "output/a.pbn", .reason = "schijf vol"}},
       " - Bestand output/a.pbn: schijf vol\n"},
      {{&stop_code(internal_error)},
       std::string(" - ") + stop_code(internal_error).explanation + "\n"},
  };
  for (const auto& g : cases) EXPECT_EQ(location_line(g.error), g.line);
}
