#include "counting/tallies.h"

#include <string_view>

#include "counting/details_log.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// One board into one record; every addition in single precision.
void tel_op(Tally& t, float score, int type) {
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

void s0405_sessie_initialiseer(Tallies& tal) {
  for (int n = 0; n <= Catalogue::aant_tellingen; ++n)
    tal.session.at(static_cast<size_t>(n)) = Tally{};
}

void f_add_stat(CountContext& ctx, int index, int type) {
  const auto n = static_cast<size_t>(index);
  const std::string_view beschrijving = Catalogue::stat_type.at(n);  // also rejects a bad index

  if (index != 0) {
    DetailsUitvoer& d = ctx.details;
    if ((d.txt || d.csv) && !ctx.details_klaar) {
      maak_details_delen(d.delen, ctx.sessie, ctx.spel);
      ctx.details_klaar = true;
    }
    if (d.txt) {
      d.regel.clear();
      voeg_details_regel_txt_toe(d.regel, d.delen, beschrijving, index);
      d.txt->write(d.regel.data(), static_cast<std::streamsize>(d.regel.size()));
    }
    if (d.csv) {
      d.regel.clear();
      voeg_details_regel_csv_toe(d.regel, d.delen, beschrijving, index);
      d.csv->write(d.regel.data(), static_cast<std::streamsize>(d.regel.size()));
    }
  }
  if (ctx.cat.sel_pbn[n]) ctx.print_pbn = true;
  tel_op(ctx.tal.session[n], ctx.spel.iscoreMP_IMP, type);
  if (ctx.sessie.totaal_telling) tel_op(ctx.tal.stat_tot()[n], ctx.spel.iscoreMP_IMP, type);
}
