// The error stop: every check that finds input in a shape the program cannot handle
// throws FatalError with the name of its fault; main catches it, writes the error report,
// waits for Enter and ends with exit status -1 (255). Deep code never prints the report
// itself, so parsers stay testable.
//
// Every fault has a name of its own; the table in fatal.cpp gives each name the number that
// the report shows ("Error(N)"), the text it writes to standard error, if any, and a short
// explanation for the player, which the report's line that says where shows (plaatsregel).
// Several names share a number: the numbers are what users and their notes know, the names
// say which check stopped the run.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

enum class Stop {
  // The page file and its kind. Each writes its own message before the stop.
  pagina_niet_gevonden,      // the page file cannot be opened
  pagina_is_uitslag,         // the first line is exactly "Toernooi" (the event's results)
  pagina_onbekende_soort,    // a single-file run's page of no known kind
  pagina_tekens_onleesbaar,  // a single-file run's UTF-16 page with a character cut in half
  pagina_niet_leesbaar,      // a single-file run's page that exists but cannot be read

  // The page header. "_ontbreekt": the page ends before the line; "geen_": the line found
  // there is not the expected one.
  header_geen_eigenaar,  // no significant line holds the owner's name
  header_datum_ontbreekt,
  header_geen_datum,
  header_toernooi_ontbreekt,
  header_geen_toernooi,
  header_scorevorm_ontbreekt,
  header_geen_scorevorm,
  header_scorevorm_onbekend,  // neither "Paren" nor "Butler"
  header_resultaat_ontbreekt,
  header_geen_resultaat,
  header_resultaat_onbekend,  // a competition result in neither "%" nor "IMP"

  // A board.
  spel_ontbreekt,  // the board parser is called at or past the end of the page
  zetel_letter,    // a seat letter that is none of N, E, O, S, Z, W

  // The deal diagram, line by line. "_ontbreekt": the board ends before that line;
  // "_letter": the line does not start with its suit letter; "_kaarten": a holding that is
  // missing, holds a character that is no rank, or brings its hand past 13 cards; "_blank":
  // no blank after a holding or a name.
  diagram_marker_ontbreekt,
  diagram_marker_haakje_open,     // no "(" after the board number
  diagram_marker_haakje_sluiten,  // no ")" after the "("

  diagram_gever_ontbreekt,
  diagram_gever,            // an empty line where the dealer's letter stands
  diagram_kwetsbaar_blank,  // no blank after the vulnerability word
  diagram_zetel_boven,      // the line ends before the top seat's letter
  diagram_naam_boven,       // no hyphen and character before the top player's name

  diagram_boven_schoppen_ontbreekt,
  diagram_boven_schoppen_letter,
  diagram_boven_schoppen_kaarten,
  diagram_boven_schoppen_blank,
  diagram_boven_harten_ontbreekt,
  diagram_boven_harten_letter,
  diagram_boven_harten_kaarten,
  diagram_boven_harten_blank,
  diagram_boven_ruiten_ontbreekt,
  diagram_boven_ruiten_letter,
  diagram_boven_ruiten_kaarten,
  diagram_boven_ruiten_blank,

  // The line with the left seat and name, the top hand's clubs, the right seat and name.
  diagram_boven_klaveren_ontbreekt,
  diagram_zetel_links,  // an empty line where the left seat's letter stands
  diagram_naam_links,   // no hyphen before the left player's name
  diagram_boven_klaveren_kaarten,
  diagram_boven_klaveren_blank,
  diagram_zetel_rechts,  // the line ends before the right seat's letter
  diagram_naam_rechts,   // no hyphen before the right player's name

  // The lines with a suit of the left and the right hand.
  diagram_zij_schoppen_ontbreekt,
  diagram_links_schoppen_letter,
  diagram_links_schoppen_kaarten,
  diagram_links_schoppen_blank,
  diagram_rechts_schoppen_kaarten,
  diagram_zij_harten_ontbreekt,
  diagram_links_harten_letter,
  diagram_links_harten_kaarten,
  diagram_links_harten_blank,
  diagram_rechts_harten_kaarten,
  diagram_zij_ruiten_ontbreekt,
  diagram_links_ruiten_letter,
  diagram_links_ruiten_kaarten,
  diagram_links_ruiten_blank,
  diagram_rechts_ruiten_kaarten,

  // The line with the left hand's clubs, the bottom seat and name, the right hand's clubs.
  diagram_zij_klaveren_ontbreekt,
  diagram_links_klaveren_kaarten,
  diagram_links_klaveren_blank,
  diagram_zetel_onder,       // the line ends before the bottom seat's letter
  diagram_naam_onder,        // the line ends before the bottom player's name
  diagram_naam_onder_blank,  // no blank after the bottom player's name
  diagram_rechts_klaveren_kaarten,

  diagram_onder_schoppen_ontbreekt,
  diagram_onder_schoppen_letter,
  diagram_onder_schoppen_kaarten,
  diagram_onder_schoppen_blank,
  diagram_onder_harten_ontbreekt,
  diagram_onder_harten_letter,
  diagram_onder_harten_kaarten,
  diagram_onder_harten_blank,
  diagram_onder_ruiten_ontbreekt,
  diagram_onder_ruiten_letter,
  diagram_onder_ruiten_kaarten,
  diagram_onder_ruiten_blank,
  diagram_onder_klaveren_ontbreekt,
  diagram_onder_klaveren_letter,
  diagram_onder_klaveren_kaarten,
  diagram_onder_klaveren_blank,

