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
struct SpelRecord;
struct Catalogue;

class HtmlRapport {
 public:
  HtmlRapport() = default;
  HtmlRapport(const HtmlRapport&) = delete;
  HtmlRapport& operator=(const HtmlRapport&) = delete;
  // Removes the temporary file of a page that was not finished.
  ~HtmlRapport();

  // The page's path in the folder output.
  static std::string pad();

  // Creates the temporary file beside `doel` and writes the page's head; stops with 40 when
  // it cannot be created.
  void open(const std::string& doel = pad());
  bool is_open() const { return bestand_.is_open(); }

  // One counted board of the current page: its record, the situations it was counted in
  // with their types, and the partnership file it was counted for. Nothing when not open.
  void spel(const Session& sessie, const Board& spel, const Tellingen& tellingen,
            const std::string& partnership_bestand);

  // The end of a page: its board block is closed and its line for the sessions table kept
  // (`totaal` is the page's "Totaal" tally). Stops with 40 when a write has failed.
  void sessie(const Session& sessie, const SpelRecord& record, int aant_spellen,
              const Tally& totaal);

  // The totals run: the section of one reported partnership, the rows of its overview block
  // (`namen_en_vorm`: the names and the scoring form taken from the file name).
  void partnership(const std::string& partnership_bestand, const TallyTable& table,
                   const Catalogue& cat, const Session& namen_en_vorm);

  // The end of the batch: the sessions table and the script; the page replaces the old one.
  // Stops with 40 when the page cannot be written completely or put in place.
  void sluit();

  // The partnerships as they appear in the board data: the file name, and the names and
  // scoring form of the first board counted for it.
  struct Paar {
    std::string bestand;  // without the folder
    std::string naam_1, naam_2;
    bool paren = true;
  };
  // One session: what the sessions table shows, and the partnerships of its boards with
  // the "Totaal" count and score sum of each one's boards, for the line charts.
  struct Sessie {
    std::string dag, maand, jaar, event, naam_1, naam_2;
    bool paren = true;
    int spellen = 0;
    Tally totaal;
    struct Deel {
      int paar;
      float count, score_sum;
    };
    std::vector<Deel> delen;
  };

 private:
  int paar_nummer(const Session& sessie, const std::string& partnership_bestand);
  // Writes `tekst` to the file, noting the reason of the first write that fails.
  void schrijf(std::string_view tekst);

  std::string doel_, tijdelijk_;
  std::ofstream bestand_;
  int schrijffout_ = 0;     // errno of the first write that failed, for the stop at the page's end
  bool blok_open_ = false;  // the current page's board block has been started
  int paren_getoond_ = 0;   // partnership sections written
  std::map<std::string, int> paar_van_bestand_;
  std::vector<Paar> paren_;
  std::vector<Sessie> sessies_;
  Sessie huidige_;     // the page being read: its partnership parts
  std::string regel_;  // one board's JSON, reused
};
