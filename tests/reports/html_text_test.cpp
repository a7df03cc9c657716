#include "reports/html_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(HtmlText, TextsAreShownAsWrittenAndEscapedForHtmlAndForJsonInAScript) {
  struct Case {
    std::string bytes, html, json;
  } cases[] = {
      {"jan.b", "jan.b", "\"jan.b\""},
      {"<b>&amp;", "&lt;b&gt;&amp;amp;", "\"\\u003cb\\u003e\\u0026amp;\""},
      {"\"'", "&quot;&#39;", "\"\\\"'\""},
      {"</script><!--", "&lt;/script&gt;&lt;!--", "\"\\u003c/script\\u003e\\u003c!--\""},
      {"a\\b", "a\\b", "\"a\\\\b\""},
      {"a\tb", "a\tb", "\"a\\tb\""},
      // Control characters (C0, DEL, C1) show as U+FFFD; so does a lone C1 byte read as UTF-8.
      {"a\x01\x1f\x7f"
       "b",
       "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
       "b",
       "\"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
       "b\""},
      {"\xC2\x85", "\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},
      {std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
      // Windows-1252 bytes become their characters; the unused byte 81 is a control.
      {"Ren\xE9 \x80", "Ren\xC3\xA9 \xE2\x82\xAC", "\"Ren\xC3\xA9 \xE2\x82\xAC\""},
      {"\x81", "\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},
      // The line separators would end a JavaScript string literal.
      {"\xE2\x80\xA8\xE2\x80\xA9", "\xE2\x80\xA8\xE2\x80\xA9", "\"\\u2028\\u2029\""},
      {"", "", "\"\""},
  };
  for (const Case& g : cases) {
    std::string html, json;
    append_html(html, g.bytes);
    append_json(json, g.bytes);
    EXPECT_EQ(html, g.html) << g.bytes;
    EXPECT_EQ(json, g.json) << g.bytes;
  }
  std::string shown;
  append_html(shown, "Jos\xE9\x02");
  EXPECT_EQ(shown, "Jos\xC3\xA9\xEF\xBF\xBD");
}
