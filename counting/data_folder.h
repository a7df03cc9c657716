// The files of the folder data: the program's own stored files beside the partnership files.
#pragma once

#include <string>

#include "base/paths.h"

inline constexpr const char* kDataFolder = "data";

// A file in data.
inline std::string data_path(const std::string& name) {
  return join_path(kDataFolder, name);
}

// The list file: a batch's pages, then the partnership files of its totals.
inline std::string list_path() {
  return data_path("dir.lst");
}

// The ledger of the pages counted into the partnership files: its name in data (and in
// data/vorige, where a batch keeps the one it replaces), and its path.
inline constexpr const char* kLedgerName = "geteld.txt";
inline std::string ledger_path() {
  return data_path(kLedgerName);
}

// The lock file held while a program runs in the working folder.
inline std::string lock_path() {
  return data_path("kaartlens.lock");
}