  // The auction, the result line, the score line and the play.
  bieding_ontbreekt,     // the page ends after the diagram
  bieding_onvolledig,    // the page ends before the empty line that closes the auction
  resultaat_ontbreekt,   // the page ends after the auction
  resultaat_geen_regel,  // the line after the auction holds no "*Resultaat"
  resultaat_te_kort,     // the line ends before the contract
  resultaat_contract,    // the contract is missing or no blank follows it
  resultaat_slagen,      // the tricks ("=", "+1", ...) are missing or no blank follows
  resultaat_door,        // the word before the declarer is missing or no blank follows
  resultaat_leider,      // the declarer's letter is missing or no blank follows
  score_ontbreekt,       // the page ends after the result line
  score_blank,           // the score line holds no blank
  score_is,              // a butler score without "="
  score_datum,           // no blank after the "=" of a butler score
  score_haakje,          // no ")" after the datum score
  slagen_ontbreekt,      // no "*Slagen" line after the score
  slag_geen_kaart,       // a word of a trick line that is no suit letter and rank
  slag_te_veel_kaarten,  // more than 52 played cards
  kaart_kleur,           // a played card whose suit letter is none of S, H, D, C

  // The analysis of a board.
  analyse_leider_zonder_rol,  // the declarer holds none of the four roles
  analyse_te_veel_slagen,     // a contract above seven

  // The PBN writer.
  pbn_kwetsbaarheid,  // a vulnerability word none of the four
  pbn_leider,         // a declarer letter none of N, E, S, W

  // The settings file.
  instellingen_niet_gelezen,       // the file cannot be read back
  instellingen_tekens_onleesbaar,  // a UTF-16 file with a character cut in half
  instellingen_parameter,          // a parameter line without its value field
  instellingen_velden,             // a situation line without its two switch fields
  instellingen_nummer,             // a situation line whose number is not the next one

  // Output files.
  uitvoer_niet_geopend,         // an output file cannot be created
  uitvoer_onvolledig,           // an output file did not get all its bytes
  uitvoer_niet_op_plaats,       // a complete new file cannot replace the old one
  uitvoer_niet_terug_te_lezen,  // a list the run has just written cannot be read back

  // The run itself.
  al_bezig,  // another program runs in this working folder

  // The partnership totals run.
  totalen_bestand_ontbreekt,   // a listed partnership file cannot be read
  totalen_scorevorm_onbekend,  // a partnership file name without "p" or "b" before .dat

  // Any exception other than an error stop: a fault of the program, not of its input.
  interne_fout,  // the last name: the table's size is checked against it
};

// One row of the table of stop codes.
struct StopCode {
  Stop naam;
  int nummer;          // the number in "Error(N)"
  const char* tekst;   // written to standard error after "Error(N)"; "" when none
  const char* uitleg;  // what was expected where the check failed, for a bridge player
};

// Every stop code, in the order of the names.
std::span<const StopCode> stop_codes();

const StopCode& stop_code(Stop naam);
inline int stop_nummer(Stop naam) {
  return stop_code(naam).nummer;
}
inline const char* stop_tekst(Stop naam) {
  return stop_code(naam).tekst;
}

// Where a stop was found, as far as the code that raised it or passed it on knows: deep code
// sets what it knows (a parser the line, the board parser the board number, a file helper the
// file and the reason), and the run layer adds the page's file name as the stop passes
// through it. The error report writes it as one line (plaatsregel).
struct Plaats {
  std::string bestand{};       // the file as the run names it; empty when the stop has none
  std::optional<int> regel{};  // index (from 0) of the file's line where the fault was found
  std::optional<int> spel{};   // the number of the board being read
  // What is wrong, when the table's explanation cannot say it (the reason the system gave for
  // a file, the hand that holds too many cards); empty otherwise.
  std::string reden{};
};

struct FatalError {
  Stop stop;
  Plaats plaats{};
  int code() const { return stop_nummer(stop); }
};

// Throws FatalError{naam}. Callers that owe the user a message of their own write it first.
[[noreturn]] void fatal(Stop naam);
// The same with what is known of where the fault was found.
[[noreturn]] void fatal(Stop naam, Plaats plaats);

// Runs `doe` and returns what it returns; a stop that ends it without a line is given the line
// `regel` on its way out.
template <class Doe>
decltype(auto) op_regel(int regel, Doe&& doe) {
  try {
    return std::forward<Doe>(doe)();
  } catch (FatalError& fout) {
    if (!fout.plaats.regel) fout.plaats.regel = regel;
    throw;
  }
}

// The line of the error report that says where the stop was found, with its line end:
// " - Bestand <file>, spel <board>, regel <line>: <what>" where the board and the line are
// left out when unknown and the line counts from 1; " - <what>" for a stop without a file.
// <what> is the reason when one is known, else the stop's explanation.
std::string plaatsregel(const FatalError& fout);
