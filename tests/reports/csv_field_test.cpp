/*
 * Checks that append_csv_field wraps a field in quotes when it holds a semicolon, quote or line
 * break, doubles inner quotes, and otherwise writes it unchanged.
 */
#include "reports/csv_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CsvField, QuotedOnlyWhenASpreadsheetWouldSplitIt) {
  const struct Case {
    std::string field, written;
  } cases[] = {
      {"Zondag_middag_toernooi A", "Zondag_middag_toernooi A"},
      {"", ""},
      {"Kwartet;finale", "\"Kwartet;finale\""},
      {"de \"Open\" finale", "\"de \"\"Open\"\" finale\""},
      {"\"", "\"\"\"\""},
      {"twee\nregels", "\"twee\nregels\""},
      {"twee\rregels", "\"twee\rregels\""},
      {"a,b 'c'", "a,b 'c'"},  // only the file's own separator counts
  };
  for (const Case& c : cases) {
    // The earlier text must survive, and its semicolon must not make the new field quoted.
    std::string out = "7;";
    append_csv_field(out, c.field);
    EXPECT_EQ(out, "7;" + c.written) << c.field;
  }
}

}  // namespace
