#include "counting/tallies.h"

#include <string_view>

#include "counting/details_log.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// One board into one record; every addition in single precision.
void add_to(Tally& t, float score, int type) {
  t.count += 1.0f;
  t.score_sum += score;
  if (type == 1) {
    t.count_1 += 1.0f;
    t.score_sum_1 += score;
  } else if (type == 2) {
    t.count_2 += 1.0f;
    t.score_sum_2 += score;
  }
}

}  // namespace

void clear_session_tallies(Tallies& tallies) {
  for (int n = 0; n <= Catalogue::last_situation; ++n)
    tallies.session.at(static_cast<size_t>(n)) = Tally{};
}

void add_situation(CountContext& ctx, int index, int type) {
  const auto n = static_cast<size_t>(index);
  const std::string_view description =
      Catalogue::padded_description.at(n);  // also rejects a bad index

  if (index != 0) {
    DetailsOutput& d = ctx.details;
    if ((d.txt || d.csv) && !ctx.details_ready) {
      make_details_parts(d.parts, ctx.session, ctx.board);
      ctx.details_ready = true;
    }
    if (d.txt) {
      d.line.clear();
      append_details_line_txt(d.line, d.parts, description, index);
      d.txt->write(d.line.data(), static_cast<std::streamsize>(d.line.size()));
    }
    if (d.csv) {
      d.line.clear();
      append_details_line_csv(d.line, d.parts, description, index);
      d.csv->write(d.line.data(), static_cast<std::streamsize>(d.line.size()));
    }
  }
  if (ctx.cat.to_selection[n]) ctx.print_pbn = true;
  add_to(ctx.tallies.session[n], ctx.board.score_value, type);
  if (ctx.session.partnership_counting)
    add_to(ctx.tallies.partnership_tallies()[n], ctx.board.score_value, type);
}
