#include "run/page_loop.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "base/fatal.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/board_count.h"
#include "counting/partnership_file.h"
#include "page/header.h"
#include "page/page_boards.h"
#include "page/page_reader.h"
#include "run/program.h"

namespace {

void write_batch_line(const Program& prog) {
  const Session& s = prog.session;
  *prog.run.con.out << "Bestand " << prog.page.page_file << "  " << s.event << " - " << s.day << '-'
                    << s.month << '-' << s.year << ", " << prog.page.boards << " spellen  "
                    << s.owner_name << '-' << s.partner_name << " (" << scoring_word(s.scoring)
                    << ")\n";
}

// A batch passes over files that are no session page without a word, but one that looks like
// a page is named where it is passed over, on standard error.
void report_passed_over(Program& prog) {
  prog.run.con.out->flush();
  *prog.run.con.err << "Bestand " << prog.page.page_file
                    << " overgeslagen: geen pagina met een persoonlijk resultaat.\n";
  prog.run.con.err->flush();
}

bool is_batch(const Program& prog) {
  return prog.choice.mode != RunMode::single_file;
}

// In a batch, a page of a session that an earlier page of the batch holds is named on
// standard error: a copy is not counted again, a changed version counts instead, and of two
// versions the one saved last stands.
void report_same_session(Program& prog) {
  std::set<std::string> said;
  for (const PartnershipCommit& c : prog.page.commits) {
    const std::string& page = prog.page.page_file;
    const char* same = "Bestand %s is dezelfde sessie als %s en telt in plaats daarvan.\n";
    std::string line;
    if (c.outcome == PageOutcome::as_counted) {
      line = strprintf("Bestand %s is een kopie van %s en is niet nog eens geteld.\n", page.c_str(),
                       c.earlier_page.c_str());
    } else if (c.outcome == PageOutcome::replaced) {
      line = strprintf(same, page.c_str(), c.earlier_page.c_str());
    } else if (c.outcome == PageOutcome::older_save) {
      line = strprintf(same, c.earlier_page.c_str(), page.c_str());
    } else {
      continue;
    }
    if (!said.insert(line).second) continue;
    prog.run.con.out->flush();
    *prog.run.con.err << line << std::flush;
  }
}

// The page after it was read into prog.lines: its header, then, unless the page is passed
// over, every board counted and handed to the reports, the page's end, and its partnership
// files.
void process_page(Program& prog) {
  RunState& run = prog.run;
  PageState& page = prog.page;
  page.boards = 0;
  page.commits.clear();
  parse_header(PageSource{*run.con.out, page.page_file, is_batch(prog)}, prog.lines, prog.session,
               page.session_file);
  if (prog.session.pass_over) {
    if (is_batch(prog) && looks_like_page(prog.lines)) report_passed_over(prog);
    return;
  }
  const PageContext context{page.session_file, prog.session};
  for (auto& w : run.writers) w->begin_page(context);
  clear_session_tallies(prog.tallies);
  begin_page(prog.tallies.page);
  ++run.total_pages;

  PageBoards boards(prog.lines, prog.session, *run.con.out);
  while (boards.next(prog.board)) {
    ++run.total_boards;
    page.boards = boards.count();
    const BoardResult result =
        count_board(prog.board, prog.session, prog.facts, prog.cat, prog.tallies, prog.dd.get());
    // A partnership new on the page gets its table from the ledger before a writer sees it.
    if (result.partnership && !prog.tallies.page.list[*result.partnership].derived)
      derive_partnerships(prog.tallies, prog.ledger, *prog.files);
    const CountedBoard counted{prog.board, result, boards.count(), prog.tallies};
    for (auto& w : run.writers) w->board_counted(context, counted);
    // Test hook: the process ends here as a killed one would, nothing flushed or closed.
    if (prog.hook.stop_after_board == run.total_boards) std::_Exit(kTestStopStatus);
  }
  if (is_batch(prog)) write_batch_line(prog);
  for (auto& w : run.writers) w->end_page(context, prog.tallies, page.boards);
  // The page's reports are complete and in place: the page is committed, all at once. A page
  // that stopped before this adds nothing.
  page.commits = commit_page(prog.tallies, prog.ledger, *prog.files, page.page_file, page.saved);
  if (is_batch(prog)) report_same_session(prog);
}

// The modification time of the file `path`, as a count of the file clock's ticks; 0 when it
// cannot be read (the page's read then says why).
std::int64_t saved_time(const std::string& path) {
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(fs_path(path), ec);
  return ec ? 0 : static_cast<std::int64_t>(time.time_since_epoch().count());
}

// Runs `action` for the page prog.page.page_file: a stop that leaves it without a file of its
// own was found in that page.
template <class Action>
void on_page(Program& prog, Action&& action) {
  try {
    action();
  } catch (FatalError& error) {
    if (error.location.file.empty()) error.location.file = prog.page.page_file;
    throw;
  }
}

}  // namespace

void process_page_file(Program& prog) {
  on_page(prog, [&] {
    if (is_batch(prog)) prog.page.saved = saved_time(prog.page.page_file);
    read_page_file(PageSource{*prog.run.con.out, prog.page.page_file, is_batch(prog)}, prog.lines,
                   prog.session);
    process_page(prog);
  });
}

void process_page_text(Program& prog, std::string_view text) {
  on_page(prog, [&] {
    read_page_from_text(prog.lines, prog.session, std::string(text));
    process_page(prog);
  });
}
