/*
 * Scans the field first, so that only one needing quotes is copied character by character.
 */
#include "reports/csv_field.h"

void append_csv_field(std::string& out, std::string_view field) {
  if (field.find_first_of(";\"\n\r") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}
