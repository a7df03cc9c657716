// Runs the built program in a fresh temporary working folder, for the end-to-end tests.
#pragma once

#include <map>
#include <string>

// What a run left behind. Texts are as the program wrote them, so the same on every platform:
// console output and text files are decoded from the platform's text mode (see van_schijf in
// support/platform.h: on Windows an LF written without CR shows up as a visible mark).
struct E2eResult {
  std::string out, err;  // standard output and standard error, decoded
  int status = -1;
  // Every file left in the working folder, relative path with '/' (pad_als_naam in
  // support/platform.h) -> its text (decoded), or its bytes for the binary partnership files
  // data/*.dat.
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> bytes;  // the same files, their bytes on disk
};

// Creates a fresh temporary working folder, writes `files` (relative path -> bytes; may
// include subfolders; a path ending in '/' makes an empty folder; names read by
// naam_als_pad in support/platform.h), runs the built program (KAARTLENS_BIN, or the
// environment variable KAARTLENS_E2E_BIN when set) there with `input` as standard input (typed
// lines: every LF reaches the program as the platform's line end), and returns what the run
// left behind (above), the input files included. The folder is removed afterwards.
E2eResult run_kaartlens(const std::map<std::string, std::string>& files, const std::string& input);

// The whole file, binary. Throws std::runtime_error when it cannot be read.
std::string lees_bestand(const std::string& path);

// KAARTLENS_SOURCE_DIR + "/" + rel.
std::string bron_pad(const std::string& rel);

// What the program writes for the menu screen, up to and including the prompt.
std::string menu_scherm();

// The closing wait of a completed run.
inline constexpr const char* kAfsluiten = "Enter om programma af te sluiten .... ";

// The summary of a batch run, the closing wait excluded.
std::string batch_samenvatting(int bestanden, int spellen);
