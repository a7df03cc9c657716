/*
 * Turns each counted board into log lines: both writers hand their own pair of part-making and
 * appending functions to one shared loop, which fills the writer's reused buffers and writes to
 * its file.
 */
#include "reports/details_writers.h"

#include <string_view>

#include "counting/board_count.h"
#include "counting/catalogue.h"

namespace {

// The board's lines, each made by `append` from the board's parts; situation 0, which every
// played board counts in, has none.
template <class Make, class Append>
void write_lines(OutputFile& file, DetailsParts& parts, std::string& line, const PageContext& page,
                 const CountedBoard& counted, Make make, Append append) {
  bool parts_made = false;
  for (const Counted& c : counted.result.counted) {
    if (c.index == 0) continue;
    // Made at the first line needed, so a board counted only in situation 0 formats nothing; until
    // then `parts` still holds an earlier board's text.
    if (!parts_made) {
      make(parts, page.session, counted.board);
      parts_made = true;
    }
    // The append functions only add to `line`, so without this each write would repeat the lines
    // before it.
    line.clear();
    append(line, parts, Catalogue::padded_description.at(static_cast<std::size_t>(c.index)),
           c.index);
    file.out().write(line.data(), static_cast<std::streamsize>(line.size()));
  }
}

}  // namespace

void DetailsTextWriter::board_counted(const PageContext& page, const CountedBoard& counted) {
  write_lines(file(), parts_, line_, page, counted, make_details_txt_parts,
              append_details_line_txt);
}

void DetailsCsvWriter::write_header() {
  file().out() << "nummer;omschrijving;datum;event;spel nr;naam(1);naam2;spelvorm;\n";
}

void DetailsCsvWriter::board_counted(const PageContext& page, const CountedBoard& counted) {
  write_lines(file(), parts_, line_, page, counted, make_details_csv_parts,
              append_details_line_csv);
}
