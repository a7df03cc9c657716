#include "run/program.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/fatal.h"
#include "base/files.h"
#include "base/folder_lock.h"
#include "base/output_file.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/data_folder.h"
#include "counting/partnership_file.h"
#include "run/batch_run.h"
#include "run/double_dummy_run.h"
#include "run/menu.h"
#include "run/run_writers.h"
#include "run/screen.h"
#include "run/single_file_run.h"
#include "run/stops.h"

namespace {

// One program per working folder, before anything in it is read or made: the lock lives in
// data (made first, make_working_folders), under a name that no partnership file or page can
// have.
void take_folder_lock(FolderLock& lock, RunState& run) {
  const FolderLock::Result taken = lock.take(lock_path());
  if (taken == FolderLock::Result::taken) return;
  // A lock file that cannot be made, opened or locked (a folder in its place, a file of
  // another user, a read-only folder) stops the run: it never runs without the lock.
  if (taken == FolderLock::Result::not_possible)
    stop_at_file(stop_code(RunStop::lock_not_taken), lock_path(), errno);
  *run.con.out << "Kaartlens is al bezig in deze map; wacht tot het andere venster klaar is.\n";
  fatal(RunStop::already_running);
}

// The test hook's board number from the environment; 0 (never) when unset or not a number.
int read_test_stop() {
  const char* value = std::getenv("KAARTLENS_TEST_STOP_AFTER_BOARD");
  return value ? text_to_int(value) : 0;
}

// `status`, or -1 when the console output could not all be written (standard output on a
// full disk, or closed): a run whose messages were lost is no success.
int status_after_console(Console& con, int status) {
  con.out->flush();
  con.err->flush();
  return con.out->fail() || con.err->fail() ? -1 : status;
}

}  // namespace

void make_working_folders(FileSystem& files) {
  bool made = false;
  for (const std::string& folder : {std::string(kDataFolder), std::string("output")}) {
    std::error_code ignored;
    // One that cannot be made is named by the first file that goes into it.
    if (!std::filesystem::is_directory(fs_path(folder), ignored) && files.make_folder(folder))
      made = true;
  }
  // The folders' own names are on the disk before anything written into them counts on them.
  if (made) files.sync_folder(".");
}

void write_error_report(Console& console, const FatalError& error) {
  std::ostream& con = *console.out;
  con << strprintf("\nError(%0d)", error.code());
  // On a console both streams show in one window: the lines on standard error stand under
  // "Error(N)".
  con.flush();
  *console.err << error.stop->text << location_line(error) << std::flush;
  con << "\n\nEnter om programma af te sluiten.";
  // A console that cannot be read ends the wait, as the end of its input does: the report
  // must end the program whatever stopped it.
  try {
    wait_for_enter(console);
  } catch (...) {
  }
}

int kaartlens_main(Program& prog) {
  RunState& run = prog.run;
  prog.hook.stop_after_board = read_test_stop();
  FolderLock lock;              // held until the program returns
  bool folder_is_ours = false;  // no other program runs in this folder
  FatalError stop{&stop_code(RunStop::internal_error)};
  try {
    make_working_folders(*prog.files);
    take_folder_lock(lock, run);
    folder_is_ours = true;
    start_up(prog.cat, run.con);
    if (!run_menu(prog)) return status_after_console(run.con, 0);
    if (prog.choice.mode != RunMode::single_file) prog.dd = make_double_dummy_analysis();
    run.writers = run_writers(prog.choice.mode, prog.cat, run.con, run.storage, prog.dd != nullptr);
    if (prog.choice.mode == RunMode::single_file) {
      single_file_run(prog);
    } else {
      batch_run(prog);
    }
    // The ledger, open for appends since the run read it, is closed; one that did not get
    // all its bytes stops with 40.
    close_ledger(*prog.files);
    wait_before_closing(run.con);
    return status_after_console(run.con, 0);
  } catch (const FatalError& error) {
    stop = error;
  } catch (...) {
    // Whatever else went wrong (a library exception, an exhausted memory) ends the run
    // through the same report, under a code of its own.
  }
  // The reports close their files as they are; a batch that stopped leaves no temporary files
  // of its partnership files behind.
  for (auto& w : run.writers) w->abandon();
  if (folder_is_ours) remove_temporary_files(kDataFolder);
  write_error_report(run.con, stop);
  return -1;  // Linux reports it as 255
}
