#include "run/page_loop.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/output_file.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/partnership_file.h"
#include "page/board_parser.h"
#include "page/header.h"
#include "page/page_reader.h"
#include "reports/overview.h"
#include "reports/pbn_writer.h"
#include "run/board_step.h"
#include "run/programma.h"

namespace {

bool is_board_marker(std::string_view line) {
  return line.find("Spel ") != std::string_view::npos &&
         line.find("up <#begin>") != std::string_view::npos;
}

// The page counters start again on every page.
void new_page(RunState& run) {
  run.board_index = 0;
  run.boards_on_page = 0;
}

void parse_page_header(Program& prog) {
  RunState& run = prog.run;
  parse_header(PageSource{*run.con.out, run.page_file, run.batch}, prog.lines, prog.session,
               prog.board, run.session_file);
}

// The header, then the session PBN file created as run.fh (stop 40 when it cannot be).
void parse_header_and_open_pbn(Program& prog) {
  RunState& run = prog.run;
  parse_page_header(prog);
  if (prog.session.pass_over) return;
  open_output(run.fh, run.session_file, run.fh_buffer, RunState::kSessionBuffer);
}

// Parses and counts every board whose marker line follows the header and writes it as a
// PBN game to `pbn` (and to the selection file when one of its situations is selected).
void process_boards(Program& prog, std::ostream& pbn) {
  RunState& run = prog.run;
  LineTable& lines = prog.lines;
  for (; lines.current < lines.line_count(); ++lines.current) {
    if (is_board_marker(lines.line[static_cast<std::size_t>(lines.current)])) {
      ++run.total_boards;
      ++run.board_index;
      parse_board(lines, prog.session, prog.board, *run.con.out);
      count_board(run, prog.session, prog.board, prog.facts, prog.cat, prog.tallies);
      write_pbn_game(run.game_buffer, pbn, false, prog.board, prog.session, run.board_index);
      if (run.print_pbn && run.fsel)
        write_pbn_game(run.game_buffer, *run.fsel, true, prog.board, prog.session, run.board_index);
      // Test hook: the process ends here as a killed one would, nothing flushed or closed.
      if (run.test_stop_after_board == run.total_boards) std::_Exit(kTestStopStatus);
    }
    run.boards_on_page = run.board_index;
  }
}

void write_batch_line(const Program& prog) {
  const RunState& run = prog.run;
  const Session& s = prog.session;
  const BoardRecord& r = prog.board.record;
  *run.con.out << "Bestand " << run.page_file << "  " << r.event << " - " << r.day << '-' << r.month
               << '-' << r.year << ", " << run.boards_on_page << " spellen  " << s.owner_name << '-'
               << s.partner_name << " (" << scoring_word(s.scoring) << ")\n";
}

// A batch passes over files that are no session page without a word, but one that looks like
// a page is named where it is passed over, on standard error.
void report_passed_over(RunState& run) {
  run.con.out->flush();
  *run.con.err << "Bestand " << run.page_file
               << " overgeslagen: geen pagina met een persoonlijk resultaat.\n";
  run.con.err->flush();
}

// The steps after the header that do not depend on where the files go: the session
// tallies cleared, then, unless the page is passed over, the board loop into `pbn` and the
// batch console line. False for a page passed over.
bool process_page(Program& prog, std::ostream& pbn) {
  RunState& run = prog.run;
  clear_session_tallies(prog.tallies);
  begin_page(prog.tallies.page);
  if (prog.session.pass_over) {
    if (run.batch && looks_like_page(prog.lines)) report_passed_over(run);
    return false;
  }
  ++run.total_pages;
  process_boards(prog, pbn);
  if (run.batch) write_batch_line(prog);
  run.html.session(prog.session, prog.board.record, run.boards_on_page, prog.tallies.session[0]);
  return true;
}

void write_session_overview(const Program& prog, std::ostream& fh) {
  write_session_header(fh, prog.session, prog.board);
  write_overview_block(fh, prog.tallies.session, prog.cat, prog.session);
}

// The last step of a page, after its session files are complete: the partnership files
// receive the page's boards, all at once. A page that stopped before this adds nothing.
void finish_page(Program& prog) {
  write_page_partnerships(prog.tallies.page, prog.ledger, prog.run.page_file, prog.run.batch);
}

// The page run.page_file from its file to its session files and its partnership files.
void read_and_process_page(Program& prog) {
  RunState& run = prog.run;
  new_page(run);
  read_page_file(PageSource{*run.con.out, run.page_file, run.batch}, prog.lines, prog.session,
                 prog.board);
  parse_header_and_open_pbn(prog);
  if (!process_page(prog, run.fh)) return;
  // The session PBN file is done; the same name with .txt receives the session overview.
  close_output(run.fh, run.session_file);
  set_extension(run.session_file, "txt");
  open_output(run.fh, run.session_file, run.fh_buffer, RunState::kSessionBuffer);
  write_session_overview(prog, run.fh);
  close_output(run.fh, run.session_file);
  finish_page(prog);
}

// Runs `action` for the page run.page_file: a stop that leaves it without a file of its own was
// found in that page.
template <class Action>
void on_page(RunState& run, Action&& action) {
  try {
    action();
  } catch (FatalError& error) {
    if (error.location.file.empty()) error.location.file = run.page_file;
    throw;
  }
}

}  // namespace

void set_extension(std::string& name, std::string_view extension) {
  std::size_t point = name.find('.');
  if (point == std::string::npos) {
    name += '.';
  } else {
    name.resize(point + 1);
  }
  name += extension;
}

void process_page_file(Program& prog) {
  RunState& run = prog.run;
  on_page(run, [&] { read_and_process_page(prog); });
}

void process_page_text(Program& prog, std::string_view text, std::ostream& pbn,
                       std::ostream& overview) {
  on_page(prog.run, [&] {
    new_page(prog.run);
    read_page_from_text(prog.lines, prog.session, prog.board, std::string(text));
    parse_page_header(prog);
    if (!process_page(prog, pbn)) return;
    set_extension(prog.run.session_file, "txt");
    write_session_overview(prog, overview);
    finish_page(prog);
  });
}
