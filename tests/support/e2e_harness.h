// Runs the built program in a temporary working folder, for the end-to-end tests.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/work_folder.h"

// What a run left behind. Texts are as the program wrote them, so the same on every platform:
// console output and text files are decoded from the platform's text mode (see from_disk in
// support/platform.h: on Windows an LF written without CR shows up as a visible mark).
struct E2eResult {
  std::string out, err;  // standard output and standard error, decoded
  int status = -1;       // exit status; 124 when the time limit ended the run
  // Every file left in the working folder (links not followed), relative path with '/'
  // (path_as_name in support/platform.h) -> its text (decoded), or its bytes for the binary
  // partnership files data/*.dat.
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> bytes;  // the same files, their bytes on disk
};

// The built program: KAARTLENS_BIN, or the environment variable KAARTLENS_E2E_BIN when set;
// absolute.
std::filesystem::path kaartlens_program();

// Runs the built program (KAARTLENS_BIN, or the environment variable KAARTLENS_E2E_BIN when
// set) in the working folder of `folder` with `input` as standard input (typed lines: every LF
// reaches the program as the platform's line end), and returns what the run left behind
// (above), the files written before the run included. Without `input` standard input is
// closed (on Windows: empty). On POSIX systems the run is ended after `seconds`.
E2eResult start_program(const WorkFolder& folder, const std::optional<std::string>& input,
                        int seconds = 60);

// start_program without reading back the files: the console, standard error and the exit
// status only, for a run while a file of the folder cannot be read (on Windows, the lock
// file of a folder locked by another program).
E2eResult start_without_files(const WorkFolder& folder, const std::optional<std::string>& input,
                              int seconds = 60);

// start_program with `arguments` after the program's name (each passed as one argument) and
// standard input closed (on Windows: empty).
E2eResult start_program_with_arguments(const WorkFolder& folder,
                                       const std::vector<std::string>& arguments);

#ifndef _WIN32
// start_program as a user whom permissions stop: this process's own user, or, for a process
// of root (which reads and writes every file), the user nobody (through setpriv, with nobody's
// own group and no other) after the working folder and everything in it are made nobody's,
// except the files `keep_owner` (relative paths), which stay root's: files of another user.
// Nothing when root finds no nobody or no setpriv, when nobody cannot load the program, or when
// `keep_owner` names files and this process is not root. POSIX only.
std::optional<E2eResult> start_program_unprivileged(
    const WorkFolder& folder, const std::string& input,
    const std::vector<std::string>& keep_owner = {});

// start_without_files with standard output and standard error sent to `out` and `err` (a
// device such as /dev/full, or a file) instead of files of their own; returns the exit status.
// POSIX only.
int start_with_streams_to(const WorkFolder& folder, const std::string& input,
                          const std::filesystem::path& out, const std::filesystem::path& err,
                          int seconds = 60);

// start_program with the standard streams whose numbers `closed` holds ("1", "02", ...)
// closed instead of redirected: what reaches a closed one is lost, so `out` and `err` hold
// only what went to a stream left open. POSIX only.
E2eResult start_with_closed_streams(const WorkFolder& folder, const std::string& input,
                                    const std::string& closed, int seconds = 60);
#endif

// start_program in a fresh working folder that holds `files` (relative path -> bytes; may
// include subfolders; a path ending in '/' makes an empty folder; names read by name_as_path
// in support/platform.h). The folder is removed
// afterwards.
E2eResult run_kaartlens(const std::map<std::string, std::string>& files, const std::string& input);

// What the program writes for the menu screen, up to and including the prompt; its first line
// shows the version and its date from the generated run/version.h.
std::string menu_screen();

// The closing wait of a completed run.
inline constexpr const char* kClose = "Enter om programma af te sluiten .... ";

// The closing wait after an error stop.
inline const std::string kErrorEnd = "\n\nEnter om programma af te sluiten.";

// The end of the console output of an error stop with `code`: its line and the closing wait.
std::string error_tail(int code);

// The summary of a batch run, the closing wait excluded.
// With `double_dummy` the line of dubbeldummy.csv too; with `empty_totals_minimum` (not 0) the
// line that no partnership reached that minimum, so that overzicht.txt explains itself.
std::string batch_summary(int files, int boards, bool double_dummy = false,
                          int empty_totals_minimum = 0);
