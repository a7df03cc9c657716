#include "counting/tallies.h"

#include "counting/details_log.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/trace.h"
#include "run/run_state.h"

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

void s0405_sessie_initialiseer(Tallies& tal, const Catalogue& cat) {
  for (int n = 0; n <= cat.aant_tellingen; ++n) tal.stat.at(static_cast<size_t>(n)) = Tally{};
}

void f_add_stat(CountContext& ctx, int index, int type) {
  RunState& run = ctx.run;
  const auto n = static_cast<size_t>(index);
  const std::string& beschrijving = ctx.cat.stat_type.at(n);  // also rejects a bad index

  if (run.test) trace_situatie_begin(*run.out, ctx.cat, index);
  if (index != 0) {
    std::string& regel = run.schrijfbuffer;
    if ((run.fl || run.fc) && !ctx.details_klaar) {
      maak_details_delen(run.details, ctx.sessie, ctx.spel);
      ctx.details_klaar = true;
    }
    if (run.fl) {
      regel.clear();
      voeg_details_regel_txt_toe(regel, run.details, beschrijving, index);
      run.fl->write(regel.data(), static_cast<std::streamsize>(regel.size()));
    }
    if (run.fc) {
      regel.clear();
      voeg_details_regel_csv_toe(regel, run.details, beschrijving, index);
      run.fc->write(regel.data(), static_cast<std::streamsize>(regel.size()));
    }
  }
  if (ctx.cat.sel_pbn[n]) run.print_pbn = 1;
  tel_op(ctx.tal.stat[n], ctx.spel.iscoreMP_IMP, type);
  if (ctx.sessie.totaal_telling) tel_op(ctx.tal.stat_tot[n], ctx.spel.iscoreMP_IMP, type);
  if (run.test) trace_situatie_eind(*run.out, ctx.tal, index);
}
