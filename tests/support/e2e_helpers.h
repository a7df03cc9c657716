// Small helpers shared by the end-to-end tests of the output files: page variants cut from
// the example folder and the fixtures, settings files with chosen switches, and the files a
// run left.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_harness.h"
#include "support/expected_files.h"
#include "support/text.h"

// The lines of `text`, each without its line end.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return out;
}

// The board number of a board marker line ("Spel 7 (Z/Allen)  ... up <#begin>"), or 0 for
// any other line.
inline int board_of_marker(const std::string& line) {
  if (line.rfind("Spel ", 0) != 0 || line.find("up <#begin>") == std::string::npos) return 0;
  return std::atoi(line.c_str() + 5);
}

// The page `page` with only the boards numbered in `boards`, in that order: every line
// before the first board marker, then each board from its marker line up to the next marker.
inline std::string page_with_boards(const std::string& page, const std::vector<int>& boards) {
  const std::vector<std::string> lines = lines_of(page);
  std::string heading;
  std::map<int, std::string> board_text;
  int current_index = 0;
  for (const std::string& line : lines) {
    if (int nr = board_of_marker(line)) current_index = nr;
    (current_index == 0 ? heading : board_text[current_index]) += line + "\n";
  }
  std::string out = heading;
  for (int nr : boards) out += board_text.at(nr);
  return out;
}

// Every board of `page`, from its first board marker on (no header).
inline std::string boards_of(const std::string& page) {
  size_t pos = 0;
  for (const std::string& line : lines_of(page)) {
    if (board_of_marker(line)) return page.substr(pos);
    pos += line.size() + 1;
  }
  return "";
}

// A default settings file with `minimum` boards for a partnership to be reported.
inline std::string settings_with_minimum(int minimum) {
  return replace(kExpectedSettings, "parameter 1;24;",
                 "parameter 1;" + std::to_string(minimum) + ";");
}

// A working folder of the three example pages with `settings` as the settings file.
inline std::map<std::string, std::string> example_folder(const std::string& settings) {
  std::map<std::string, std::string> folder = {{"Init_Kaartlens.csv", settings}};
  for (const char* p :
       {"butler_20210216.txt", "competitie_20210311.txt", "zondagmiddag_20210207.txt"})
    folder[p] = example(p);
  return folder;
}

// The session overview file without its two title lines: the overview block alone.
inline std::string without_titles(const std::string& overview) {
  size_t second = overview.find('\n', overview.find('\n') + 1);
  return overview.substr(second + 1);
}

// How often `piece` occurs in `text` (overlaps not counted).
inline size_t count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t pos = text.find(piece); pos != std::string::npos;
       pos = text.find(piece, pos + piece.size()))
    ++n;
  return n;
}

// The text file `path` left by a run ("" when there is none).
inline std::string text_file(const E2eResult& r, const std::string& path) {
  auto it = r.files.find(path);
  return it == r.files.end() ? std::string() : it->second;
}

// A default settings file in which the selection switch of every situation in `on` is on.
inline std::string settings_with_selection(std::initializer_list<int> on) {
  std::string text = kExpectedSettings;
  for (int n : on) {
    const std::string nr = std::to_string(n);
    text = replace(text, "\n" + nr + ";x; ;", "\n" + nr + ";x;x;");
  }
  return text;
}

// Single-file runs of `pages` in turn, each saved as `name` in one fresh folder and converted
// by typing that name: what the last run left.
inline E2eResult single_file_runs(const std::string& name, const std::vector<std::string>& pages) {
  WorkFolder folder;
  E2eResult r;
  for (const std::string& p : pages) {
    folder.write(name, p);
    r = start_program(folder, name + "\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
  }
  return r;
}
