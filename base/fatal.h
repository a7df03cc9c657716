// The error stop: every check that finds input in a shape the program cannot handle
// throws FatalError with the name of its fault; main catches it, writes the error report,
// waits for Enter and ends with exit status -1 (255). Deep code never prints the report
// itself, so parsers stay testable.
//
// Every fault has a name of its own; the table in fatal.cpp gives each name the number that
// the report shows ("Error(N)"), the text it writes to standard error, if any, and a short
// explanation for the player, which the report's line that says where shows (location_line).
// Several names share a number: the numbers are what users and their notes know, the names
// say which check stopped the run.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

enum class Stop {
  // The page file and its kind. Each writes its own message before the stop.
  page_not_found,              // the page file cannot be opened
  page_is_event_results,       // the first line is exactly "Toernooi" (the event's results)
  page_of_unknown_kind,        // a single-file run's page of no known kind
  page_unreadable_characters,  // a single-file run's UTF-16 page with a character cut in half
  page_unreadable,             // a single-file run's page that exists but cannot be read

  // The page header. "_ontbreekt": the page ends before the line; "geen_": the line found
  // there is not the expected one.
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
  seat_letter,    // a seat letter that is none of N, E, O, S, Z, W

  // The deal diagram, line by line. "_ontbreekt": the board ends before that line;
  // "_letter": the line does not start with its suit letter; "_kaarten": a holding that is
  // missing, holds a character that is no rank, or brings its hand past 13 cards; "_blank":
  // no blank after a holding or a name.
  diagram_marker_missing,
  diagram_marker_open_bracket,   // no "(" after the board number
  diagram_marker_close_bracket,  // no ")" after the "("

  diagram_dealer_missing,
  diagram_dealer,               // an empty line where the dealer's letter stands
  diagram_vulnerability_blank,  // no blank after the vulnerability word
  diagram_top_seat,             // the line ends before the top seat's letter
  diagram_top_name,             // no hyphen and character before the top player's name

  diagram_top_spades_missing,
  diagram_top_spades_letter,
  diagram_top_spades_cards,
  diagram_top_spades_blank,
  diagram_top_hearts_missing,
  diagram_top_hearts_letter,
  diagram_top_hearts_cards,
  diagram_top_hearts_blank,
  diagram_top_diamonds_missing,
  diagram_top_diamonds_letter,
  diagram_top_diamonds_cards,
  diagram_top_diamonds_blank,

  // The line with the left seat and name, the top hand's clubs, the right seat and name.
  diagram_top_clubs_missing,
  diagram_left_seat,  // an empty line where the left seat's letter stands
  diagram_left_name,  // no hyphen before the left player's name
  diagram_top_clubs_cards,
  diagram_top_clubs_blank,
  diagram_right_seat,  // the line ends before the right seat's letter
  diagram_right_name,  // no hyphen before the right player's name

  // The lines with a suit of the left and the right hand.
  diagram_sides_spades_missing,
  diagram_left_spades_letter,
  diagram_left_spades_cards,
  diagram_left_spades_blank,
  diagram_right_spades_cards,
  diagram_sides_hearts_missing,
  diagram_left_hearts_letter,
  diagram_left_hearts_cards,
  diagram_left_hearts_blank,
  diagram_right_hearts_cards,
  diagram_sides_diamonds_missing,
  diagram_left_diamonds_letter,
  diagram_left_diamonds_cards,
  diagram_left_diamonds_blank,
  diagram_right_diamonds_cards,

  // The line with the left hand's clubs, the bottom seat and name, the right hand's clubs.
  diagram_sides_clubs_missing,
  diagram_left_clubs_cards,
  diagram_left_clubs_blank,
  diagram_bottom_seat,        // the line ends before the bottom seat's letter
  diagram_bottom_name,        // the line ends before the bottom player's name
  diagram_bottom_name_blank,  // no blank after the bottom player's name
  diagram_right_clubs_cards,

  diagram_bottom_spades_missing,
  diagram_bottom_spades_letter,
  diagram_bottom_spades_cards,
  diagram_bottom_spades_blank,
  diagram_bottom_hearts_missing,
  diagram_bottom_hearts_letter,
  diagram_bottom_hearts_cards,
  diagram_bottom_hearts_blank,
  diagram_bottom_diamonds_missing,
  diagram_bottom_diamonds_letter,
  diagram_bottom_diamonds_cards,
  diagram_bottom_diamonds_blank,
  diagram_bottom_clubs_missing,
  diagram_bottom_clubs_letter,
  diagram_bottom_clubs_cards,
  diagram_bottom_clubs_blank,

