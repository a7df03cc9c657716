// output/overzicht.html of a batch: one self-contained page with the partnership totals of
// overzicht.txt as tables and bars, a line chart of the session averages, the sessions, and
// behind every count and every session its boards, each with its diagram, auction and play.
//
// The page is written while the batch runs, into a temporary file beside it: the board data
// page by page (a JSON block per session, which the page's script renders when a row is
// opened), the partnership sections in the totals run, the sessions table and the script at
// the end. Only one small record per session and one per partnership stay in memory. The
// finished page replaces the old one at the end of the batch; a batch that stops leaves no
// half page.
//
// In a batch with the double-dummy analysis the page also shows the figures of the analysis
// (reports/html_dd.h): a note on what they mean in the header, each board's figures in its
// view, per partnership a table of them and the declarer's tricks against double-dummy in every
// row. Without it the page holds nothing of them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/output_file.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/batch_file_writer.h"
#include "reports/html_dd.h"
#include "reports/writer.h"

struct Catalogue;

class HtmlReport : public BatchFileWriter {
 public:
  // With `double_dummy` the page shows the figures of the double-dummy analysis.
  explicit HtmlReport(const Catalogue& cat, Storage storage = Storage::files,
                      bool double_dummy = false)
      : BatchFileWriter("overzicht.html", storage, 0), cat_(cat), double_dummy_(double_dummy) {}

  // The page's path in the folder output.
  static std::string path();

  // Creates the temporary file beside the page and writes the page's head (stop 40 when it
  // cannot be created), then removes the page of an earlier run.
  void begin_batch() override;
  // One counted board of the current page: its record with its play, the situations it was
  // counted in with their types, and its partnership.
  void board_counted(const PageContext& page, const CountedBoard& counted) override;
  // The end of a page: its board block is closed and its line for the sessions table kept.
  // Stops with 40 when a write has failed.
  void end_page(const PageContext& page, const Tallies& tallies, int boards) override;
  // The section of every partnership whose "Totaal" count reaches minimum_partnership (and
  // the names of those that do not), the sessions table and the script; the page replaces the
  // old one. Stops with 40 when the page cannot be written completely or put in place.
  void end_batch(PartnershipTotals& totals) override;

  // The partnerships as they appear in the board data: the file name, and the names and
  // scoring form of the first board counted for it; with the double-dummy analysis the sums of
  // its figures.
  struct Pair {
    std::string file;  // without the folder
    std::string owner_name, partner_name;
    bool pairs = true;
    DdPartnershipFigures dd;
  };
  // One session: its header for the sessions table, its boards and "Totaal" tally, and the
  // partnerships of its boards with the "Totaal" count and score sum of each one's boards, for
  // the line charts.
  struct SessionRow {
    Session session;
    int boards = 0;
    Tally total;
    struct Part {
      int pair;
      float count, score_sum;
    };
    std::vector<Part> parts;
  };

 private:
  int pair_number(const Session& session, const std::string& partnership_file);
  // The section of one reported partnership, the rows of its overview block.
  void partnership(const PartnershipTotal& file);
  // The parts of the page that end_batch writes, in order: the partnerships that reached the
  // minimum (those below it listed in `below_minimum`; returns their number), the sessions
  // table, and the sessions and partnerships as data for the script.
  int write_partnerships(PartnershipTotals& totals, std::string& below_minimum);
  void write_sessions(const std::string& below_minimum, int below_count);
  void write_script_data();
  void write_header() override;
  void write(std::string_view text) { file().write(text); }

  const Catalogue& cat_;
  bool double_dummy_;
  bool block_open_ = false;  // the current page's board block has been started
  int pairs_shown_ = 0;      // partnership sections written
  std::map<std::string, int> pair_of_file_;
  std::vector<Pair> pairs_;
  std::vector<SessionRow> sessions_;
  std::string line_;  // one board's JSON, reused
};
