/*
 * Turns each counted board into one line of the file, below the column names. Small helpers put
 * contract, par, seat and card into the pages' notation; dd_csv_line then appends the cells in the
 * order of the header, so a column added or moved in one must change in the other. A value that is
 * absent still takes its cell, left empty.
 */
#include "reports/dd_csv_writer.h"

#include "counting/board_count.h"
#include "page/board.h"
#include "page/session.h"
#include "reports/csv_field.h"

namespace {

// The column names, line end included.
constexpr const char* kDdCsvHeader =
    "datum;event;spel nr;naam(1);naam2;contract;leider;slagen;slagen dubbeldummy;par contract;"
    "par score;uitkomst;kosten uitkomst;verloren door leider;verloren door tegenspel;"
    "claim tegen dubbeldummy;\n";

constexpr char kSeatLetter[] = "NOZW";             // the pages' seat letters, N E S W
constexpr char kSuitLetter[] = "SHRK";             // spades, hearts, diamonds, clubs
// The two '?' fill indexes 0 and 1, so that a rank is its own index: 12 gives 'V'.
constexpr char kRankLetter[] = "??23456789TBVHA";  // by the solver's rank 2..14

// "3SA", "4Hx": the contract as the page writes it, notrump as SA.
std::string page_contract(const std::string& contract) {
  if (contract.size() >= 3 && contract.compare(1, 2, "NT") == 0)
    return contract.substr(0, 1) + "SA" + contract.substr(3);
  return contract;
}

// A par contract ("3NE+1") as the pages write a contract, the declarer after a blank:
// "3SA O+1".
std::string page_par(const std::string& par) {
  if (par.size() < 3) return par;
  std::string out(1, par[0]);
  out += par[1] == 'N' ? std::string("SA") : std::string(1, par[1]);
  // Position tells strain from seat, as 'N' can be either: "4SXE-1" has its seat at index 3 and
  // becomes "4SX O-1".
  std::size_t i = 2;
  while (i < par.size() && par[i] == 'X') out += par[i++];
  if (i < par.size()) {
    out += ' ';
    out += kSeatLetter[std::string_view("NESW").find(par[i])];
    out += par.substr(i + 1);
  }
  return out;
}

std::string card_text(const DdCard& card) {
  return {kSuitLetter[card.suit], kRankLetter[card.rank]};
}

// The ';' follows the last cell too, as in the header.
void field(std::string& line, const std::string& text) {
  append_csv_field(line, text);
  line += ';';
}

void number(std::string& line, const std::optional<int>& value) {
  field(line, value ? std::to_string(*value) : std::string());
}

// The line of one board, its line end included.
std::string dd_csv_line(const Session& session, const Board& board, const BoardResult& result) {
  std::string line;
  field(line, session.day + "-" + session.month + "-" + session.year);
  field(line, session.event);
  field(line, std::to_string(board.number));
  field(line, session.owner_name);
  field(line, session.partner_name);
  // Also guards the dereference of the declarer below.
  const bool played = board.outcome == Outcome::played && board.declarer;
  field(line, played ? page_contract(board.contract) : std::string());
  field(line, played ? std::string(1, kSeatLetter[number(*board.declarer)]) : std::string());
  number(line, played ? std::optional<int>(board.tricks_made) : std::nullopt);
  // Without an analysis this and the seven cells after it stay empty.
  const std::optional<DdBoard>& dd = result.dd;
  number(line, dd ? dd->contract_tricks : std::nullopt);
  std::string par;
  // All par contracts share one cell: "3NE+1" and "3NW+1" give "3SA O+1, 3SA W+1".
  if (dd)
    for (const std::string& contract : dd->result.par_contracts)
      par += (par.empty() ? "" : ", ") + page_par(contract);
  field(line, par);
  number(line, dd ? std::optional<int>(dd->par_score_owner) : std::nullopt);
  field(line, dd && dd->lead ? card_text(*dd->lead) : std::string());
  number(line, dd ? dd->lead_cost : std::nullopt);
  // Without a lead both losses stay empty, which a reader can tell from a loss of 0.
  const bool play = dd && dd->lead;
  number(line, play ? std::optional<int>(dd->lost_by_declarer) : std::nullopt);
  number(line, play ? std::optional<int>(dd->lost_by_defence) : std::nullopt);
  number(line, dd ? dd->claim_tricks : std::nullopt);
  line += '\n';
  return line;
}

}  // namespace

void DdCsvWriter::write_header() {
  file().out() << kDdCsvHeader;
}

void DdCsvWriter::board_counted(const PageContext& page, const CountedBoard& counted) {
  file().write(dd_csv_line(page.session, counted.board, counted.result));
}
