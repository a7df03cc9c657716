// The error stop: every check that finds input in a shape the program cannot handle
// throws FatalError with the name of its fault; main catches it, writes the error report,
// waits for Enter and ends with exit status -1 (255). Deep code never prints the report
// itself, so parsers stay testable.
//
// Every fault has a name of its own, in an enum of the layer whose check finds it; the layer's
// table gives each name its StopCode. Several names share a number: the numbers are what users
// and their notes know, the names say which check stopped the run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// One stop: the number that the report shows ("Error(N)"), the text it writes to standard
// error, if any, and a short explanation for the player, which the report's line that says
// where shows (location_line).
struct StopCode {
  int number;               // the number in "Error(N)"
  const char* text;         // written to standard error after "Error(N)"; "" when none
  const char* explanation;  // what was expected where the check failed, for a bridge player
};

// A layer's table of stops is an array of rows, one per name of the layer's enum, in the order
// of the names (page/stops.h, counting/stops.h, reports/stops.h, base/stops.h, run/stops.h).
template <class Name>
struct StopRow {
  Name name;
  StopCode code;
};

// Whether row i of `rows` holds the name whose value is i, and `last` has the last row.
template <class Name, std::size_t N>
constexpr bool rows_in_order(const StopRow<Name> (&rows)[N], Name last) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].name != static_cast<Name>(i)) return false;
  return N == static_cast<std::size_t>(last) + 1;
}

// The texts that the error report writes to standard error, shared by the names of a number.
inline constexpr const char* kStopTextOutputFormat =
    " - Output format (toernooi) niet compatable\n";
inline constexpr const char* kStopTextInputFile = " - Kan invoer bestand niet openen\n";
inline constexpr const char* kStopTextOutputFile = " - Uitvoer bestand kan niet worden geopened.\n";
// A fault of the program itself: the user learns that the input is not to blame.
inline constexpr const char* kStopTextInternalError = " - Interne fout in het programma.\n";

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
  const StopCode* stop;
  Location location{};
  int code() const { return stop->number; }
};

// Throws FatalError for `stop` with what is known of where the fault was found. Callers that
// owe the user a message of their own write it first. Each layer's stops.h has the same for
// its names.
[[noreturn]] void fatal(const StopCode& stop, Location location = {});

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
