// output/overzicht.html of a batch: one self-contained page with the partnership totals of
// overzicht.txt as tables and bars, a line chart of the session averages, the sessions, and
// behind every count the boards counted in it with their diagrams.
//
// The page is written while the batch runs, into a temporary file beside it: the board data
// page by page (a JSON block per session, which the page's script renders when a row is
// opened), the partnership sections in the totals run, the sessions table and the script at
// the end. Only one small record per session and one per partnership stay in memory. The
// finished page replaces the old one at the end of the batch; a batch that stops leaves no
// half page.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "counting/rules.h"
#include "counting/tallies.h"

struct Board;
struct Session;
struct BoardRecord;
struct Catalogue;

class HtmlReport {
 public:
  HtmlReport() = default;
  HtmlReport(const HtmlReport&) = delete;
  HtmlReport& operator=(const HtmlReport&) = delete;
  // Removes the temporary file of a page that was not finished.
  ~HtmlReport();

  // The page's path in the folder output.
  static std::string path();

  // Creates the temporary file beside `target` and writes the page's head; stops with 40 when
  // it cannot be created.
  void open(const std::string& target = path());
  bool is_open() const { return file_.is_open(); }

  // One counted board of the current page: its record, the situations it was counted in
  // with their types, and the partnership file it was counted for. Nothing when not open.
  void board(const Session& session, const Board& board, const CountedList& counted,
             const std::string& partnership_file);

  // The end of a page: its board block is closed and its line for the sessions table kept
  // (`total` is the page's "Totaal" tally). Stops with 40 when a write has failed.
  void session(const Session& session, const BoardRecord& record, int boards_on_page,
               const Tally& total);

  // The totals run: the section of one reported partnership, the rows of its overview block
  // (`names_and_form`: the names and the scoring form taken from the file name).
  void partnership(const std::string& partnership_file, const TallyTable& table,
                   const Catalogue& cat, const Session& names_and_form);

  // The end of the batch: the sessions table and the script; the page replaces the old one.
  // Stops with 40 when the page cannot be written completely or put in place.
  void close();

  // The partnerships as they appear in the board data: the file name, and the names and
  // scoring form of the first board counted for it.
  struct Pair {
    std::string file;  // without the folder
    std::string owner_name, partner_name;
    bool pairs = true;
  };
  // One session: what the sessions table shows, and the partnerships of its boards with
  // the "Totaal" count and score sum of each one's boards, for the line charts.
  struct SessionRow {
    std::string day, month, year, event, owner_name, partner_name;
    bool pairs = true;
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
  // Writes `text` to the file, noting the reason of the first write that fails.
  void write(std::string_view text);

  std::string target_, temporary_;
  std::ofstream file_;
  int write_error_ = 0;      // errno of the first write that failed, for the stop at the page's end
  bool block_open_ = false;  // the current page's board block has been started
  int pairs_shown_ = 0;      // partnership sections written
  std::map<std::string, int> pair_of_file_;
  std::vector<Pair> pairs_;
  std::vector<SessionRow> sessions_;
  SessionRow current_;  // the page being read: its partnership parts
  std::string line_;    // one board's JSON, reused
};
