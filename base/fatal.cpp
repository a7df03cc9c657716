/*
 * Raises a stop as an exception and words its location; FatalError keeps only a pointer to the
 * StopCode, so that must outlive the handling of the exception.
 */
#include "base/fatal.h"

#include <string>
#include <utility>

void fatal(const StopCode& stop, Location location) {
  throw FatalError{&stop, std::move(location)};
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
  line += p.reason.empty() ? error.stop->explanation : p.reason;
  line += '\n';
  return line;
}