  // The auction, the result line, the score line and the play.
  auction_missing,        // the page ends after the diagram
  auction_incomplete,     // the page ends before the empty line that closes the auction
  result_missing,         // the page ends after the auction
  result_no_line,         // the line after the auction holds no "*Resultaat"
  result_too_short,       // the line ends before the contract
  result_contract,        // the contract is missing or no blank follows it
  result_tricks,          // the tricks ("=", "+1", ...) are missing or no blank follows
  result_by,              // the word before the declarer is missing or no blank follows
  result_declarer,        // the declarer's letter is missing or no blank follows
  score_missing,          // the page ends after the result line
  score_blank,            // the score line holds no blank
  score_without_equals,   // a butler score without "="
  score_datum_blank,      // no blank after the "=" of a butler score
  score_bracket,          // no ")" after the date score
  tricks_missing,         // no "*Slagen" line after the score
  trick_word_not_a_card,  // a word of a trick line that is no suit letter and rank
  trick_too_many_cards,   // more than 52 played cards
  card_suit,              // a played card whose suit letter is none of S, H, D, C

  // The analysis of a board.
  analysis_declarer_without_role,  // the declarer holds none of the four roles
  analysis_too_many_tricks,        // a contract above seven

  // The PBN writer.
  pbn_vulnerability,  // a vulnerability word none of the four
  pbn_declarer,       // a declarer letter none of N, E, S, W

  // The settings file.
  settings_not_read,               // the file cannot be read back
  settings_unreadable_characters,  // a UTF-16 file with a character cut in half
  settings_parameter,              // a parameter line without its value field
  settings_fields,                 // a situation line without its two switch fields
  settings_number,                 // a situation line whose number is not the next one

  // Output files.
  output_not_opened,         // an output file cannot be created
  output_incomplete,         // an output file did not get all its bytes
  output_not_in_place,       // a complete new file cannot replace the old one
  output_not_readable_back,  // a list the run has just written cannot be read back

  // The run itself.
  already_running,  // another program runs in this working folder

  // The partnership totals run.
  totals_file_missing,     // a listed partnership file cannot be read
  totals_scoring_unknown,  // a partnership file name without "p" or "b" before .dat

  // Any exception other than an error stop: a fault of the program, not of its input.
  internal_error,  // the last name: the table's size is checked against it
};

// One row of the table of stop codes.
struct StopCode {
  Stop name;
  int number;               // the number in "Error(N)"
  const char* text;         // written to standard error after "Error(N)"; "" when none
  const char* explanation;  // what was expected where the check failed, for a bridge player
};

// Every stop code, in the order of the names.
std::span<const StopCode> stop_codes();

const StopCode& stop_code(Stop name);
inline int stop_number(Stop name) {
  return stop_code(name).number;
}
inline const char* stop_text(Stop name) {
  return stop_code(name).text;
}

// Where a stop was found, as far as the code that raised it or passed it on knows: deep code
// sets what it knows (a parser the line, the board parser the board number, a file helper the
// file and the reason), and the run layer adds the page's file name as the stop passes
// through it. The error report writes it as one line (location_line).
struct Location {
  std::string file{};          // the file as the run names it; empty when the stop has none
  std::optional<int> line{};   // index (from 0) of the file's line where the fault was found
  std::optional<int> board{};  // the number of the board being read
  // What is wrong, when the table's explanation cannot say it (the reason the system gave for
  // a file, the hand that holds too many cards); empty otherwise.
  std::string reason{};
};

struct FatalError {
  Stop stop;
  Location location{};
  int code() const { return stop_number(stop); }
};

// Throws FatalError{name}. Callers that owe the user a message of their own write it first.
[[noreturn]] void fatal(Stop name);
// The same with what is known of where the fault was found.
[[noreturn]] void fatal(Stop name, Location location);

// Runs `action` and returns what it returns; a stop that ends it without a line is given the line
// `line` on its way out.
template <class Action>
decltype(auto) at_line(int line, Action&& action) {
  try {
    return std::forward<Action>(action)();
  } catch (FatalError& error) {
    if (!error.location.line) error.location.line = line;
    throw;
  }
}

// The line of the error report that says where the stop was found, with its line end:
// " - Bestand <file>, spel <board>, regel <line>: <what>" where the board and the line are
// left out when unknown and the line counts from 1; " - <what>" for a stop without a file.
// <what> is the reason when one is known, else the stop's explanation.
std::string location_line(const FatalError& error);
