/*
 * Builds the list of writers that the driver hands its events to, chosen by run mode and by
 * whether the double-dummy analysis is on. The list owns its writers, and its order is the order
 * of the calls, so a new writer's place in it matters.
 */
#include "run/run_writers.h"

#include "reports/dd_csv_writer.h"
#include "reports/details_writers.h"
#include "reports/html_report.h"
#include "reports/overview_writers.h"
#include "reports/pbn_writers.h"
#include "reports/situation_list_writer.h"
#include "reports/trace.h"

std::vector<std::unique_ptr<Writer>> run_writers(RunMode mode, const Catalogue& cat, Console& con,
                                                 Storage storage, bool double_dummy) {
  std::vector<std::unique_ptr<Writer>> w;
  if (mode == RunMode::trace_batch) w.push_back(std::make_unique<TraceWriter>(con));
  // A single-file run gets two writers, the session PBN and the session overview. A batch gets
  // seven, eight with double dummy, and a trace batch one more in front.
  if (mode != RunMode::single_file) {
    w.push_back(std::make_unique<DetailsTextWriter>(storage));
    w.push_back(std::make_unique<DetailsCsvWriter>(storage));
    w.push_back(std::make_unique<TotalsWriter>(cat, storage));
    w.push_back(std::make_unique<HtmlReport>(cat, storage, double_dummy));
    if (double_dummy) w.push_back(std::make_unique<DdCsvWriter>(storage));
  }
  w.push_back(std::make_unique<SessionPbnWriter>(storage));
  if (mode != RunMode::single_file) w.push_back(std::make_unique<SelectionPbnWriter>(storage));
  w.push_back(std::make_unique<SessionOverviewWriter>(cat, storage));
  return w;
}

std::vector<std::unique_ptr<Writer>> list_writers() {
  std::vector<std::unique_ptr<Writer>> w;
  w.push_back(std::make_unique<SituationListWriter>());
  return w;
}
