#include "reports/trace.h"

#include <optional>
#include <string>

#include "base/console.h"
#include "base/strings.h"
#include "counting/board_count.h"
#include "counting/catalogue.h"
#include "counting/facts.h"
#include "counting/tallies.h"
#include "page/board.h"
#include "page/session.h"

namespace {

// The seat's letter; a board without declarer shows '-'.
char seat_letter_of(std::optional<Seat> sits) {
  return sits ? letter(*sits) : '-';
}

double points(const Facts& f, Seat sits) {
  return static_cast<double>(f.hcp[sits]);
}

// The role of a seat as the trace labels it. Any seat that is not owner, lho or rho,
// a missing declarer included, gets the partner's label.
Role role_of(const Board& board, std::optional<Seat> sits) {
  // An empty optional compares unequal to every seat, so a missing declarer falls through all
  // three tests.
  if (sits == board.owner) return Role::owner;
  if (sits == board.lho) return Role::lho;
  if (sits == board.rho) return Role::rho;
  return Role::partner;
}

const char* role_short(Role role) {
  switch (role) {
    case Role::owner:
      return "(speler_1)";
    case Role::lho:
      return "(lho)";
    case Role::rho:
      return "(rho)";
    case Role::partner:
      // Leaves the switch for the return below it, which also covers a value outside the four
      // enumerators.
      break;
  }
  return "(speler_2)";
}

// "(speler_1 - naam)" for us, "(lho)" or "(rho)" for them.
std::string role_with_name(Role role, const Session& session) {
  if (role == Role::owner) return "(speler_1 - " + session.owner_name + ")";
  if (role == Role::partner) return "(speler_2 - " + session.partner_name + ")";
  return role_short(role);
}

// The calls, four to a line. The first entry is always shown; the list ends before the
// first empty entry after it.
void write_calls(std::ostream& con, const Board& board) {
  int shown = 0;
  // The empty entry is the loop's only end, so call(i) has to give an empty string after the last
  // call.
  for (int i = 0; i == 0 || !board.call(i).empty(); ++i) {
    con << strprintf("bod[%d]=%s  ", i + 1, board.call(i).c_str());
    if (++shown % 4 == 0) con << '\n';
  }
  // Ends a part-filled line only: after 4 calls the loop has already written the newline, after 5
  // this adds the second one.
  if (shown % 4 != 0) con << '\n';
}

}  // namespace

void trace_board(std::ostream& con, const std::string& session_file, const Session& session,
                 const Board& board, const Facts& f) {
  con << strprintf("\nfile_out=%s, board=%d, %s - %s - ", session_file.c_str(), board.number,
                   session.owner_name.c_str(), session.partner_name.c_str())
      << scoring_word(session.scoring) << '\n';
  // A board has one outcome, so at most one of the three flags prints as 1.
  const auto flag = [&board](Outcome outcome) { return board.outcome == outcome ? 1 : 0; };
  con << strprintf("rondpas=%d, stilzit=%d, arbitrage=%d\n", flag(Outcome::passed_out),
                   flag(Outcome::not_played), flag(Outcome::artificial));
  con << strprintf(
      "speler_1=%c (%.0f hcp), speler_2=%c (%.0f hcp), rho=%c (%.0f p), lho=%c (%.0f p)\n",
      seat_letter_of(board.owner), points(f, board.owner), seat_letter_of(board.partner),
      points(f, board.partner), seat_letter_of(board.rho), points(f, board.rho),
      seat_letter_of(board.lho), points(f, board.lho));
  con << strprintf("dealer=%c ", seat_letter_of(board.dealer))
      << role_short(role_of(board, board.dealer))
      // Unknown until a board with a known vulnerability word: shown as "-".
      << strprintf(", kwetsbaarheid=%c \n", f.vulnerability ? letter(*f.vulnerability) : '-');
  con << strprintf("openaar=%c ", seat_letter_of(f.opener))
      << role_with_name(role_of(board, f.opener), session)
      << strprintf(", opening=%s (%.0f p)\n", f.opening.c_str(), points(f, f.opener));
  con << strprintf("Aantal biedingen=%d\n", board.call_count());
  write_calls(con, board);
  con << strprintf("leider=%c ", seat_letter_of(board.declarer))
      << role_with_name(role_of(board, board.declarer), session) << " \n";

  // Without a declarer both comparisons are false and the line reads "Zij spelen".
  const bool we = board.declarer == board.owner || board.declarer == board.partner;
  // The lead is taken from the second entry of played; with fewer than two entries it stays empty
  // and nothing follows "uitkomst=".
  const std::string lead = board.played.size() >= 2 ? board.played[1] : std::string();
  con << (we ? "Wij spelen " : "Zij spelen ")
      << strprintf("%s (%d slagen), ", board.contract.c_str(), board.tricks_bid)
      // A board without play has no strain: shown as "-" rather than a NUL byte.
      << strprintf("speelsoort=%c, uitkomst=%s\n", f.strain ? f.strain : '-', lead.c_str());
  // Shows the score twice, as its text and as the number held for it, with a percent sign for
  // pairs only.
  con << strprintf("Resultaat '%s' (%d slagen) =%s, score=%0.2f", board.result.c_str(),
                   board.tricks_made, board.score.c_str(), static_cast<double>(board.score_value))
      << (session.scoring == Scoring::pairs ? "%" : "") << "\n\n";
  con << "                                                    aantal\n"
         "   nr omschrijving                              sessie     totaal\n";
}

void trace_situation(std::ostream& con, const Tallies& tallies, int index, int later_calls) {
  if (index < 0 || index >= kTallyRecords) return;
  const auto i = static_cast<std::size_t>(index);
  const double later = later_calls;
  con << strprintf("%4d ", index) << Catalogue::padded_description[i];
  con << strprintf("%6.0f %10.0f\n", static_cast<double>(tallies.session[i].count) - later,
                   static_cast<double>(tallies.partnership_tallies()[i].count) - later);
}

void trace_pause(Console& con) {
  *con.out << "\nEnter om door te gaan....";
  wait_for_enter(con);
}

void TraceWriter::board_counted(const PageContext& page, const CountedBoard& counted) {
  std::ostream& con = *con_.out;
  trace_board(con, page.session_file, page.session, counted.board, counted.result.facts);
  const CountedList& list = counted.result.counted;
  // The list is in ascending order: the later calls of a situation follow it.
  for (auto c = list.begin(); c != list.end(); ++c) {
    int later = 0;
    for (auto next = c + 1; next != list.end() && next->index == c->index; ++next) ++later;
    trace_situation(con, counted.tallies, c->index, later);
  }
  trace_pause(con_);
}
